#pragma once

#include "music/pages/BaseMainPage.h"

class QPushButton;

namespace QMMusic {

class TonespyBase;

// The note-finder page: an instrument page with a settings button in its
// bar. It opens the note-finder settings for its instrument and hands the
// dialog's volume and clef changes to its finder frame, which a derived
// page creates and stores in m_pFinder.
class TonespyMainPage : public BaseMainPage
{
    Q_OBJECT
public:
    explicit TonespyMainPage(QWidget* parent = nullptr);

signals:
    // The clef setting changed while the page was shown.
    void clefChanged();

public slots:
    void slotClefChanged();
    void slotShowSettings();
    void slotVolumeChanged();

protected:
    TonespyBase* m_pFinder = nullptr;
    QPushButton* m_pSettingsButton = nullptr;
};

} // namespace QMMusic
