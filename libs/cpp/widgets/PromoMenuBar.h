#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QAction;
class QHBoxLayout;
class QSignalMapper;

namespace QMWidgets {

struct Catalogue;

// The application menu of the App button: the shell commands and Quit.
class AppMenu : public QMenu
{
    Q_OBJECT
public:
    explicit AppMenu(QWidget* parent = nullptr);

    void hideIntro();
    void hideSupportPage();
    void hideRate();
    void hideMoreApps();
    void hideShare();
    void hideJoin();

signals:
    void quitPressed();

private:
    QAction* m_rateAction = nullptr;
    QAction* m_shareAction = nullptr;
    QAction* m_joinAction = nullptr;
    QAction* m_moreAppsAction = nullptr;
    QAction* m_supportPageAction = nullptr;
    QAction* m_introAction = nullptr;
};

class AppButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AppButton(QWidget* parent = nullptr);

    AppMenu* appMenu() const { return m_menu; }
    void hideSupportPage() { m_menu->hideSupportPage(); }
    void hideRate() { m_menu->hideRate(); }
    void hideMoreApps() { m_menu->hideMoreApps(); }
    void hideShare() { m_menu->hideShare(); }
    void hideJoin() { m_menu->hideJoin(); }
    void hideIntro() { m_menu->hideIntro(); }

signals:
    void quitPressed();

private:
    AppMenu* m_menu;
};

// A stand-alone button with its own menu of links, for windows without a bar.
class MoreAppsButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MoreAppsButton(QWidget* parent = nullptr);

    void addApp(const QPixmap& icon, const QString& caption, const QString& link);
    void addStoreApp(const QPixmap& icon, const QString& caption, const QString& name, const QString& storeId);
    void addSeparator();
    void addAction(QAction* action);
    QMenu* appsMenu() const { return m_menu; }

public slots:
    void slotCallUrl(const QString& link);

private:
    QMenu* m_menu;
    QSignalMapper* m_mapper;
};

// The bar across the top of every main page: the More menu at the left,
// room for page widgets in the middle, the shell's picture buttons and the
// App button at the right.
class PromoMenuBar : public QFrame
{
    Q_OBJECT
public:
    explicit PromoMenuBar(QWidget* parent = nullptr, bool quitViaSignal = false);

    void hideSupportPage();
    void hideIntro();
    void hideIntroButton();
    void hideMore();
    void hideMoreButton();
    void hideRate();
    void hideRateButton();
    void hideMoreApps();
    void hideMoreAppsButton();
    void hideShare();
    void hideShareButton();
    void hideJoin();
    void hideJoinButton();

    QMenu* moreMenu() const { return m_moreMenu; }
    QList<QAction*> moreMenuActions() const { return m_moreMenu->actions(); }
    void addMoreMenuAction(QAction* action);
    void addMoreMenuSeparator();

    void addWidget(QWidget* widget);
    void addExtraWidget(QWidget* widget);

    void addLinkApp(const QIcon& icon, const QString& caption, const QString& link);
    void addStoreApp(const QPixmap& icon, const QString& caption, const QString& name, const QString& storeId);
    void addMoreAppsEntry();

    // The catalogue of the maker's applications; the overloads with a table
    // exist for callers (and tests) with a catalogue of their own.
    void addCatalogueApp(const QString& id);
    void addMoreApps(const QString& category);
    void addCatalogueApp(const QString& id, const Catalogue& catalogue);
    void addMoreApps(const QString& category, const Catalogue& catalogue);

    QPushButton* introButton() const { return m_introButton; }
    QPushButton* moreButton() const { return m_moreButton; }
    QPushButton* rateButton() const { return m_rateButton; }
    QPushButton* moreAppsButton() const { return m_moreAppsButton; }
    QPushButton* shareButton() const { return m_shareButton; }
    QPushButton* joinButton() const { return m_joinButton; }
    AppButton* appButton() const { return m_appButton; }

    // The address of an application on the store's web host.
    static QString storeAppLink(const QString& name, const QString& storeId);

signals:
    void quitApp();

public slots:
    void slotCallUrl(const QString& link);

private:
    QMenu* m_moreMenu;
    QSignalMapper* m_mapper;
    QHBoxLayout* m_widgetsLayout;
    QHBoxLayout* m_centreLayout;
    QPushButton* m_introButton;
    QPushButton* m_moreButton;
    QPushButton* m_rateButton;
    QPushButton* m_moreAppsButton;
    QPushButton* m_shareButton;
    QPushButton* m_joinButton;
    AppButton* m_appButton;
};

} // namespace QMWidgets
