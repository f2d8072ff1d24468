#pragma once

// Reads the style-sheet colouring back from a document's block layouts, one
// letter per character, and checks that it holds together. Shared by the
// colouring tests and the fuzz target.
#include "widgets/CssSyntaxHighlighter.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

namespace CssProbe {

// Attaches the colouring to a document that no editor shows. Blocks are
// coloured only once the document has a layout, as it has in an editor.
inline QMWidgets::CssSyntaxHighlighter* attach(QTextDocument& document)
{
    document.documentLayout();
    return new QMWidgets::CssSyntaxHighlighter(&document);
}

// '.' untouched, 'd' dark grey, 'c' cyan, 'g' green, 'w' white, '?' any
// other format.
inline QChar letterFor(const QTextCharFormat& format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return QLatin1Char('?');
    const QColor colour = format.foreground().color();
    if (colour == QColor(Qt::darkGray))
        return QLatin1Char('d');
    if (colour == QColor(Qt::cyan))
        return QLatin1Char('c');
    if (colour == QColor(Qt::green))
        return QLatin1Char('g');
    if (colour == QColor(Qt::white))
        return QLatin1Char('w');
    return QLatin1Char('?');
}

// The letters of one block; '!' marks a range that reaches outside the
// block's text or lies over another range.
inline QString colours(const QTextBlock& block)
{
    const int length = block.text().length();
    QString letters(length, QLatin1Char('.'));
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange& range : ranges) {
        if (range.start < 0 || range.length < 0 || range.start + range.length > length)
            return QStringLiteral("!");
        for (int i = range.start; i < range.start + range.length; ++i) {
            if (letters.at(i) != QLatin1Char('.'))
                return QStringLiteral("!");
            letters[i] = letterFor(range.format);
        }
    }
    return letters;
}

// Every block's letters, joined by "\n" as the blocks are.
inline QString colours(const QTextDocument& document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << colours(block);
    return blocks.join(QLatin1Char('\n'));
}

inline QList<int> states(const QTextDocument& document)
{
    QList<int> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result << block.userState();
    return result;
}

// Empty when the colouring holds together, else what is wrong: ranges only
// over the block's own text, a known state at every block's end, and a
// block that ends inside a comment or string coloured so up to its end.
inline QString problems(const QTextDocument& document)
{
    int number = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++number) {
        const QString letters = colours(block);
        const QString where = QStringLiteral("block %1: ").arg(number);
        if (letters == QLatin1String("!"))
            return where + QStringLiteral("range outside the text or overlapping");
        const int state = block.userState();
        if (state < -1 || state > 1)
            return where + QStringLiteral("unknown state %1").arg(state);
        if (letters.isEmpty())
            continue;
        if (state == QMWidgets::CssSyntaxHighlighter::CommentState && !letters.endsWith(QLatin1Char('d')))
            return where + QStringLiteral("open comment not dark grey to the end");
        if (state == QMWidgets::CssSyntaxHighlighter::StringState && !letters.endsWith(QLatin1Char('c')))
            return where + QStringLiteral("open string not cyan to the end");
    }
    return QString();
}

// A document coloured from scratch with the same text must look the same
// as one that got there by edits.
inline QString differenceFromFresh(const QTextDocument& edited)
{
    QStringList texts;
    for (QTextBlock block = edited.begin(); block.isValid(); block = block.next())
        texts << block.text();
    QTextDocument fresh;
    attach(fresh);
    fresh.setPlainText(texts.join(QLatin1Char('\n')));
    if (colours(fresh) != colours(edited))
        return QStringLiteral("colours differ from a fresh colouring");
    if (states(fresh) != states(edited))
        return QStringLiteral("block states differ from a fresh colouring");
    return QString();
}

} // namespace CssProbe
