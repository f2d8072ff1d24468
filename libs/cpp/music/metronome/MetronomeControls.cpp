/*
 * Builds the metronome's control panel: a tempo label between minus and plus buttons, a list of
 * six named tempo ranges, two checkable toggles and a button whose menu picks the beats per bar.
 * The tempo is kept only as the label's text, and every change passes through setTempo, which
 * emits intervalChanged. Picking a list row sets the tempo to that row's lower bound, while
 * stepping with plus or minus moves the selection to the row whose range holds the new tempo.
 */
#include "music/metronome/MetronomeControls.h"

#include "widgets/App.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace QMMusic {

namespace {

// Bounds for the plus and minus steps; the label starts at minTempo, which is also the first row's
// lower bound.
const int minTempo = 38;
const int maxTempo = 208;

struct NamedTempo
{
    const char* name;
    const char* range;
    int low;
    int high;
};

// Rows for the tempo list, indexed like m_rows. The ranges run without gaps from 38 to 208, so
// selectTempoName finds a row for every tempo the steps produce; the strings are only marked here
// and are translated when the rows are filled.
const NamedTempo namedTempos[6] = {
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Largo"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "38-56"), 38, 56},
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Adagio"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "57-70"), 57, 70},
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Andante"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "71-96"), 71, 96},
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Moderato"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "97-108"), 97, 108},
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Allegro"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "109-168"), 109, 168},
    {QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "Presto"), QT_TRANSLATE_NOOP("QMMusic::MetronomeControls", "169-208"), 169, 208},
};

} // namespace

MetronomeControls::MetronomeControls(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("MetronomeControls");

    m_eyesButton = new QPushButton;
    m_earsButton = new QPushButton;
    m_list = new QTreeWidget;
    m_beatsButton = new QPushButton("4");
    m_beatIconButton = new QPushButton;
    m_tempoLabel = new QLabel;
    m_plusButton = new QPushButton;
    m_minusButton = new QPushButton;

    m_tempoLabel->setText(QString::number(minTempo));
    m_tempoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(m_plusButton, &QPushButton::clicked, this, &MetronomeControls::slotTempoInc);
    connect(m_minusButton, &QPushButton::clicked, this, &MetronomeControls::slotTempoDec);

    auto* menu = new QMenu(m_beatsButton);
    // The menu offers 0 and then 2 to 12, matching the twelve lamps; there is no entry for 1.
    QStringList counts{"0"};
    for (int i = 2; i <= 12; ++i)
        counts << QString::number(i);
    for (const QString& text : counts) {
        QAction* action = menu->addAction(text);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, &MetronomeControls::slotBeatsCountChanged);
    }
    m_beatsButton->setMenu(menu);

    m_eyesButton->setObjectName("VisibleTickButton");
    m_earsButton->setObjectName("AudiableTickButton");
    m_beatsButton->setObjectName("BeatCombo");
    m_beatIconButton->setObjectName("BeatButton");
    m_tempoLabel->setObjectName("TempoLabel");
    m_plusButton->setObjectName("TempoIncButton");
    m_minusButton->setObjectName("TempoDecButton");

    m_eyesButton->setToolTip(tr("Visible Tick"));
    m_earsButton->setToolTip(tr("Audiable Tick"));

    m_eyesButton->setCheckable(true);
    m_earsButton->setCheckable(true);
    for (QPushButton* button : {m_plusButton, m_minusButton, m_eyesButton, m_earsButton, m_beatIconButton, m_beatsButton})
        button->setFlat(true);

    // The checked state is passed on as it is; the metronome's slots take it as 'off', so a
    // checked button stops that tick.
    connect(m_eyesButton, &QPushButton::toggled, this, &MetronomeControls::visibleTickChanged);
    connect(m_earsButton, &QPushButton::toggled, this, &MetronomeControls::audibleTickChanged);

    m_list->header()->hide();
    m_list->setColumnWidth(0, QMWidgets::App::isSmallScreen() ? 65 : 115);
    m_list->setColumnWidth(1, 30);
    m_list->setSortingEnabled(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setRootIsDecorated(false);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &MetronomeControls::slotCurrentItemChanged);
    m_list->setHeaderLabels({tr("Name"), tr("Range")});

    for (int i = 0; i < 6; ++i) {
        m_rows[i] = new QTreeWidgetItem(m_list);
        m_rows[i]->setData(0, Qt::DisplayRole, tr(namedTempos[i].name));
        m_rows[i]->setData(1, Qt::DisplayRole, tr(namedTempos[i].range));
    }
    // The connection above already exists, so this runs slotCurrentItemChanged and sets the tempo
    // to 38; nothing outside is connected to intervalChanged yet.
    m_list->setCurrentItem(m_rows[0]);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(4);
    auto makeRow = [] {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        return row;
    };
    QHBoxLayout* tempoRow = makeRow();
    tempoRow->addStretch(1);
    tempoRow->addWidget(m_minusButton);
    tempoRow->addWidget(m_tempoLabel);
    tempoRow->addWidget(m_plusButton);
    tempoRow->addStretch(1);
    QHBoxLayout* listRow = makeRow();
    listRow->addStretch(1);
    listRow->addWidget(m_list);
    listRow->addStretch(1);
    QHBoxLayout* togglesRow = makeRow();
    togglesRow->addStretch(0);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_eyesButton);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_earsButton);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_beatIconButton);
    togglesRow->addWidget(m_beatsButton);
    togglesRow->addStretch(0);
    top->addLayout(tempoRow);
    top->addLayout(listRow);
    top->addLayout(togglesRow);
    setLayout(top);
}

int MetronomeControls::tempo() const
{
    bool ok = false;
    const int value = m_tempoLabel->text().toInt(&ok, 10);
    // Text that is not a number gives 1000, which the metronome's own bound brings down to 208.
    return ok ? value : 1000;
}

void MetronomeControls::setTempo(int tempo)
{
    m_tempoLabel->setText(QString::number(tempo));
    // Emitted on every call, even when the tempo has not changed.
    emit intervalChanged(tempo);
}

void MetronomeControls::selectTempoName(int tempo)
{
    for (int i = 0; i < 6; ++i) {
        // The first range holding the tempo wins; a tempo outside every range leaves the selection
        // as it is.
        if (tempo >= namedTempos[i].low && tempo <= namedTempos[i].high) {
            if (m_list->currentItem() != m_rows[i])
                m_list->setCurrentItem(m_rows[i]);
            return;
        }
    }
}

void MetronomeControls::slotTempoInc()
{
    bool ok = false;
    const int old = m_tempoLabel->text().toInt(&ok, 10);
    if (!ok)
        return;
    // Crossing into a new range, say from 56 to 57, changes the row, and through
    // slotCurrentItemChanged that sets the tempo to the row's lower bound, 57 again;
    // intervalChanged then fires twice with the same value.
    const int tempo = std::min(old + 1, maxTempo);
    setTempo(tempo);
    selectTempoName(tempo);
}

void MetronomeControls::slotTempoDec()
{
    bool ok = false;
    const int old = m_tempoLabel->text().toInt(&ok, 10);
    if (!ok)
        return;
    const int tempo = std::max(old - 1, minTempo);
    setTempo(tempo);
    // Blocked because a step down lands at the top of the lower range: from 57 to 56 the row turns
    // to Largo, and slotCurrentItemChanged would then set the tempo to its lower bound, 38.
    const bool blocked = m_list->blockSignals(true);
    selectTempoName(tempo);
    m_list->blockSignals(blocked);
}

void MetronomeControls::slotCurrentItemChanged()
{
    QTreeWidgetItem* current = m_list->currentItem();
    for (int i = 0; i < 6; ++i) {
        if (current == m_rows[i]) {
            setTempo(namedTempos[i].low);
            return;
        }
    }
}

void MetronomeControls::slotBeatsCountChanged()
{
    // Only a menu action as sender gives a count; a direct call returns here.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    const int count = action->text().toInt(&ok, 10);
    if (!ok)
        return;
    m_beatsButton->setText(action->text());
    // Stored before the signal is emitted, so the count is already current when receivers run.
    m_beats = count;
    emit beatsCountChanged(count);
}

} // namespace QMMusic
