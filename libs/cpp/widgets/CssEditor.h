#pragma once

#include <QMainWindow>
#include <QString>
#include <QTextEdit>

#include <memory>

class QMenu;

namespace QMWidgets {

class CssSyntaxHighlighter;

// The text editor of the style-sheet editor: yellow monospaced text on dark
// blue with syntax colouring; loads and saves UTF-8 text files.
class CssDoc : public QTextEdit
{
    Q_OBJECT
public:
    explicit CssDoc(QWidget* parent = nullptr);

    // The editor's own look; called again after the application's sheet
    // changes, so that no application rule takes it over.
    void initAppearance();

    // The file last loaded or saved; empty until then.
    QString fileName() const { return m_fileName; }
    CssSyntaxHighlighter* highlighter() const { return m_highlighter; }

signals:
    void changeWindowTitle(const QString& title);

public slots:
    void slotLoad();
    void slotSave();
    void slotSaveAs();

private:
    bool writeTo(const QString& path) const;

    QString m_fileName;
    CssSyntaxHighlighter* m_highlighter;
};

// A developer's window for trying style sheets on the running program:
// Apply puts the text on the whole application, Reset brings back the sheet
// that was in force when the window opened, SetInfo writes class and object
// names in front of the tool tips of named widgets.
class CssEditor : public QMainWindow
{
    Q_OBJECT
public:
    explicit CssEditor(QWidget* parent = nullptr);
    ~CssEditor() override;

    CssDoc* doc() const { return m_doc; }

public slots:
    void slotApply();
    void slotAbout();
    void slotReset();
    void slotChangeWindowTitle(const QString& title);
    void slotApplyToolTipsInfo();

private:
    void stampToolTip(QWidget* widget) const;
    bool isDocPart(QWidget* widget) const;

    // Kept out of the widget tree, as menus of their own: the window owns
    // them here.
    std::unique_ptr<QMenu> m_fileMenu;
    std::unique_ptr<QMenu> m_helpMenu;
    CssDoc* m_doc;
    QString m_sheetAtOpen;
};

} // namespace QMWidgets
