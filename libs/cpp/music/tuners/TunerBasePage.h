#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

class QSignalMapper;

namespace QMMusic {

class ButtonsPanel;
class ChromaticTunerManager;
class ChromaticWidget;
class ModesPanel;
class TuneButton;

// The common page of the instrument tuners: the instrument's picture over a
// black ground, the bar across the top, the gauge in the middle and the
// string buttons along the bottom. A press on a string button plays its
// reference tone, for the stored A4, through the process-wide pool.
class TunerBasePage : public QFrame
{
    Q_OBJECT
public:
    explicit TunerBasePage(QWidget* parent = nullptr);

    TuneButton* tuneButton(int index) const;
    void setInstrumentPixmap(const QPixmap& picture);
    // A sample template, "%1" standing for the A4 reference in Hz.
    void setVolumeNoteFile(const QString& sampleTemplate);
    void showBackButton();
    void hidePanelButtons();
    ModesPanel* modesPanel() const { return m_modesPanel; }
    ButtonsPanel* buttonsPanel() const { return m_buttonsPanel; }
    ChromaticWidget* gauge() const { return m_gauge; }
    const QPixmap& instrumentPixmap() const { return m_instrumentPixmap; }
    const QPixmap& scaledPixmap() const { return m_scaledPixmap; }
    QString volumeNoteFile() const { return m_volumeNoteFile; }
    // Adds a More menu entry for the store page of an application's link;
    // nothing when the store knows no page for it.
    void addStoreLinkAction(const QPixmap& icon, const QString& text, const QString& link);

signals:
    void goBack();

public slots:
    void slotPlay(const QString& sampleTemplate);
    void slotSetRepeatMode(bool on);
    void slotA4PitchChanged(int hz);
    void slotPlayVolumeNote();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ButtonsPanel* m_buttonsPanel;
    ModesPanel* m_modesPanel;
    QPixmap m_instrumentPixmap;
    QPixmap m_scaledPixmap;
    // Made by the instrument page; maps each string button to its template.
    QSignalMapper* m_signalMapper = nullptr;
    QString m_resourcesPath;
    ChromaticWidget* m_gauge;
    ChromaticTunerManager* m_tunerManager;
    QString m_volumeNoteFile;
};

} // namespace QMMusic
