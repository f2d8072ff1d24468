/*
 * Reads and writes vCards in versions 2.1 and 3.0. Reading runs through parseAll, which drops a
 * leading byte-order mark, splits on line feeds, joins folded lines and strips numbered item
 * prefixes. It then collects the lines between each BEGIN and END frame through vCardLine::parse,
 * which splits a line into a name, parameters and ';'-separated values. Writing runs the other
 * way: vCard::render frames the card with BEGIN, a VERSION line and END, and has each vCardLine
 * render itself and its parameters for the chosen version. Any line that would not read back as a
 * line of its own is dropped with a warning.
 */
#include "MTools/VCard.h"

#include "MTools/ToolsLogging.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace {

const QByteArray beginLine("BEGIN:VCARD");
const QByteArray endLine("END:VCARD");
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Readers match the card frame without regard to case.
bool isFrameLine(const QByteArray& line)
{
    // The comparison is exact apart from case. readsBackAsOwnLine simplifies first so that
    // surrounding blanks or a carriage return cannot hide a frame line.
    return line.compare(beginLine, Qt::CaseInsensitive) == 0 || line.compare(endLine, Qt::CaseInsensitive) == 0;
}

// A written line must read back as a line of its own card: one that reads
// as the card frame would end the card early (or vanish), and one that
// begins with a blank would be joined to the line before it as a fold.
bool readsBackAsOwnLine(const QByteArray& line)
{
    return !line.startsWith(' ') && !line.startsWith('\t') && !isFrameLine(line.simplified());
}

// Joins folded lines: a line that begins with a space or a tab continues
// the one before it. Folding removes only the line break and that one
// blank; photo data, which writers indent freely, is joined without any
// blanks around its pieces.
QList<QByteArray> unfold(const QList<QByteArray>& lines)
{
    QList<QByteArray> unfolded;
    bool photo = false;
    bool photoTrimmed = false;
    for (const QByteArray& line : lines) {
        // A blank-led line with nothing before it has nothing to continue, so it is kept as a line
        // of its own.
        const bool continues = !unfolded.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'));
        if (!continues) {
            unfolded << line;
            // Only a line starting with upper-case PHOTO gets the blank-free joining.
            photo = line.startsWith("PHOTO");
            photoTrimmed = false;
            continue;
        }
        QByteArray& joined = unfolded.last();
        if (photo) {
            if (!photoTrimmed)
                joined = joined.simplified();
            photoTrimmed = true;
            joined += line.simplified();
        } else {
            // Splitting a CR LF break leaves the carriage return on the earlier line. Dropping it
            // joins "NOTE:ab" plus carriage return with " cd" into "NOTE:abcd".
            if (joined.endsWith('\r'))
                joined.chop(1);
            joined += line.mid(1);
        }
    }
    return unfolded;
}

// Only a-z: the bytes are UTF-8, and upper-casing them as Latin-1 would
// break multi-byte characters.
QByteArray upperAscii(QByteArray bytes)
{
    for (char& c : bytes) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return bytes;
}

// A line break in a name or parameter would start a new content line.
QString withoutBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QByteArray upToNul(const QByteArray& bytes)
{
    // qstrnlen stops at the first NUL byte or at the array's end, so everything from an embedded
    // NUL onward is dropped.
    return bytes.left(int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

bool validFormat(vCard::Format format)
{
    return format == vCard::Version21 || format == vCard::Version30;
}

bool hasBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// RFC 2426 value escaping, limited to what keeps a value on its line.
QByteArray escape30(const QString& value)
{
    QByteArray out;
    const QByteArray bytes = value.toUtf8();
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r' || c == '\n') {
            out += "\\n";
            // A CR LF pair becomes a single backslash-n escape, so "a", CR, LF, "b" is written as
            // a, backslash, n, b.
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray quotedPrintableBreaks(const QString& value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        // Only '=' and the break bytes are encoded. '=' has to be encoded because a
        // quoted-printable reader takes it as the start of an encoded byte.
        if (c == '=')
            out += "=3D";
        else if (c == '\r')
            out += "=0D";
        else if (c == '\n')
            out += "=0A";
        else
            out += c;
    }
    return out;
}

int indexOfLine(const QList<vCardLine>& lines, const QString& name, const QList<vCardLineParam>& params, bool exact)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name() != name)
            continue;
        const QList<vCardLineParam> own = lines.at(i).params();
        // Exact mode needs the same list in the same order. Otherwise every asked parameter must
        // be present, so an empty list matches any line of that name. The first matching line
        // wins.
        if (exact ? own == params
                  : std::all_of(params.cbegin(), params.cend(), [&](const vCardLineParam& p) { return own.contains(p); }))
            return i;
    }
    return -1;
}

} // namespace

// ---------------------------------------------------------------- parameter

vCardLineParam::vCardLineParam(const QString& value, Kind kind)
    : m_kind(kind)
    , m_value(value)
{
}

bool vCardLineParam::operator==(const vCardLineParam& other) const
{
    return m_kind == other.m_kind && m_value == other.m_value;
}

QByteArray vCardLineParam::render(vCard::Format format) const
{
    // An unknown format renders nothing, here as in every render.
    if (!validFormat(format))
        return QByteArray();
    const QByteArray value = withoutBreaks(m_value).toUtf8();
    switch (m_kind) {
    case Encoding:
        return upperAscii("ENCODING=" + value);
    case Charset:
        return upperAscii("CHARSET=" + value);
    case Type:
        // Version 2.1 writes a type as a bare value: type "home" becomes HOME there and TYPE=HOME
        // in 3.0.
        return upperAscii(format == vCard::Version30 ? "TYPE=" + value : value);
    case Generic:
        break;
    }
    return upperAscii(value);
}

QByteArray vCardLineParam::renderList(const QList<vCardLineParam>& params, vCard::Format format)
{
    if (!validFormat(format))
        return QByteArray();
    QList<QByteArray> items;
    if (format == vCard::Version21) {
        for (const vCardLineParam& param : params)
            items << param.render(vCard::Version21);
        return upperAscii(items.join(';'));
    }
    QList<QByteArray> types, encodings, charsets, generic;
    for (const vCardLineParam& param : params) {
        // Each parameter is rendered as 2.1 so that types come out bare and can share one TYPE=
        // item. For example, types home and work with encoding b give TYPE=HOME,WORK;ENCODING=B.
        const QByteArray text = param.render(vCard::Version21);
        switch (param.kind()) {
        case Type:
            types << text;
            break;
        case Encoding:
            encodings << text;
            break;
        case Charset:
            charsets << text;
            break;
        case Generic:
        default:
            generic << text;
            break;
        }
    }
    if (!types.isEmpty())
        items << "TYPE=" + types.join(',');
    // Whatever the input order, 3.0 writes types first, then generic parameters, charsets and
    // encodings.
    items << generic << charsets << encodings;
    return upperAscii(items.join(';'));
}

QList<vCardLineParam> vCardLineParam::parseList(const QByteArray& bytes)
{
    QList<vCardLineParam> params;
    // simplified trims the ends and collapses runs of blanks before the split. Empty pieces
    // between semicolons are skipped.
    const QString text = QString::fromUtf8(upToNul(bytes).simplified());
    // Drops the name and its '=' (5 characters for "TYPE="). A piece shorter than that, such as a
    // bare TYPE, is kept whole.
    const auto cut = [](const QString& part, int count) { return part.size() < count ? part : part.mid(count); };
    for (const QString& part : text.split(QLatin1Char(';'))) {
        if (part.isEmpty())
            continue;
        if (part.startsWith(QLatin1String("TYPE"), Qt::CaseInsensitive)) {
            for (const QString& type : cut(part, 5).split(QLatin1Char(',')))
                params << vCardLineParam(type, Type);
        } else if (part.startsWith(QLatin1String("ENCODING"), Qt::CaseInsensitive)) {
            params << vCardLineParam(cut(part, 9), Encoding);
        } else if (part.startsWith(QLatin1String("CHARSET"), Qt::CaseInsensitive)) {
            params << vCardLineParam(cut(part, 8), Charset);
        } else {
            // A bare 2.1 type such as HOME lands here as Generic, not as Type, and 3.0 then writes
            // it without TYPE=.
            params << vCardLineParam(part, Generic);
        }
    }
    return params;
}

// ---------------------------------------------------------------- line

vCardLine::vCardLine(const QString& name, const QStringList& values, const QList<vCardLineParam>& params)
    : m_name(name)
    , m_values(values)
    , m_params(params)
{
}

// Splits on every ';' with no escape handling. An empty text still gives one empty value.
vCardLine::vCardLine(const QString& name, const QString& valueText, const QList<vCardLineParam>& params)
    : vCardLine(name, valueText.split(QLatin1Char(';')), params)
{
}

vCardLine::vCardLine(const QString& name, const QString& valueText, const QString& paramText)
    : vCardLine(name, valueText.split(QLatin1Char(';')), vCardLineParam::parseList(paramText.toUtf8()))
{
}

vCardLine::vCardLine(const QString& name, const QStringList& values, const QString& paramText)
    : vCardLine(name, values, vCardLineParam::parseList(paramText.toUtf8()))
{
}

QString vCardLine::joinedValue() const
{
    return m_values.join(QLatin1Char(';'));
}

bool vCardLine::isComplete() const
{
    return !m_name.isEmpty() && !m_values.isEmpty()
           && std::all_of(m_params.cbegin(), m_params.cend(), [](const vCardLineParam& p) { return p.isComplete(); });
}

// Parameters are not compared, so hasLine finds a line whatever its parameters.
bool vCardLine::operator==(const vCardLine& other) const
{
    return m_name == other.m_name && m_values == other.m_values;
}

QByteArray vCardLine::render(vCard::Format format) const
{
    if (!validFormat(format))
        return QByteArray();
    QList<vCardLineParam> params = m_params;
    QString value = joinedValue();
    QByteArray valueBytes;
    if (format == vCard::Version30) {
        valueBytes = escape30(value);
    } else if (hasBreak(value)) {
        // 2.1 has no escapes: a value with line breaks travels as
        // quoted-printable, or loses its breaks under another encoding.
        bool quoted = true;
        bool hasEncoding = false;
        for (const vCardLineParam& param : params) {
            if (param.kind() == vCardLineParam::Encoding) {
                hasEncoding = true;
                quoted = param.value().compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0;
                break;
            }
        }
        // Without an Encoding parameter, one is added so that the line announces its
        // quoted-printable value. NOTE with "a", LF, "b" renders as
        // NOTE;ENCODING=QUOTED-PRINTABLE:a=0Ab.
        if (!hasEncoding)
            params << vCardLineParam(QStringLiteral("QUOTED-PRINTABLE"), vCardLineParam::Encoding);
        valueBytes = quoted ? quotedPrintableBreaks(value) : withoutBreaks(value).toUtf8();
    } else {
        valueBytes = value.toUtf8();
    }
    // Breaks in the name are removed and a-z is upper-cased, so "note" renders as NOTE.
    QByteArray out = upperAscii(withoutBreaks(m_name).toUtf8());
    const QByteArray paramText = vCardLineParam::renderList(params, format);
    if (!paramText.isEmpty())
        out += ';' + paramText;
    return out + ':' + valueBytes;
}

QList<vCardLine> vCardLine::parse(const QByteArray& bytes)
{
    QList<vCardLine> lines;
    const QString text = QString::fromUtf8(upToNul(bytes));
    // Splits on line feeds, although parseAll hands over one unfolded line at a time. Frame lines
    // and pieces without a colon are skipped.
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        if (part.compare(QLatin1String(beginLine), Qt::CaseInsensitive) == 0
            || part.compare(QLatin1String(endLine), Qt::CaseInsensitive) == 0)
            continue;
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // The text before the first colon holds the name and parameters, and the value is
        // everything after it. For example, "TEL;TYPE=HOME:+1 2" gives name TEL, one Type
        // parameter HOME and the value "+1 2".
        QStringList head = part.left(colon).split(QLatin1Char(';'));
        const QString name = head.takeFirst();
        // Only an upper-case VERSION line is skipped, since render writes its own.
        if (name == QLatin1String("VERSION"))
            continue;
        lines << vCardLine(name, part.mid(colon + 1), vCardLineParam::parseList(head.join(QLatin1Char(';')).toUtf8()));
    }
    return lines;
}

vCardLine vCardLine::makeBirthday(const QDate& date, const QList<vCardLineParam>& params)
{
    return vCardLine(QStringLiteral("BDAY"), QStringList{date.toString(QStringLiteral("yyyy-MM-dd"))}, params);
}

vCardLine vCardLine::makeBirthday(const QDateTime& dateTime, const QList<vCardLineParam>& params)
{
    return vCardLine(QStringLiteral("BDAY"), QStringList{dateTime.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"))},
                     params);
}

vCardLine vCardLine::makeOrganisation(const QString& organisation, const QStringList& units,
                                      const QList<vCardLineParam>& params)
{
    return vCardLine(QStringLiteral("ORG"), QStringList{organisation} + units, params);
}

vCardLine vCardLine::makeName(const QString& givenName, const QString& familyName, const QString& additionalNames,
                              const QString& prefixes, const QString& suffixes, const QList<vCardLineParam>& params)
{
    // Values are stored family name first, whatever the argument order.
    return vCardLine(QStringLiteral("N"), QStringList{familyName, givenName, additionalNames, prefixes, suffixes},
                     params);
}

vCardLine vCardLine::makeAddress(const QString& street, const QString& locality, const QString& region,
                                 const QString& postalCode, const QString& country, const QString& postOfficeBox,
                                 const QString& extendedAddress, const QList<vCardLineParam>& params)
{
    // The values follow the ADR field order, not the argument order.
    return vCardLine(QStringLiteral("ADR"),
                     QStringList{postOfficeBox, extendedAddress, street, locality, region, postalCode, country}, params);
}

vCardLine vCardLine::makeGeo(double latitude, double longitude, const QList<vCardLineParam>& params)
{
    return vCardLine(QStringLiteral("GEO"),
                     QStringList{QStringLiteral("%1").arg(latitude), QStringLiteral("%1").arg(longitude)}, params);
}

// ---------------------------------------------------------------- card

vCard::vCard(const QList<vCardLine>& lines)
    : m_lines(lines)
{
}

vCard::~vCard() = default;

QList<vCardLine> vCard::lines() const
{
    return m_lines;
}

qint32 vCard::lineCount() const
{
    return m_lines.size();
}

void vCard::append(const vCardLine& line)
{
    m_lines << line;
}

void vCard::appendAll(const QList<vCardLine>& lines)
{
    m_lines << lines;
}

bool vCard::hasLine(const vCardLine& line) const
{
    return m_lines.contains(line);
}

vCardLine vCard::findLine(const QString& name, const QList<vCardLineParam>& params, bool exact) const
{
    const int at = indexOfLine(m_lines, name, params, exact);
    // When no line matches, the result is a default-constructed line.
    return at < 0 ? vCardLine() : m_lines.at(at);
}

bool vCard::hasNamedLine(const QString& name, const QList<vCardLineParam>& params, bool exact) const
{
    return indexOfLine(m_lines, name, params, exact) >= 0;
}

bool vCard::isComplete() const
{
    // A card with no lines is never complete.
    return !m_lines.isEmpty()
           && std::all_of(m_lines.cbegin(), m_lines.cend(), [](const vCardLine& l) { return l.isComplete(); });
}

QByteArray vCard::render(Format format) const
{
    if (!validFormat(format))
        return QByteArray();
    QList<QByteArray> out;
    out << beginLine;
    // The VERSION line is built and rendered like any other line, so it reads 2.1 or 3.0 to match
    // the format.
    out << vCardLine(QStringLiteral("VERSION"),
                     QStringList{format == Version21 ? QStringLiteral("2.1") : QStringLiteral("3.0")},
                     QList<vCardLineParam>())
               .render(format);
    for (const vCardLine& line : m_lines) {
        // The line is cut at NUL as parse would cut it on reading, so the check sees what a reader
        // gets.
        const QByteArray text = upToNul(line.render(format));
        if (readsBackAsOwnLine(text))
            out << text;
        else
            qCWarning(MTools::lcTools,
                      "vCard: the line named \"%s\" is left out: read back, it would not stay a line of this card",
                      qPrintable(line.name()));
    }
    out << endLine;
    // Lines are joined by a bare line feed, with no break after END.
    return out.join('\n');
}

bool vCard::writeFile(const QString& path) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file. commit replaces the target only when every write
    // succeeded, so a failed write leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Files are always written as version 2.1.
    file.write(render(Version21));
    return file.commit();
}

QList<vCard> vCard::parseAll(const QByteArray& bytes)
{
    // A byte-order mark is no part of the first line.
    const QByteArray text = bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes;
    QList<QByteArray> lines = unfold(text.split('\n'));

    // Group prefixes "item<number>." are dropped.
    for (QByteArray& line : lines) {
        // Only an all-lower or all-upper prefix is recognised. "item12.TEL:..." becomes "TEL:...",
        // but "itemize.x" stays as it is, because the text before the first dot is not a number.
        if (!line.startsWith("item") && !line.startsWith("ITEM"))
            continue;
        const int dot = line.indexOf('.');
        if (dot < 0)
            continue;
        bool number = false;
        QString::fromUtf8(line.mid(4, dot - 4)).toInt(&number);
        if (number)
            line = line.mid(dot + 1);
    }

    QList<vCard> cards;
    bool open = false;
    vCard card;
    for (const QByteArray& raw : qAsConst(lines)) {
        const QByteArray line = raw.simplified();
        // A BEGIN inside an open card does not restart it. It falls to the last branch, where
        // parse skips frame lines.
        if (line.compare(beginLine, Qt::CaseInsensitive) == 0 && !open) {
            card = vCard();
            open = true;
        } else if (line.compare(endLine, Qt::CaseInsensitive) == 0) {
            // An END with no open card is ignored, and a card whose END never comes is dropped at
            // the end of the data.
            if (open)
                cards << card;
            open = false;
        } else if (open) {
            card.appendAll(vCardLine::parse(line));
        }
    }
    return cards;
}

QList<vCard> vCard::readFile(const QString& path)
{
    QFile file(path);
    // Text mode turns CR LF into LF on reading. A file that cannot be opened gives an empty list.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QList<vCard>();
    return parseAll(file.readAll());
}
