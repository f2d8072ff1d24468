#pragma once

#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

class QTextDocument;

namespace QMWidgets {

// Colours style sheets (and C++-like snippets) in the style-sheet editor.
// A block's state is the state in force at its end, and the next block
// starts from it:
//   -1 plain text, 0 inside a block comment, 1 inside a quoted string.
// Comments are dark grey, strings and digits cyan, "#" to the end of the
// line green, keyword-table entries white; the rest keeps the document's
// own colour.
class CssSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    enum BlockState { PlainState = -1, CommentState = 0, StringState = 1 };

    explicit CssSyntaxHighlighter(QTextDocument* document);

    // The first keyword, in table order, that stands in text at position;
    // empty when none does. Keywords match anywhere, not only as words.
    QString keywordAt(int position, const QString& text) const;
    const QStringList& keywords() const { return m_keywords; }

protected:
    void highlightBlock(const QString& text) override;

private slots:
    void repairFollowingBlocks(int from, int charsRemoved, int charsAdded);

private:
    QStringList m_keywords;
    // The entries by first character, each list in table order: all
    // entries are ASCII.
    QStringList m_byFirst[128];
};

} // namespace QMWidgets
