// Seeded mutations of valid animation files: bit flips, cut ends and
// rewritten length fields. The reader must accept exactly the files whose
// layout holds, never reading or allocating past the file (the sanitizer
// build checks the memory).
#include "Mutation.h"
#include "TestSupport.h"
#include "graphics/Xani.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

using namespace MGraphX;

class TestXaniMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFiles();
};

namespace {

// The value of a length field when it is plainly written (hexadecimal
// digits, spaces, then nothing or zero bytes); -2 when it is not.
qint64 plainField(const QByteArray& field)
{
    qint64 value = 0;
    int digits = 0;
    bool ended = false;
    for (char c : field) {
        if (c == '\0')
            ended = true;
        if (ended || c == ' ')
            continue;
        const int digit = QByteArray("0123456789abcdef").indexOf(char(QChar::toLower(uint(uchar(c)))));
        if (digit < 0 || ++digits > 15)
            return -2;
        value = value * 16 + digit;
    }
    return value;
}

enum class Layout { Holds, Broken, Unclear };

// Whether the file has the layout: "XANI" at 0, "BIND" at 20, "XMLD" after
// the frames' bytes, and both lengths within the file.
Layout layoutOf(const QByteArray& bytes)
{
    const qint64 size = bytes.size();
    if (size < 60 || !bytes.startsWith("XANI") || bytes.mid(20, 4) != "BIND")
        return Layout::Broken;
    const qint64 d = plainField(bytes.mid(24, 16));
    if (d == -2)
        return Layout::Unclear;
    if (60 + d > size || bytes.mid(int(40 + d), 4) != "XMLD")
        return Layout::Broken;
    const qint64 x = plainField(bytes.mid(int(44 + d), 16));
    if (x == -2)
        return Layout::Unclear;
    return 60 + d + x <= size ? Layout::Holds : Layout::Broken;
}

// A length field rewritten: near the file's size, small, huge, negative
// or not a number.
void rewriteField(QByteArray& bytes, QRandomGenerator& rng)
{
    const int xmld = bytes.indexOf("XMLD", 40);
    QVector<int> fields = {4, 24};
    if (xmld >= 0)
        fields << xmld + 4;
    const int at = fields.at(int(rng.bounded(fields.size())));
    QByteArray value;
    switch (rng.bounded(5)) {
    case 0:
        value = QByteArray::number(qint64(bytes.size()) + int(rng.bounded(41)) - 20, 16);
        break;
    case 1:
        value = QByteArray::number(rng.bounded(64), 16);
        break;
    case 2:
        value = QByteArray::number(qint64(rng.generate64() >> 1), 16);
        break;
    case 3:
        value = "-" + QByteArray::number(rng.bounded(100), 16);
        break;
    default:
        value = QByteArray(1 + int(rng.bounded(16)), char(rng.bounded(256)));
    }
    bytes.replace(at, 16, value.left(16).leftJustified(16, ' '));
}

const Mutation::Mutator<QByteArray> mutate =
    Mutation::Mutator<QByteArray>(3).flipBit().truncate().add(rewriteField).add(rewriteField);

QByteArray saved(const Xani& xani, const QString& path)
{
    Xani copy(xani);
    if (!copy.save(path))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestXaniMutation::mutatedFiles()
{
    QLoggingCategory::setFilterRules("tempovisor.graphics.debug=false");
    QTemporaryDir dir;
    const QString path = dir.filePath("mutated.xani");

    Xani empty;
    Xani two;
    for (const QColor& colour : {QColor(Qt::red), QColor(10, 200, 30, 90)}) {
        QImage image(5, 3, QImage::Format_ARGB32);
        image.fill(colour);
        XaniFrame frame;
        frame.setImage(image);
        frame.setName(QString::fromUtf8("fr\xc3\xa4me <%1>").arg(colour.name()));
        two.addFrame(frame);
    }
    const QList<QByteArray> seeds = {saved(empty, path), saved(two, path)};
    for (const QByteArray& seed : seeds)
        QCOMPARE(layoutOf(seed), Layout::Holds);

    QRandomGenerator rng(0xA11E5EEDu);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 10000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        QVERIFY(Mutation::writeInPlace(path, bytes));
        Xani reader;
        const bool loaded = reader.load(path);
        const Layout layout = layoutOf(bytes);
        if (layout != Layout::Unclear)
            QVERIFY2(loaded == (layout == Layout::Holds), qPrintable(QString("round %1").arg(round)));
        if (loaded) {
            ++accepted;
            QVERIFY(bytes.startsWith("XANI") && bytes.mid(20, 4) == "BIND" && bytes.size() >= 60);
        } else {
            ++refused;
        }
        QCOMPARE(reader.frameCount(), 0);
    }
    QVERIFY2(accepted > 500 && refused > 500, qPrintable(QString("%1 / %2").arg(accepted).arg(refused)));
}

TV_TEST_MAIN_CORE(TestXaniMutation)
#include "tst_xani_mutation.moc"
