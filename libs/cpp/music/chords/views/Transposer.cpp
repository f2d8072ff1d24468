/*
 * A strip of chord tabs, with buttons to add the chord shown on a buttons panel, remove the
 * current tab, switch sound, transpose every tab and open a favourites menu. Each tab's text is a
 * root name and a chord type separated by a newline; transposing rewrites the roots. Clicking a
 * tab puts its chord back on the panel and emits play when sound is on. The panel comes later
 * through setButtonsPanel; adding, clicking and transposing check for it and do nothing without
 * it. Changes in the tab count enable or disable the controls, and the sound choice is kept in the
 * settings.
 */
#include "music/chords/views/Transposer.h"

#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/ChordsTabBar.h"
#include "music/chords/views/FavoritesDeleteDlg.h"
#include "widgets/App.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// Read with true as the default, so sound is on until the user turns it off.
const char* const soundKey = "TransposerSoundOn";

// One octave of note names, twice: a move of up to 11 steps up from the
// first occurrence of a name, or down from its last, stays in the list.
QStringList twoOctaves(std::initializer_list<const char*> octave)
{
    QStringList notes;
    for (int round = 0; round < 2; ++round)
        for (const char* note : octave)
            notes << QString::fromLatin1(note);
    return notes;
}

} // namespace

Transposer::Transposer(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("Transposer");

    m_deleteDialog = new FavoritesDeleteDlg;

    m_tabBar = new ChordsTabBar;
    m_tabBar->setMovable(true);
    connect(m_tabBar, &ChordsTabBar::tabClicked, this, &Transposer::slotTabClicked);
    connect(m_tabBar, &ChordsTabBar::countChanged, this, &Transposer::slotChordsCountChanged);

    auto* addButton = new QPushButton(QStringLiteral("+"));
    auto* favoritesButton = new QPushButton(QStringLiteral("Favorites"));
    m_soundButton = new QPushButton(tr("Sound On"));
    m_transposeButton = new QPushButton(tr("Transpose"));
    m_removeButton = new QPushButton(QStringLiteral("-"));

    m_soundButton->setCheckable(true);
    // Must follow setCheckable, because setChecked has no effect on a button that is not
    // checkable.
    loadSoundState();

    connect(addButton, &QPushButton::clicked, this, &Transposer::slotAddChord);
    connect(m_removeButton, &QPushButton::clicked, this, &Transposer::slotRemoveChord);
    connect(m_soundButton, &QPushButton::clicked, this, &Transposer::slotSoundClicked);

    for (QPushButton* button : {addButton, m_removeButton, m_soundButton, m_transposeButton, favoritesButton})
        button->setFlat(true);
    addButton->setObjectName("PushButtonAdd");
    m_removeButton->setObjectName("PushButtonRemove");
    m_transposeButton->setObjectName("TransposerButton");
    favoritesButton->setObjectName("TransposerButton");
    m_soundButton->setObjectName("TransposerButton");

    addButton->setToolTip(tr("Add chord"));
    m_removeButton->setToolTip(tr("Remove selected chord"));

    addButton->setFixedSize(40, 40);
    m_removeButton->setFixedSize(40, 40);
    m_transposeButton->setFixedHeight(40);
    favoritesButton->setFixedHeight(40);
    m_soundButton->setFixedHeight(40);

    auto* transposeMenu = new QMenu(m_transposeButton);
    transposeMenu->setObjectName("TransposerMenu");
    // Action texts such as "5 #" or "5 b" carry the step count that transpose parses back. All
    // actions of a kind share one slot, which finds its action through sender().
    for (int steps = 11; steps >= 1; --steps) {
        QAction* action = transposeMenu->addAction(QString::number(steps) + QStringLiteral(" #"));
        connect(action, &QAction::triggered, this, &Transposer::slotTransposeD);
    }
    for (int steps = 1; steps <= 11; ++steps) {
        QAction* action = transposeMenu->addAction(QString::number(steps) + QStringLiteral(" b"));
        connect(action, &QAction::triggered, this, &Transposer::slotTransposeB);
    }

    // The names carry a space before the accidental; a tab root must take this form for transposed
    // to find it.
    m_flatNotes = twoOctaves({"C", "D b", "D", "E b", "E", "F", "G b", "G", "A b", "A", "B b", "B"});
    m_sharpNotes = twoOctaves({"C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A #", "B"});
    m_transposeButton->setMenu(transposeMenu);

    m_favoritesMenu = new QMenu(favoritesButton);
    m_favoritesMenu->setObjectName("FavoritesMenu");
    rebuildFavoritesMenu();
    favoritesButton->setMenu(m_favoritesMenu);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(3);
    buttonRow->setContentsMargins(1, 1, 1, 1);
    buttonRow->addWidget(addButton);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_removeButton);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_soundButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_transposeButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(favoritesButton);

    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(0);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addWidget(m_tabBar);

    const bool small = QMWidgets::App::isSmallScreen();
    auto* frame = new QFrame;
    frame->setObjectName("TransposerFrame");
    auto* frameLayout = new QVBoxLayout(frame);
    const int inner = small ? 1 : 3;
    frameLayout->setSpacing(inner);
    frameLayout->setContentsMargins(inner, inner, inner, inner);
    frameLayout->addLayout(buttonRow);
    frameLayout->addLayout(tabRow);

    auto* layout = new QHBoxLayout(this);
    if (small) {
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
    }
    layout->addWidget(frame);

    // The bar starts empty, so this disables transpose, remove and sound from the outset.
    slotChordsCountChanged(0);
}

Transposer::~Transposer()
{
    // The dialog has no parent widget, so that it opens as a window of its
    // own; it lives exactly as long as the transposer.
    delete m_deleteDialog;
}

void Transposer::setButtonsPanel(ChordsButtonsPanel* panel)
{
    m_buttonsPanel = panel;
}

int Transposer::currentIndex() const
{
    return m_tabBar->currentIndex();
}

void Transposer::setCurrentIndex(int index)
{
    m_tabBar->setCurrentIndex(index);
}

void Transposer::loadSoundState()
{
    const bool on = QMWidgets::App::settingsValue(soundKey, true).toBool();
    m_soundButton->setChecked(on);
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
}

// Example: "D b\nm" contains no '#', so the flat list is used. Three steps up, indexOf gives 1 and
// the result is "E\nm"; three steps down, lastIndexOf gives 13 and the result is "B b\nm". A '#'
// anywhere in the text, the type included, selects the sharp list. Only the first and last lines
// are kept, and a one-line text such as "C" comes back as "D\n" two steps up.
QString Transposer::transposed(const QString& text, int steps, bool up) const
{
    QString name = text;
    name.remove(QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString root = lines.first();
    const QString type = lines.size() >= 2 ? lines.last() : QString();

    const bool sharp = name.contains(QLatin1Char('#'));
    const QStringList& notes = sharp ? m_sharpNotes : m_flatNotes;
    // E #, B #, C b and F b are in neither list, so they are respelt as the natural note they
    // sound.
    if (sharp) {
        if (root == QLatin1String("E #"))
            root = QStringLiteral("F");
        else if (root == QLatin1String("B #"))
            root = QStringLiteral("C");
    } else {
        if (root == QLatin1String("C b"))
            root = QStringLiteral("B");
        else if (root == QLatin1String("F b"))
            root = QStringLiteral("E");
    }

    // Searching up from the first occurrence (index at most 11), or down from the last (index at
    // least 12), keeps a move of 1 to 11 steps inside the 24 names.
    const int at = up ? notes.indexOf(root) : notes.lastIndexOf(root);
    // A root found in neither list leaves the tab's text as it was.
    if (at < 0)
        return text;
    return notes.at(up ? at + steps : at - steps) + QLatin1Char('\n') + type;
}

void Transposer::transpose(QAction* action, bool up)
{
    if (!m_buttonsPanel || !action)
        return;
    // Up texts such as "5 #" split on the space; down texts such as "5 b" split on "b", leaving "5
    // " for trimmed to clean.
    const QString separator = up ? QStringLiteral(" ") : QStringLiteral("b");
    bool isNumber = false;
    const int steps = action->text().split(separator).first().trimmed().toInt(&isNumber);
    // The lists hold two octaves: only a move within one octave stays in them.
    if (!isNumber || steps < 1 || steps > 11)
        return;
    const int count = m_tabBar->count();
    for (int i = 0; i < count; ++i)
        m_tabBar->setTabText(i, transposed(m_tabBar->tabText(i), steps, up));
}

void Transposer::slotSoundClicked()
{
    const bool on = m_soundButton->isChecked();
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
    QMWidgets::App::setSettingsValue(soundKey, on);
}

void Transposer::slotTransposeD()
{
    transpose(qobject_cast<QAction*>(sender()), true);
}

void Transposer::slotTransposeB()
{
    transpose(qobject_cast<QAction*>(sender()), false);
}

// Removes the first tab as many times as there were tabs. Each removal emits countChanged, and the
// last one, with count 0, disables the controls.
void Transposer::slotNewFavorite()
{
    const int count = m_tabBar->count();
    for (int i = 0; i < count; ++i)
        m_tabBar->removeTab(0);
}

void Transposer::slotTabClicked()
{
    // The bar's release handling has already made the clicked tab current, so the current index is
    // the clicked tab.
    const int index = m_tabBar->currentIndex();
    if (!m_buttonsPanel || index < 0)
        return;
    QString name = m_tabBar->tabText(index);
    name.remove(QLatin1Char('\n'));
    // A tab that names no chord must not sound the chord still on show.
    if (m_buttonsPanel->chordIndex(name) < 0)
        return;
    m_buttonsPanel->setChord(name);
    if (m_soundButton->isChecked())
        emit play();
}

void Transposer::slotAddChord()
{
    if (!m_buttonsPanel)
        return;
    // Appends a tab in the root, newline, type form that transposed and slotTabClicked expect.
    m_tabBar->addTab(m_buttonsPanel->rootName() + QLatin1Char('\n') + m_buttonsPanel->typeName());
}

void Transposer::slotRemoveChord()
{
    const int index = m_tabBar->currentIndex();
    if (index >= 0)
        m_tabBar->removeTab(index);
}

void Transposer::slotChordsCountChanged(int count)
{
    const bool enabled = count != 0;
    m_transposeButton->setEnabled(enabled);
    m_removeButton->setEnabled(enabled);
    if (m_saveAction)
        m_saveAction->setEnabled(enabled);
    m_soundButton->setEnabled(enabled);
}

// Returns the raw tab texts, newlines included, in tab order. setChords accepts the same list, so
// the two round-trip.
QStringList Transposer::chords() const
{
    QStringList texts;
    for (int i = 0; i < m_tabBar->count(); ++i)
        texts << m_tabBar->tabText(i);
    return texts;
}

void Transposer::setChords(const QStringList& chords)
{
    // Clears the bar first, so the given chords replace the tabs instead of adding to them.
    slotNewFavorite();
    for (const QString& text : chords)
        m_tabBar->addTab(text);
}

} // namespace QMMusic
