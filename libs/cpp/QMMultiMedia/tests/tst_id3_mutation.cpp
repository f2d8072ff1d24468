// Seeded mutations of tagged files and of tag pictures: tagging a mutated
// file keeps every byte after the well-formed leading tags, and decoding a
// mutated picture stays within its bytes and within the picture size limit
// (the sanitizer build checks the memory side).
#include "Id3Record.h"
#include "Mutation.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace QMMultiMedia;

class TestId3Mutation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mutatedTaggedFiles();
    void mutatedPictures();
};

namespace {

// Half the bytes drawn are the tag's own: the sync and size bytes, the
// version numbers and the magic.
const Mutation::Mutator<QByteArray> mutate = Mutation::Mutator<QByteArray>(6)
                                                 .pool(QByteArray::fromHex("00FF7F80100403") + "ID3", true)
                                                 .replace()
                                                 .insert()
                                                 .remove(8)
                                                 .flipBit();

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage smallPicture()
{
    QImage image(12, 9, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QPainter(&image).fillRect(2, 2, 5, 5, Qt::red);
    return image;
}

} // namespace

void TestId3Mutation::initTestCase()
{
    QCoreApplication::setApplicationName("Tempovisor");
}

void TestId3Mutation::mutatedTaggedFiles()
{
    Id3Record record;
    record.fillAll(smallPicture());
    const QByteArray ours = record.tag();
    const QByteArray audio = QByteArray::fromHex("FFFB9064") + QByteArray(64, '\x11');
    const QList<QByteArray> seeds = {
        ours + audio,
        QByteArray::fromHex("494433030000000000 05") + "abcde" + audio,
        QByteArray::fromHex("4944330410 1000000002") + "xy" + QByteArray::fromHex("3344490410 1000000002") + audio,
        ours + ours,
        audio,
    };
    record.titleField() = "Mutant";
    const QByteArray fresh = record.tag();
    QTemporaryDir dir;
    const QString path = dir.filePath("mutant.mp3");
    QRandomGenerator rng(0x1D3A0001u);
    for (int round = 0; round < 10000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        const qint64 skip = MetaTagsBase::leadingTagsLength(bytes);
        QVERIFY(skip >= 0 && skip <= bytes.size());
        QCOMPARE(MetaTagsBase::leadingTagsLength(bytes.mid(int(skip))), 0);
        if (round % 50) // replacing a file syncs it to disk: slow
            continue;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QCOMPARE(record.writeTags(path), 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), fresh + bytes.mid(int(skip)));
        f.close();
    }
}

void TestId3Mutation::mutatedPictures()
{
    const QList<QByteArray> seeds = {encoded(smallPicture(), "PNG"), encoded(smallPicture(), "JPEG"),
                                     encoded(smallPicture(), "BMP"), encoded(smallPicture(), "GIF")};
    QRandomGenerator rng(0x1D3A0002u);
    int decoded = 0;
    for (int round = 0; round < 10000; ++round) {
        QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        if (round % 3 == 0) {
            // Unsynchronised now and then, the way tags may store pictures.
            QByteArray unsynced;
            for (char c : bytes) {
                unsynced.append(c);
                if (uchar(c) == 0xFF)
                    unsynced.append('\0');
            }
            bytes = unsynced;
        }
        for (bool flag : {false, true}) {
            const QImage image = MetaTagsBase::imageFromTagData(bytes, flag);
            QVERIFY(image.width() <= 8192 && image.height() <= 8192);
            decoded += image.isNull() ? 0 : 1;
        }
        QVERIFY(MetaTagsBase::undoUnsynchronisation(bytes).size() <= bytes.size());
    }
    QVERIFY(decoded > 0); // the mutations leave some pictures readable
}

TV_TEST_MAIN_CORE(TestId3Mutation)
#include "tst_id3_mutation.moc"
