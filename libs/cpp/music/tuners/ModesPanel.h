#pragma once

#include "music/tuners/TunersCommonPanel.h"

#include <QPixmap>
#include <QString>

class QAction;
class QSignalMapper;

namespace QMMusic {

// The bar of an instrument tuner page: the common bar plus a "Modes"
// button for per-instrument options, a "More" menu of web links, a "Back"
// button towards the instrument chooser and six shop links.
class ModesPanel : public TunersCommonPanel
{
    Q_OBJECT
public:
    explicit ModesPanel(QWidget* parent = nullptr);

    // Turns the row right to left, so that Back stands at the left edge,
    // and shows Back.
    void showBackButton();
    // Hides the pitch, repeat and app buttons.
    void hidePanelButtons();
    QPushButton* modesButton() const { return m_modesButton; }
    QPushButton* moreButton() const { return m_moreButton; }
    QPushButton* backButton() const { return m_backButton; }
    QMenu* moreMenu() const { return m_moreMenu; }

    void addLinkAction(const QPixmap& icon, const QString& text, const QString& url);
    void addAppStoreLink(const QPixmap& icon, const QString& text, const QString& name, const QString& id);
    void addMoreSeparator();
    void addMoreAction(QAction* action);
    void addShopActions();

    void setMustHaveUrl(const QString& url) { m_mustHaveUrl = url; }
    void setNiceToHaveUrl(const QString& url) { m_niceToHaveUrl = url; }
    void setReadUrl(const QString& url) { m_readUrl = url; }
    void setHearUrl(const QString& url) { m_hearUrl = url; }
    void setSeeUrl(const QString& url) { m_seeUrl = url; }
    void setWikipediaUrl(const QString& url) { m_wikipediaUrl = url; }

signals:
    void goBack();

public slots:
    void slotMustHave();
    void slotNiceToHave();
    void slotRead();
    void slotHear();
    void slotSee();
    void slotWikipedia();
    void slotCallUrl(const QString& url);

private:
    QPushButton* m_modesButton;
    QPushButton* m_moreButton;
    QMenu* m_moreMenu;
    QSignalMapper* m_linkMapper;
    QPushButton* m_backButton;
    QString m_mustHaveUrl;
    QString m_niceToHaveUrl;
    QString m_readUrl;
    QString m_hearUrl;
    QString m_seeUrl;
    QString m_wikipediaUrl;
};

} // namespace QMMusic
