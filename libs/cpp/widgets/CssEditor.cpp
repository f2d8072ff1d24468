#include "widgets/CssEditor.h"

#include "widgets/App.h"
#include "widgets/CssSyntaxHighlighter.h"
#include "widgets/FileDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>

namespace QMWidgets {

// ---- the document -----------------------------------------------------------

CssDoc::CssDoc(QWidget* parent)
    : QTextEdit(parent)
{
    m_highlighter = new CssSyntaxHighlighter(document());
    initAppearance();
}

void CssDoc::initAppearance()
{
    // The sheet first: polishing hands the widget's font (perhaps one from
    // an application rule) to the document, which then gets its own.
    setStyleSheet(QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
    QFont font(QStringLiteral("Lucida Console"), 12, QFont::Normal, false);
    // Where that face is missing, the stand-in is still monospaced.
    font.setStyleHint(QFont::TypeWriter);
    document()->setDefaultFont(font);
}

void CssDoc::slotLoad()
{
    const QString path = FileDialog::getOpenFileName(this, QString(), QString(), QString(), nullptr, {});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    setPlainText(stream.readAll());
    file.close();
    m_fileName = path;
    emit changeWindowTitle(m_fileName);
}

void CssDoc::slotSave()
{
    if (m_fileName.isEmpty()) {
        slotSaveAs();
        return;
    }
    if (writeTo(m_fileName))
        emit changeWindowTitle(m_fileName);
}

void CssDoc::slotSaveAs()
{
    const QString path = FileDialog::getSaveFileName(this, m_fileName, QString(), QString(), nullptr, {});
    if (path.isEmpty())
        return;
    // The new name is taken only once something was written under it, so
    // that the title never names a file that does not hold the text.
    if (!writeTo(path))
        return;
    m_fileName = path;
    emit changeWindowTitle(m_fileName);
}

bool CssDoc::writeTo(const QString& path) const
{
    // Written aside and renamed over the old file: a failed save leaves
    // that file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << toPlainText();
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---- the window -------------------------------------------------------------

CssEditor::CssEditor(QWidget* parent)
    : QMainWindow(parent)
    , m_sheetAtOpen(qApp->styleSheet())
{
    m_fileMenu.reset(new QMenu(tr("&File")));
    m_helpMenu.reset(new QMenu(tr("&Help")));
    m_doc = new CssDoc;

    const auto shortcut = [](const char* text) { return QKeySequence(QString::fromLatin1(text), QKeySequence::NativeText); };

    QAction* open = m_fileMenu->addAction(tr("&Open..."), m_doc, &CssDoc::slotLoad, shortcut("CTRL+O"));
    QAction* save = m_fileMenu->addAction(tr("&Save"), m_doc, &CssDoc::slotSave, shortcut("CTRL+S"));
    QAction* setInfo =
        m_fileMenu->addAction(tr("&SetInfo"), this, &CssEditor::slotApplyToolTipsInfo, shortcut("CTRL+I"));
    QAction* apply = m_fileMenu->addAction(tr("&Apply"), this, &CssEditor::slotApply, shortcut("CTRL+A"));
    m_fileMenu->addAction(tr("S&ave As..."), m_doc, &CssDoc::slotSaveAs);
    m_fileMenu->addSeparator();

    m_helpMenu->addAction(tr("&About"), this, &CssEditor::slotAbout, QKeySequence(Qt::Key_F1));
    QAction* reset = m_helpMenu->addAction(tr("&Reset"), this, &CssEditor::slotReset, QKeySequence(Qt::Key_R));

    menuBar()->addMenu(m_fileMenu.get());
    menuBar()->addMenu(m_helpMenu.get());

    QToolBar* tools = new QToolBar(tr("Operations"));
    tools->addAction(open);
    tools->addAction(save);
    tools->addAction(apply);
    tools->addAction(reset);
    tools->addAction(setInfo);
    addToolBar(Qt::TopToolBarArea, tools);

    setCentralWidget(m_doc);
    connect(m_doc, &CssDoc::changeWindowTitle, this, &CssEditor::slotChangeWindowTitle);
    statusBar()->showMessage(tr("Ready"), 2000);
}

CssEditor::~CssEditor()
{
    // The menu bar still lists the menus; it must not see them go first.
    menuBar()->clear();
}

void CssEditor::slotApply()
{
    qApp->setStyleSheet(m_doc->toPlainText());
    m_doc->initAppearance();
}

void CssEditor::slotAbout()
{
    QMessageBox::about(this, tr("About"), tr("CSS Style Editor"));
}

void CssEditor::slotReset()
{
    qApp->setStyleSheet(m_sheetAtOpen);
    m_doc->initAppearance();
}

void CssEditor::slotChangeWindowTitle(const QString& title)
{
    setWindowTitle(title);
}

bool CssEditor::isDocPart(QWidget* widget) const
{
    return widget == m_doc || App::isChildOf(widget, m_doc);
}

void CssEditor::stampToolTip(QWidget* widget) const
{
    if (widget->objectName().isEmpty())
        return;
    widget->setToolTip(QLatin1String(widget->metaObject()->className()) + QLatin1Char('\n') + widget->objectName()
                       + QLatin1Char('\n') + widget->toolTip());
}

void CssEditor::slotApplyToolTipsInfo()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (isDocPart(top))
            continue;
        stampToolTip(top);
        const QList<QWidget*> children = top->findChildren<QWidget*>();
        for (QWidget* child : children) {
            // A window inside another is among the top-level widgets too
            // and gets its header there, once per run.
            if (child->isWindow() || isDocPart(child))
                continue;
            stampToolTip(child);
        }
    }
}

} // namespace QMWidgets
