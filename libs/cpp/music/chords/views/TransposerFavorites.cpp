// The transposer's favourites: named chord sequences in the settings store.
#include "music/chords/views/ChordsTabBar.h"
#include "music/chords/views/FavoritesDeleteDlg.h"
#include "music/chords/views/Transposer.h"
#include "widgets/App.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

namespace QMMusic {

namespace {

// The count of stored favourites. It defaults to 1, so a store that was never written gives one
// entry, and defaultFavorite() fills it.
const char* const countKey = "FavoritesCount";
// Reading stops here whatever the store says, so that a damaged count
// cannot make the window read and list keys without end.
const int mostFavorites = 1000;

// Keys are numbered from 0 in map order, for example favoriteKey(2) gives "Favorite2".
QString favoriteKey(int i)
{
    return QStringLiteral("Favorite%1").arg(i);
}

} // namespace

// Built once as a function-local static. Its chords have the same form as the tab texts: root,
// line feed, type.
QString Transposer::defaultFavorite()
{
    static const QString example =
        QStringLiteral("Tempovisor Example:B\nm,E\nm,F #\n7,A\n7,D\n,D\nm,G\nm,A\n7,C\n7,F\n");
    return example;
}

// The last ":" is used, so a name may hold colons: "My:Song:A\n,D\n" gives "My:Song". A value with
// no ":" is all name.
QString Transposer::favoriteName(const QString& value)
{
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? value : value.left(colon);
}

// With no ":", lastIndexOf gives -1 and mid(0) splits the whole value. Nothing after the ":" gives
// a list of one empty string.
QStringList Transposer::favoriteChords(const QString& value)
{
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    return value.mid(colon + 1).split(QLatin1Char(','));
}

// The count is held to 0..1000. A missing key falls back to the example. Because the map is keyed
// by name, a later entry with a duplicate name replaces the earlier one.
void Transposer::loadFavorites()
{
    m_favorites.clear();
    const int count = qBound(0, QMWidgets::App::settingsValue(countKey, 1).toInt(), mostFavorites);
    for (int i = 0; i < count; ++i) {
        const QString value = QMWidgets::App::settingsValue(favoriteKey(i), defaultFavorite()).toString();
        m_favorites.insert(favoriteName(value), favoriteChords(value));
    }
}

// Writes in the map's sorted name order, so the indexes are numbered again on every save. Keys
// past the new count stay in the store, but loading never reads past the count.
void Transposer::saveFavorites()
{
    QMWidgets::App::setSettingsValue(countKey, m_favorites.size());
    int i = 0;
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it, ++i)
        QMWidgets::App::setSettingsValue(favoriteKey(i),
                                         it.key() + QLatin1Char(':') + it.value().join(QLatin1Char(',')));
}

// Reads the store again, so the menu always shows what was last saved. The order is New, Save,
// Delete, a separator, then one entry per name in sorted order.
void Transposer::rebuildFavoritesMenu()
{
    loadFavorites();

    // The menu may be rebuilt from one of its own actions: the old actions
    // go once that action has finished.
    for (QAction* action : m_favoritesMenu->actions()) {
        m_favoritesMenu->removeAction(action);
        action->deleteLater();
    }

    m_favoritesMenu->addAction(QIcon(":/new.png"), tr("&New"), this, &Transposer::slotNewFavorite);
    m_saveAction = m_favoritesMenu->addAction(QIcon(":/save.png"), tr("&Save..."), this, &Transposer::slotSaveFavorite);
    // Saving is offered only while the strip has tabs.
    m_saveAction->setEnabled(m_tabBar->count() > 0);
    m_favoritesMenu->addAction(QIcon(":/delete.png"), tr("&Delete..."), this, &Transposer::slotDeleteFavorite);

    // The delete dialog lists the same names as the menu, taken from the same map.
    m_deleteDialog->clearNames();
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it)
        m_deleteDialog->insertName(it.key());

    m_favoritesMenu->addSeparator();
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it)
        m_favoritesMenu->addAction(it.key(), this, &Transposer::slotLoadFavorite);
}

void Transposer::slotLoadFavorite()
{
    // Called only from a menu action; a name that is no longer in the map changes nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const auto it = m_favorites.constFind(action->text());
    if (it != m_favorites.cend())
        setChords(it.value());
}

void Transposer::slotSaveFavorite()
{
    bool accepted = false;
    const QString name = QMWidgets::InputDialog::getText(this, tr("Save Favorite"), tr("Favorite's Name:"),
                                                         QLineEdit::Normal, QString(), &accepted);
    // A cancelled dialog changes nothing.
    if (!accepted)
        return;
    if (name.isEmpty()) {
        QMWidgets::MMessageBox::warning(this, tr("Warning"), tr("Can not create the favorite without name"),
                                        QMessageBox::Ok);
        return;
    }
    // A name that already exists has its chords replaced.
    m_favorites.insert(name, chords());
    saveFavorites();
    // Saving must come first: the rebuild reloads from the store, so a rebuild before the save
    // would drop the new favourite.
    rebuildFavoritesMenu();
}

void Transposer::slotDeleteFavorite()
{
    if (m_deleteDialog->exec() != QDialog::Accepted)
        return;
    const QString name = m_deleteDialog->selectedName();
    // The dialog can be accepted with nothing selected; that deletes nothing.
    if (name.isEmpty())
        return;
    const int answer = QMWidgets::MMessageBox::warning(this, tr("Warning"),
                                                       tr("Remove the favorite:\n \"%1\"?").arg(name),
                                                       QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_favorites.remove(name);
    saveFavorites();
    // The same order as saving: store the change, then reload and rebuild.
    rebuildFavoritesMenu();
}

} // namespace QMMusic
