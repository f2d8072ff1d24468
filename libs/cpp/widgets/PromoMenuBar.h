#pragma once

#include <QFrame>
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
    QAction* rateAction_ = nullptr;
    QAction* shareAction_ = nullptr;
    QAction* joinAction_ = nullptr;
    QAction* moreAppsAction_ = nullptr;
    QAction* supportPageAction_ = nullptr;
    QAction* introAction_ = nullptr;
};

class AppButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AppButton(QWidget* parent = nullptr);

    AppMenu* appMenu() const { return menu_; }
    void hideSupportPage() { menu_->hideSupportPage(); }
    void hideRate() { menu_->hideRate(); }
    void hideMoreApps() { menu_->hideMoreApps(); }
    void hideShare() { menu_->hideShare(); }
    void hideJoin() { menu_->hideJoin(); }
    void hideIntro() { menu_->hideIntro(); }

signals:
    void quitPressed();

private:
    AppMenu* menu_;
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
    QMenu* appsMenu() const { return menu_; }

public slots:
    void slotCallUrl(const QString& link);

private:
    QMenu* menu_;
    QSignalMapper* mapper_;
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

    QMenu* moreMenu() const { return moreMenu_; }
    QList<QAction*> moreMenuActions() const { return moreMenu_->actions(); }
    void addMoreMenuAction(QAction* action);
    void addMoreMenuSeparator();

    void addWidget(QWidget* widget);
    void addExtraWidget(QWidget* widget);

    void addLinkApp(const QPixmap& icon, const QString& caption, const QString& link);
    void addStoreApp(const QPixmap& icon, const QString& caption, const QString& name, const QString& storeId);
    void addMoreAppsEntry();

    // The catalogue of the maker's applications; the overloads with a table
    // exist for callers (and tests) with a catalogue of their own.
    void addCatalogueApp(const QString& id);
    void addMoreApps(const QString& category);
    void addCatalogueApp(const QString& id, const Catalogue& catalogue);
    void addMoreApps(const QString& category, const Catalogue& catalogue);

    QPushButton* introButton() const { return introButton_; }
    QPushButton* moreButton() const { return moreButton_; }
    QPushButton* rateButton() const { return rateButton_; }
    QPushButton* moreAppsButton() const { return moreAppsButton_; }
    QPushButton* shareButton() const { return shareButton_; }
    QPushButton* joinButton() const { return joinButton_; }
    AppButton* appButton() const { return appButton_; }

    // The address of an application on the store's web host.
    static QString storeAppLink(const QString& name, const QString& storeId);

signals:
    void quitApp();

public slots:
    void slotCallUrl(const QString& link);

private:
    QMenu* moreMenu_;
    QSignalMapper* mapper_;
    QHBoxLayout* widgetsLayout_;
    QHBoxLayout* centreLayout_;
    QPushButton* introButton_;
    QPushButton* moreButton_;
    QPushButton* rateButton_;
    QPushButton* moreAppsButton_;
    QPushButton* shareButton_;
    QPushButton* joinButton_;
    AppButton* appButton_;
};

} // namespace QMWidgets
