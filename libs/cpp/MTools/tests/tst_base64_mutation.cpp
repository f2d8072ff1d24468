// Seeded mutation loop over the Base64 and Base32 decoders: mutated text of
// every length must decode without touching memory it does not own (the
// sanitizer build checks that), and what decodes must encode back to text
// that decodes to the same bytes.
#include "MTools/Base64.h"
#include "Mutation.h"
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
// Alphabet letters of both codes, padding, and characters of neither.
const Mutation::Mutator<QString> mutate = Mutation::Mutator<QString>(4)
                                              .pool(QStringLiteral("ABCXYZ234567abz=!\x01\x7f "))
                                              .replace()
                                              .insert()
                                              .remove();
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
