#include "graphics/Logging.h"
#include "graphics/Xani.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace MGraphX {

namespace {

constexpr qint64 HeaderSize = 40;      // "XANI", length, "BIND", length
constexpr qint64 DescriptionHead = 20; // "XMLD", length
constexpr int FieldSize = 16;

QByteArray hexField(qint64 value)
{
    return QByteArray::number(value, 16).leftJustified(FieldSize, ' ');
}

// A length field: its bytes up to the first zero byte, spaces removed, as
// hexadecimal; 0 when it does not parse.
qint64 fieldValue(const QByteArray& field, QString* text = nullptr)
{
    const int end = field.indexOf('\0');
    QString s = QString::fromLatin1(end < 0 ? field : field.left(end));
    s.remove(QLatin1Char(' '));
    if (text)
        *text = s;
    bool ok = false;
    const qint64 value = s.toLongLong(&ok, 16);
    return ok ? value : 0;
}

// An attribute value as ASCII XML: the markup characters as entities,
// everything from 0x80 up (and tab, line feed and carriage return, which a
// reader would turn into blanks) as numeric references, and what XML 1.0
// does not allow (other control characters, lone surrogates, U+FFFE and
// U+FFFF) as "?".
QString attribute(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        uint c = value.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(QChar(ushort(c)), value.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out += QLatin1Char('?');
            continue;
        }
        switch (c) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\t':
        case '\n':
        case '\r':
            out += QStringLiteral("&#%1;").arg(c);
            break;
        default:
            if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
                out += QLatin1Char('?');
            else if (c < 0x80)
                out += QChar(ushort(c));
            else
                out += QStringLiteral("&#%1;").arg(c);
        }
    }
    return out;
}

} // namespace

bool Xani::save(const QString& fileName, int quality)
{
    // Every frame is encoded first, so that the file is written in order
    // with its lengths known.
    QVector<QByteArray> encoded;
    encoded.reserve(m_frames.size());
    QString content;
    qint64 pos = 0;
    for (int i = 0; i < m_frames.size(); ++i) {
        const XaniFrame& f = m_frames.at(i);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!f.image().save(&buffer, f.format().toLocal8Bit().constData(), quality))
            bytes.clear();
        content += QLatin1String("<Image index=\"") + QString::number(i) + QLatin1String("\" name=\"")
            + attribute(f.name()) + QLatin1String("\" format=\"") + attribute(f.format())
            + QLatin1String("\" duration=\"") + QString::number(f.duration()) + QLatin1String("\" background=\"")
            + QLatin1String(f.background() ? "true" : "false") + QLatin1String("\">\n  <data start=\"")
            + QString::number(HeaderSize + pos) + QLatin1String("\" size=\"") + QString::number(bytes.size())
            + QLatin1String("\"/>\n</Image>\n");
        pos += bytes.size();
        encoded.append(bytes);
    }
    const QByteArray description =
        (QLatin1String("<Xani loop = \"") + QString::number(m_loop) + QLatin1String("\" frameduration=\"")
         + QString::number(m_frameDuration) + QLatin1String("\" framecount=\"") + QString::number(m_frames.size())
         + QLatin1String("\">\n") + content + QLatin1String("</Xani>"))
            .toLatin1();
    const qint64 total = HeaderSize + pos + DescriptionHead + description.size();

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = file.write("XANI" + hexField(total) + "BIND" + hexField(pos)) == HeaderSize;
    for (const QByteArray& bytes : qAsConst(encoded))
        ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.write("XMLD" + hexField(description.size())) == DescriptionHead;
    ok = ok && file.write(description) == description.size();
    // A write that fails while the buffer is emptied at commit would go
    // unnoticed there: the buffer is emptied here.
    ok = ok && file.flush();
    if (!ok) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool Xani::load(const QString& fileName)
{
    m_fileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < HeaderSize + DescriptionHead)
        return false;
    const QByteArray header = file.read(HeaderSize);
    if (header.size() != HeaderSize || !header.startsWith("XANI") || header.mid(20, 4) != "BIND")
        return false;
    const qint64 dataLength = fieldValue(header.mid(24, FieldSize));
    if (dataLength < 0 || dataLength > size - HeaderSize - DescriptionHead)
        return false;
    if (!file.seek(HeaderSize + dataLength))
        return false;
    const QByteArray head = file.read(DescriptionHead);
    if (head.size() != DescriptionHead || !head.startsWith("XMLD"))
        return false;
    QString lengthText;
    const qint64 length = fieldValue(head.mid(4, FieldSize), &lengthText);
    if (length < 0 || length > size - HeaderSize - DescriptionHead - dataLength)
        return false;
    qCDebug(lcGraphics) << "XXXX:" << lengthText;
    qCDebug(lcGraphics) << "XXXX:" << length;
    const QByteArray description = file.read(length);
    if (description.size() != length)
        return false;
    const int end = description.indexOf('\0');
    qCDebug(lcGraphics) << "$$$$$$$$$$$$$$" << QString::fromLatin1(end < 0 ? description : description.left(end));
    return true;
}

} // namespace MGraphX
