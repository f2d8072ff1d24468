/*
 * Builds the chord chooser from fixed tables and turns button state into chord names and indices.
 * The root and type text tables fix the button order, so a button's place in m_rootButtons or
 * m_typeButtons equals its table index. splitName matches a name against the texts, and chordIndex
 * maps the pair to 11 x root group + type position. setChord and the click slot both emit
 * chordChanged with that index and name.
 */
#include "music/chords/views/ChordsButtonsPanel.h"

#include "music/chords/views/ChordViewsLogging.h"
#include "widgets/App.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// The type texts in the order of the buttons; the index order of the types
// differs only in that "maj7" comes before "m7".
const char* const kTypeTexts[] = {"", "m", "aug", "dim", "6", "m6", "7", "m7", "maj7", "9", "sus4"};
// Maps a button index to its place in a root group's block of 11: maj7 (button 8) gets position 7
// and m7 (button 7) gets position 8.
const int kTypePosition[] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10};
const int kTypeCount = 11;

// The root texts in the order of the buttons: naturals, flats, sharps.
const char* const kRootTexts[] = {"A",   "B",   "C",   "D",   "E",   "F",   "G",   "A b", "B b", "C b", "D b",
                                  "E b", "F b", "G b", "A #", "B #", "C #", "D #", "E #", "F #", "G #"};
// The root group of each root: the naturals and flats in alphabetical
// order, with "C b" on "B" and "F b" on "E"; each sharp on its flat.
const int kRootGroup[] = {0, 2, 4, 5, 7, 9, 10, 1, 3, 2, 6, 8, 7, 11, 3, 4, 6, 8, 9, 11, 1};
// The 21 roots fall into 12 groups, so indices run from 0 to 11 x 11 + 10 = 131. Example: "B bm7"
// is root 8, group 3, type 7, position 8, giving 33 + 8 = 41, the same as "A #m7" (root 14, group
// 3).
const int kRootCount = 21;

// Grid places of the type buttons (row, column), in button order.
const int kTypeCell[][2] = {{0, 0}, {0, 1}, {0, 5}, {1, 4}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 5}};

// Makes a named frame that owns a new grid layout and hands the grid back through the out
// parameter.
QFrame* buttonFrame(const QString& objectName, QGridLayout** grid)
{
    auto* frame = new QFrame;
    frame->setObjectName(objectName);
    *grid = new QGridLayout(frame);
    const int margin = QMWidgets::App::isSmallScreen() ? 1 : 3;
    (*grid)->setContentsMargins(margin, margin, margin, margin);
    (*grid)->setSpacing(3);
    return frame;
}

} // namespace

ChordsButtonsPanel::ChordsButtonsPanel(QWidget* parent)
    : QFrame(parent)
{
    for (const char* text : kRootTexts)
        m_rootNames << QString::fromLatin1(text);
    setObjectName("ChordsButtonsPanel");

    for (const QString& root : qAsConst(m_rootNames))
        m_rootButtons << new QPushButton(root);
    // The major button, whose text is empty, is made last.
    m_typeButtons.resize(kTypeCount);
    for (int t = 1; t < kTypeCount; ++t)
        m_typeButtons[t] = new QPushButton(QString::fromLatin1(kTypeTexts[t]));
    m_typeButtons[0] = new QPushButton(QString());

    for (QPushButton* button : qAsConst(m_rootButtons))
        initPanelButton(button);
    for (QPushButton* button : qAsConst(m_typeButtons))
        initPanelButton(button);

    // buttonClicked has several overloads, so QOverload picks the button-pointer form; the slot
    // ignores the argument.
    const auto clicked = QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked);
    m_rootGroup = new QButtonGroup(this);
    m_rootGroup->setExclusive(true);
    for (QPushButton* button : qAsConst(m_rootButtons))
        m_rootGroup->addButton(button);
    // Checking A and major up front makes the chooser read "A" before any click.
    m_rootButtons[0]->setChecked(true);
    connect(m_rootGroup, clicked, this, &ChordsButtonsPanel::slotButtonClicked);

    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->setExclusive(true);
    for (QPushButton* button : qAsConst(m_typeButtons))
        m_typeGroup->addButton(button);
    m_typeButtons[0]->setChecked(true);
    connect(m_typeGroup, clicked, this, &ChordsButtonsPanel::slotButtonClicked);

    QGridLayout* typeGrid = nullptr;
    QFrame* typeFrame = buttonFrame("ChordOptionsFrame", &typeGrid);
    for (int t = 0; t < kTypeCount; ++t)
        typeGrid->addWidget(m_typeButtons[t], kTypeCell[t][0], kTypeCell[t][1]);

    QGridLayout* rootGrid = nullptr;
    QFrame* rootFrame = buttonFrame("ChordButtonsFrame", &rootGrid);
    for (int r = 0; r < kRootCount; ++r)
        rootGrid->addWidget(m_rootButtons[r], r / 7, r % 7);

    auto* layout = new QVBoxLayout(this);
    if (QMWidgets::App::isSmallScreen()) {
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(3);
    }
    layout->addWidget(rootFrame);
    layout->addWidget(typeFrame);
}

ChordsButtonsPanel::~ChordsButtonsPanel() = default;

bool ChordsButtonsPanel::splitName(const QString& name, int* root, int* type) const
{
    // Tries each root prefix in button order and accepts only when the rest equals a type text
    // exactly. For "A bm", root "A" leaves " bm" and fails, then "A b" leaves "m" and matches.
    for (int r = 0; r < m_rootNames.size(); ++r) {
        const QString& rootText = m_rootNames.at(r);
        if (!name.startsWith(rootText))
            continue;
        const QStringRef rest = name.midRef(rootText.size());
        for (int t = 0; t < kTypeCount; ++t) {
            // Type 0 is the empty text, so a bare root such as "F #" matches major.
            if (rest == QLatin1String(kTypeTexts[t])) {
                *root = r;
                *type = t;
                return true;
            }
        }
    }
    return false;
}

int ChordsButtonsPanel::chordIndex(const QString& name) const
{
    int root = 0;
    int type = 0;
    if (!splitName(name, &root, &type))
        return -1;
    // splitName yields only indices inside both tables, so these lookups stay in range.
    return 11 * kRootGroup[root] + kTypePosition[type];
}

void ChordsButtonsPanel::setChord(const QString& name)
{
    int root = 0;
    int type = 0;
    if (!splitName(name, &root, &type)) {
        qCWarning(lcChordViews) << "not a chord name, nothing chosen:" << name;
        return;
    }
    m_rootButtons[root]->setChecked(true);
    m_typeButtons[type]->setChecked(true);
    // Checking buttons in code emits no buttonClicked, so the announcement is made here.
    emit chordChanged(11 * kRootGroup[root] + kTypePosition[type], name);
}

QString ChordsButtonsPanel::chordName() const
{
    return rootName() + typeName();
}

QString ChordsButtonsPanel::rootName() const
{
    QAbstractButton* checked = m_rootGroup->checkedButton();
    return checked ? checked->text() : QString();
}

QString ChordsButtonsPanel::typeName() const
{
    QAbstractButton* checked = m_typeGroup->checkedButton();
    return checked ? checked->text() : QString();
}

void ChordsButtonsPanel::initPanelButton(QPushButton* button)
{
    button->setFlat(true);
    button->setObjectName("PanelButton");
    button->setCheckable(true);
}

void ChordsButtonsPanel::slotButtonClicked()
{
    // The name is built from button texts that equal the table texts, so chordIndex can split it
    // again.
    const QString name = chordName();
    emit chordChanged(chordIndex(name), name);
}

void ChordsButtonsPanel::hideTypeButton(const QString& text)
{
    for (QPushButton* button : qAsConst(m_typeButtons)) {
        // Hiding does not uncheck, so a hidden checked button stays the chosen type.
        if (button->text() == text)
            button->hide();
    }
}

// The major button is found by its empty text.
void ChordsButtonsPanel::hideMajorButton() { hideTypeButton(QString()); }
void ChordsButtonsPanel::hideMinorButton() { hideTypeButton("m"); }
void ChordsButtonsPanel::hideAugButton() { hideTypeButton("aug"); }
void ChordsButtonsPanel::hideDimButton() { hideTypeButton("dim"); }
void ChordsButtonsPanel::hide6Button() { hideTypeButton("6"); }
void ChordsButtonsPanel::hideM6Button() { hideTypeButton("m6"); }
void ChordsButtonsPanel::hide7Button() { hideTypeButton("7"); }
void ChordsButtonsPanel::hideM7Button() { hideTypeButton("m7"); }
void ChordsButtonsPanel::hideMaj7Button() { hideTypeButton("maj7"); }
void ChordsButtonsPanel::hide9Button() { hideTypeButton("9"); }
void ChordsButtonsPanel::hideSus4Button() { hideTypeButton("sus4"); }

} // namespace QMMusic
