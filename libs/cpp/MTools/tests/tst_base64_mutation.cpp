// Seeded mutation loop over the Base64 and Base32 decoders: mutated text of
// every length must decode without touching memory it does not own (the
// sanitizer build checks that), and what decodes must encode back to text
// that decodes to the same bytes.
#include "MTools/Base64.h"
#include "TestSupport.h"

#include <QRandomGenerator>

class TestBase64Mutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedBase32();
    void mutatedBase64();
};

namespace {
QString mutate(QString text, QRandomGenerator& rng)
{
    static const char pool[] = "ABCXYZ234567abz=!\x01\x7f ";
    const int edits = 1 + int(rng.bounded(4));
    for (int e = 0; e < edits; ++e) {
        const int kind = int(rng.bounded(3));
        const QChar c = QChar(uchar(pool[rng.bounded(int(sizeof pool - 1))]));
        const int at = text.isEmpty() ? 0 : int(rng.bounded(text.size()));
        if (kind == 0 && !text.isEmpty())
            text[at] = c;
        else if (kind == 1)
            text.insert(at, c);
        else if (!text.isEmpty())
            text.remove(at, 1);
    }
    return text;
}
} // namespace

void TestBase64Mutation::mutatedBase32()
{
    QRandomGenerator rng(0x7E3F0001u);
    const QStringList seeds = {"MZXW6YTBOI======", "MY======", "77777777", "MZXW6YQ=", ""};
    for (int round = 0; round < 20000; ++round) {
        const QString text = mutate(seeds.at(round % seeds.size()), rng);
        const QByteArray bytes = MTools::fromBase32(text);
        QVERIFY(quint32(bytes.size()) <= MTools::base32DecodedCapacity(quint32(text.toLatin1().size())));
        if (text.size() % 8)
            QVERIFY(bytes.isEmpty());
        QCOMPARE(MTools::fromBase32(MTools::toBase32(bytes)), bytes);
    }
}

void TestBase64Mutation::mutatedBase64()
{
    QRandomGenerator rng(0x7E3F0002u);
    const QStringList seeds = {"Zm9vYmFy", "Zg==", "AP/+", ""};
    for (int round = 0; round < 20000; ++round) {
        const QString text = mutate(seeds.at(round % seeds.size()), rng);
        const QByteArray bytes = MTools::fromBase64(text);
        QCOMPARE(MTools::fromBase64(MTools::toBase64(bytes)), bytes);
        MTools::textFromBase64(text);
    }
}

TV_TEST_MAIN_CORE(TestBase64Mutation)
#include "tst_base64_mutation.moc"
