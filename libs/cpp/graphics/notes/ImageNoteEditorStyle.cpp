/*
 * Builds the style sheet the note editor sets on itself, so its rules cascade to every descendant
 * button. Buttons are matched by object name, and the glyphs come from the Qt resource system
 * through ":/" paths.
 */
#include "graphics/notes/ImageNoteEditorStyle.h"

namespace QMWidgets {

// The [flat="true"] rules cover every button that setFlat(true) was called on. They give checked
// buttons a stronger tint than hovered ones, and the checked tint is what marks the active tool.
// The thickness button's menu arrow is removed so only its glyph shows. The top-row buttons get 30
// px minimums and the note entry's buttons 22 px. Renaming a button's object name without changing
// its selector here leaves it blank.
QString imageNoteEditorStyleSheet()
{
    // One rule per button with a drawn glyph; the tool buttons show their
    // checked state as a tinted square behind the glyph.
    return QStringLiteral(R"css(
QPushButton[flat="true"] { border: none; padding: 3px; }
QPushButton[flat="true"]:checked { background: rgba(58, 66, 76, 70); border-radius: 4px; }
QPushButton[flat="true"]:hover { background: rgba(58, 66, 76, 30); border-radius: 4px; }
QPushButton#ImageNoteEditorThikness::menu-indicator { image: none; width: 0px; }
QPushButton#ImageNoteEditorPen { image: url(:/ImageNoteEditorPen.png); }
QPushButton#ImageNoteEditorEraser { image: url(:/ImageNoteEditorEraser.png); }
QPushButton#ImageNoteEditorHighlighter { image: url(:/ImageNoteEditorHighlighter.png); }
QPushButton#ImageNoteEditorRectangle { image: url(:/ImageNoteEditorRectangle.png); }
QPushButton#ImageNoteEditorFilledRectangle { image: url(:/ImageNoteEditorFilledRectangle.png); }
QPushButton#ImageNoteEditorOval { image: url(:/ImageNoteEditorOval.png); }
QPushButton#ImageNoteEditorBlur { image: url(:/ImageNoteEditorBlur.png); }
QPushButton#ImageNoteEditorFilledOval { image: url(:/ImageNoteEditorFilledOval.png); }
QPushButton#ImageNoteEditorLine { image: url(:/ImageNoteEditorLine.png); }
QPushButton#ImageNoteEditorArrow { image: url(:/ImageNoteEditorArrow.png); }
QPushButton#ImageNoteEditorText { image: url(:/ImageNoteEditorText.png); }
QPushButton#ImageNoteEditorThikness { image: url(:/ImageNoteEditorThikness.png); min-width: 30px; min-height: 30px; }
QPushButton#ImageNoteEditorUndo { image: url(:/ImageNoteEditorUndo.png); min-width: 30px; min-height: 30px; }
QPushButton#ImageNoteEditorRedo { image: url(:/ImageNoteEditorRedo.png); min-width: 30px; min-height: 30px; }
QPushButton#ImageNoteEditorSave { image: url(:/ImageNoteEditorSave.png); min-width: 30px; min-height: 30px; }
QPushButton#ImageNoteEditorQuit { image: url(:/ImageNoteEditorQuit.png); min-width: 30px; min-height: 30px; }
QPushButton#NoteEditWidgetAccept { image: url(:/NoteEditWidgetAccept.png); min-width: 22px; min-height: 22px; }
QPushButton#NoteEditWidgetReject { image: url(:/NoteEditWidgetReject.png); min-width: 22px; min-height: 22px; }
QPushButton#NoteEditWidgetInc { image: url(:/NoteEditWidgetInc.png); min-width: 22px; min-height: 22px; }
QPushButton#NoteEditWidgetDec { image: url(:/NoteEditWidgetDec.png); min-width: 22px; min-height: 22px; }
)css");
}

} // namespace QMWidgets
