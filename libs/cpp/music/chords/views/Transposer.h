#pragma once

#include <QFrame>
#include <QMap>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPushButton;

namespace QMMusic {

class ChordsButtonsPanel;
class ChordsTabBar;
class FavoritesDeleteDlg;

// The chord sequence strip of a chord-chart page. Each chord is a tab whose
// text is the root button's text, a line feed and the type button's text;
// the tabs in their order are the sequence. The sequence is transposed by 1
// to 11 semitones from a menu and kept as named favourites in the settings
// store ("FavoritesCount", "Favorite0", ...: the name, ":" and the chord
// texts joined by ",").
class Transposer : public QFrame
{
    Q_OBJECT
public:
    explicit Transposer(QWidget* parent = nullptr);
    ~Transposer() override;

    // The chooser that chords are added from and that a tab click sets. Not
    // owned; adding, clicking and transposing do nothing until it is set.
    void setButtonsPanel(ChordsButtonsPanel* panel);

    // Moves every tab by the semitones that the action's text begins with
    // ("3 #" or "3 b"), up or down. Only the tab texts change.
    void transpose(QAction* action, bool up);

    int currentIndex() const;
    // Makes a tab current without choosing or playing its chord.
    void setCurrentIndex(int index);

    // Reads "TransposerSoundOn" into the sound button.
    void loadSoundState();

    // The tab texts in tab order.
    QStringList chords() const;
    // Replaces the tabs by the texts, in order; chooses and plays nothing.
    void setChords(const QStringList& chords);

    void loadFavorites();
    void saveFavorites();
    // Reloads the favourites and rebuilds the favourites menu and the
    // delete dialog's list.
    void rebuildFavoritesMenu();

    // The example shown while the store holds no favourites.
    static QString defaultFavorite();
    // The name and the chord texts of one stored value: the name is the text
    // before the last ":", the chords the text after it split at ",".
    static QString favoriteName(const QString& value);
    static QStringList favoriteChords(const QString& value);

signals:
    // A tab was clicked while the sound is on; its chord is on the panel.
    void play();

public slots:
    void slotSoundClicked();
    void slotTransposeD();
    void slotTransposeB();
    void slotNewFavorite();
    void slotSaveFavorite();
    void slotLoadFavorite();
    void slotDeleteFavorite();
    void slotTabClicked();
    void slotAddChord();
    void slotRemoveChord();
    void slotChordsCountChanged(int count);

private:
    QString transposed(const QString& text, int steps, bool up) const;

    ChordsTabBar* m_tabBar = nullptr;
    ChordsButtonsPanel* m_buttonsPanel = nullptr;
    QStringList m_flatNotes;
    QStringList m_sharpNotes;
    QMenu* m_favoritesMenu = nullptr;
    QMap<QString, QStringList> m_favorites;
    QPushButton* m_transposeButton = nullptr;
    QAction* m_saveAction = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_soundButton = nullptr;
    FavoritesDeleteDlg* m_deleteDialog = nullptr;
};

} // namespace QMMusic
