/*
 * Builds the annotation window and turns its buttons and menu choices into calls on the work area,
 * which holds all drawing state. The work area's changed signal first refreshes the drag preview
 * from the composed picture and is then re-emitted outward. A new picture arrives through
 * slotSetPixmap, which sizes the window and gives the same scaled pixmap to both the work area and
 * the preview. Quitting, closing and asking for a new screenshot each ask the user first when the
 * work area reports unsaved changes.
 */
#include "graphics/notes/ImageNoteEditor.h"

#include "MTools/Os.h"
#include "graphics/notes/ImageNoteEditorStyle.h"
#include "graphics/notes/ImageNoteWorkArea.h"
#include "graphics/notes/NoteEditDragPreview.h"
#include "widgets/KitHelpers.h"
#include "widgets/MessageBox.h"
#include "widgets/Pickers.h"
#include "widgets/PromoMenuBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace QMWidgets {

namespace {

// Builds an unparented flat button, which gets its parent when a layout places it in the window.
// The style sheet matches the object name to give the button its glyph, so changing a name here
// drops that look.
QPushButton* flatButton(const char* objectName, const QString& toolTip = QString())
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    button->setFlat(true);
    return button;
}

} // namespace

ImageNoteEditor::ImageNoteEditor(QWidget* parent)
    : QFrame(parent)
{
    // These widgets start without a parent. The scroll area takes the work area at setWidget, and
    // the layouts reparent the others.
    m_workArea = new ImageNoteWorkArea;
    m_scrollArea = new QScrollArea;
    m_dragPreview = new NoteEditDragPreview;
    auto* newShot = new QPushButton(QStringLiteral("New\nScreen\nShot"));
    newShot->setObjectName(QStringLiteral("NewScreenShowButton"));
    newShot->setFixedSize(64, 64);
    connect(newShot, &QPushButton::clicked, this, &ImageNoteEditor::slotNewScreenShot);

    m_scrollArea->setWidget(m_workArea);
    m_dragPreview->setToolTip(tr("Drag&Drop this into Skype, Mail, GoogleDrive-Folder etc."));
    // The preview is brought up to date before anyone outside hears of it.
    connect(m_workArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::slotChanged);
    connect(m_workArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::changed);

    QPushButton* thickness = flatButton("ImageNoteEditorThikness");
    QPushButton* undo = flatButton("ImageNoteEditorUndo", tr("Undo"));
    QPushButton* redo = flatButton("ImageNoteEditorRedo", tr("Redo"));
    QPushButton* save = flatButton("ImageNoteEditorSave", tr("Save"));
    QPushButton* quit = flatButton("ImageNoteEditorQuit", tr("Quit"));
    auto* appButton = new AppButton;
    appButton->setObjectName(QStringLiteral("ImageNoteEditorApp"));
    appButton->setToolTip(tr("App"));
    appButton->setFlat(true);
    appButton->hideSupportPage();
    appButton->hideIntro();
    auto* moreApps = new MoreAppsButton;
    moreApps->setObjectName(QStringLiteral("ImageNoteEditorMoreApps"));
    moreApps->setToolTip(tr("MoreApps"));
    moreApps->setFlat(true);
    moreApps->hide();
    // Undo and redo start enabled. After that the work area's availability signals switch them,
    // and it sends those after each undo, redo, new picture or finished gesture.
    connect(undo, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotUndo);
    connect(m_workArea, &ImageNoteWorkArea::undoAvailable, undo, &QPushButton::setEnabled);
    connect(redo, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotRedo);
    connect(m_workArea, &ImageNoteWorkArea::redoAvailable, redo, &QPushButton::setEnabled);
    connect(save, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotSave);
    // The App button's quit signal and the Quit button both go through the same unsaved-changes
    // check.
    connect(appButton, &AppButton::quitPressed, this, &ImageNoteEditor::slotQuitClicked);
    connect(quit, &QPushButton::clicked, this, &ImageNoteEditor::slotQuitClicked);

    auto* swatch = new ColorWidget;
    swatch->setFixedSize(22, 22);
    // The colour is set before the connect below, so this first yellow never reaches the work area
    // through colorChanged.
    swatch->setColor(Qt::yellow);
    connect(swatch, &ColorWidget::colorChanged, m_workArea, &ImageNoteWorkArea::slotSetColor);

    auto* menu = new QMenu(thickness);
    thickness->setMenu(menu);
    auto* widths = new QActionGroup(this);
    widths->setExclusive(true);
    // Each width becomes a checkable action in one exclusive group. For width 10 the label is
    // "10px", the icon ":/10px.png" and the data 10, which slotSetThikness passes on. Only 1 px
    // starts checked.
    for (int width : {1, 2, 3, 4, 5, 10, 15}) {
        const QString name = QStringLiteral("%1px").arg(width);
        QAction* action = menu->addAction(QIcon(QPixmap(QStringLiteral(":/%1.png").arg(name))), name);
        action->setData(width);
        action->setCheckable(true);
        action->setChecked(width == 1);
        widths->addAction(action);
    }
    connect(widths, &QActionGroup::triggered, this, &ImageNoteEditor::slotSetThikness);
    menu->addSeparator();
    // The dash toggle is outside the width group, so it combines with any width. Its checked state
    // arrives as slotSetDashLine's argument.
    auto* dash = new QAction(QIcon(QPixmap(QStringLiteral(":/dash.png"))), QStringLiteral("Dash"), menu);
    dash->setCheckable(true);
    menu->addAction(dash);
    connect(dash, &QAction::triggered, this, &ImageNoteEditor::slotSetDashLine);

    m_sidePanel = new QFrame;
    auto* tools = new QButtonGroup(this);
    tools->setExclusive(true);
    // Each row pairs a button's object name (which the style sheet matches) with its tool tip and
    // the editor slot it triggers.
    struct Tool
    {
        const char* name;
        QString toolTip;
        void (ImageNoteEditor::*slot)();
    };
    const Tool table[] = {
        {"ImageNoteEditorPen", tr("Pen"), &ImageNoteEditor::slotSetPenTool},
        {"ImageNoteEditorEraser", tr("Eraser"), &ImageNoteEditor::slotSetEraserTool},
        {"ImageNoteEditorHighlighter", tr("Highlighter"), &ImageNoteEditor::slotSetHighlighterTool},
        {"ImageNoteEditorRectangle", tr("Rectangle"), &ImageNoteEditor::slotSetRectangleTool},
        {"ImageNoteEditorFilledRectangle", tr("Filled Rectangle"), &ImageNoteEditor::slotSetFilledRectangleTool},
        {"ImageNoteEditorOval", tr("Oval"), &ImageNoteEditor::slotSetOvalTool},
        {"ImageNoteEditorBlur", tr("Blur"), &ImageNoteEditor::slotSetBlurRectangleTool},
        {"ImageNoteEditorFilledOval", tr("Filled Oval"), &ImageNoteEditor::slotSetFilledOvalTool},
        {"ImageNoteEditorLine", tr("Line"), &ImageNoteEditor::slotSetLineTool},
        {"ImageNoteEditorArrow", tr("Arrow"), &ImageNoteEditor::slotSetArrowTool},
        {"ImageNoteEditorText", tr("Text"), &ImageNoteEditor::slotSetTextTool},
    };
    // Buttons are appended in table order, so index i of toolButtons matches table[i] when the
    // slots are connected below.
    QList<QPushButton*> toolButtons;
    for (const Tool& tool : table) {
        QPushButton* button = flatButton(tool.name, tool.toolTip);
        button->setCheckable(true);
        button->setFixedSize(32, 32);
        tools->addButton(button);
        toolButtons << button;
    }
    toolButtons.first()->setChecked(true);
    // Index 7 is the Filled Oval entry. Its button stays in the group and is connected, but it is
    // hidden.
    toolButtons.at(7)->hide();

    auto* column = new QVBoxLayout(m_sidePanel);
    column->setSpacing(0);
    column->addWidget(m_dragPreview);
    column->addStretch(1);
    for (QPushButton* button : qAsConst(toolButtons))
        column->addWidget(button);
    column->addStretch(1);
    column->addWidget(newShot);
    for (int i = 0; i < toolButtons.size(); ++i)
        connect(toolButtons.at(i), &QPushButton::clicked, this, table[i].slot);

    auto* swatchBox = new QWidget;
    swatchBox->setObjectName(QStringLiteral("ImageNoteEditorColorDecor"));
    auto* swatchLayout = new QHBoxLayout(swatchBox);
    swatchLayout->setContentsMargins(5, 5, 5, 5);
    swatchLayout->addWidget(swatch);
    QHBoxLayout* groupA = tightRow();
    groupA->addWidget(swatchBox);
    groupA->addWidget(thickness);
    QHBoxLayout* groupB = tightRow();
    groupB->addWidget(undo);
    groupB->addWidget(redo);
    QHBoxLayout* groupC = tightRow();
    groupC->addWidget(save);
    groupC->addWidget(moreApps);
    groupC->addWidget(appButton);
    groupC->addWidget(quit);
    // Top row: colour and thickness on the left, undo and redo centred by two equal stretches, and
    // save, more apps, app and quit on the right.
    auto* topRow = new QHBoxLayout;
    topRow->setContentsMargins(12, 12, 12, 12);
    topRow->setSpacing(5);
    topRow->addLayout(groupA);
    topRow->addStretch(1);
    topRow->addLayout(groupB);
    topRow->addStretch(1);
    topRow->addLayout(groupC);

    auto* right = new QVBoxLayout;
    right->addLayout(topRow);
    right->addWidget(m_scrollArea);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(m_sidePanel);
    window->addLayout(right);

    // The sheet is set on the frame, so its object-name rules also reach the note entry's buttons
    // inside the work area.
    setStyleSheet(imageNoteEditorStyleSheet());
}

// Example: with scale factor 2, a 1920x1080 shot becomes 960x540 and the wanted size is 1060x630.
// On a 1920x1080 desktop the limit is 1280x720, so 1060x630 is used. The clamp covers both sides
// at once: if either side is too large, the window takes the whole limit.
void ImageNoteEditor::slotSetPixmap(const QPixmap& pixmap)
{
    const double factor = Os::screenScaleFactor();
    const QPixmap scaled = pixmap.scaled(qRound(pixmap.width() / factor), qRound(pixmap.height() / factor),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize desktop = QApplication::desktop()->size();
    const QSize limit(int(desktop.width() / 1.5), int(desktop.height() / 1.5));
    const QSize wanted(scaled.width() + 100, scaled.height() + 90);
    if (wanted.width() > limit.width() || wanted.height() > limit.height())
        resize(limit);
    else
        resize(wanted);
    m_workArea->slotSetPixmap(scaled);
    m_dragPreview->slotSetPixmap(scaled);
}

void ImageNoteEditor::slotAbout()
{
    QMessageBox::about(this, QStringLiteral("About"), QStringLiteral("Note Editor"));
}

// The action is the one the width group reports. Its data holds the pixel width set in the
// constructor.
void ImageNoteEditor::slotSetThikness(QAction* action)
{
    if (action)
        m_workArea->slotSetThikness(action->data().toInt());
}

void ImageNoteEditor::slotSetDashLine(bool dash)
{
    m_workArea->slotSetDashLine(dash);
}

// The action's data is cast straight to a work-area mode, so it must hold one of that enum's
// values.
void ImageNoteEditor::slotSetDrawTool(QAction* action)
{
    if (action)
        m_workArea->slotSetMode(ImageNoteWorkArea::Mode(action->data().toInt()));
}

// A cancelled font dialog leaves the current font unchanged.
void ImageNoteEditor::slotSetFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok);
    if (ok)
        m_workArea->slotSetFont(font);
}

// Each tool slot only switches the work area's mode. The matching cursor appears the next time the
// pointer enters the work area.
void ImageNoteEditor::slotSetPenTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Pen); }
void ImageNoteEditor::slotSetEraserTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Eraser); }
void ImageNoteEditor::slotSetHighlighterTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Highlighter); }
void ImageNoteEditor::slotSetRectangleTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Rectangle); }
void ImageNoteEditor::slotSetFilledRectangleTool() { m_workArea->slotSetMode(ImageNoteWorkArea::FilledRectangle); }
void ImageNoteEditor::slotSetBlurRectangleTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Blur); }
void ImageNoteEditor::slotSetOvalTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Oval); }
void ImageNoteEditor::slotSetFilledOvalTool() { m_workArea->slotSetMode(ImageNoteWorkArea::FilledOval); }
void ImageNoteEditor::slotSetLineTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Line); }
void ImageNoteEditor::slotSetArrowTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Arrow); }
void ImageNoteEditor::slotSetTextTool() { m_workArea->slotSetMode(ImageNoteWorkArea::Text); }

// editedPixmap composes the picture and the annotation layer again on each call, so the preview
// always shows both.
void ImageNoteEditor::slotChanged()
{
    m_dragPreview->slotSetPixmap(m_workArea->editedPixmap());
}

// Returns whatever the box's exec returns. Callers compare that with QMessageBox button codes.
int ImageNoteEditor::ask(const QString& text, int buttons)
{
    MMessageBox box(1, QString(), text, buttons, this, QString());
    return box.exec();
}

void ImageNoteEditor::slotNewScreenShot()
{
    // Only an explicit Yes discards the annotations.
    if (m_workArea->isChanged()
        && ask(tr("The changes of the curent image are not saved.\nAfter creation of the new screen shot these "
                  "changes will be lost.\nContinue?"),
               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // The window hides itself before emitting, so it is already hidden when the signal's receivers
    // run.
    hide();
    emit doNewScreenShot();
}

void ImageNoteEditor::slotQuitClicked()
{
    if (m_workArea->isChanged()
        && ask(tr("The changes of the curent image are not saved.\nQuit anyway?"), QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    QCoreApplication::quit();
}

// With unsaved work there are three answers. No closes and drops the changes. Yes saves and Cancel
// both keep the window open, so after Yes the user has to close again.
void ImageNoteEditor::closeEvent(QCloseEvent* event)
{
    if (!m_workArea->isChanged()) {
        event->accept();
        return;
    }
    const int answer = ask(tr("Do you want to save the current changes to the file?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) {
        event->accept();
        return;
    }
    if (answer == QMessageBox::Yes)
        m_workArea->slotSave();
    event->ignore();
    show();
}

// shown is emitted only after the base class has handled the show.
void ImageNoteEditor::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    emit shown();
}

} // namespace QMWidgets
