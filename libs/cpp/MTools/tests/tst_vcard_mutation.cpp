// Seeded mutation loop over the card reader: mutated cards of every shape
// must parse without touching memory they do not own (the sanitizer build
// checks that), and whatever was read must write back line for line.
#include "MTools/VCard.h"
#include "Mutation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

class TestVCardMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedCards();
};

namespace {

QList<QByteArray> seedCards()
{
    QList<QByteArray> seeds;
    const QDir dir(TvTest::sourceDir() + "/libs/cpp/MTools/tests/data/vcard");
    for (const QString& name : dir.entryList({"*.vcf"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds << file.readAll();
    }
    return seeds;
}

// The card's own punctuation, names and frame lines, and a zero byte.
const QList<QByteArray> inserts = {":", ";", "\n", "\r\n", " ", "item1.", "ITEM", "item", "=", ",",
                                   "TYPE=", "PHOTO", "BEGIN:VCARD\n", "END:VCARD\n", QByteArray(1, '\0')};

// A group prefix or a fold at the start of a line, where both act.
void insertAtLineStart(QByteArray& text, QRandomGenerator& rng)
{
    const int at = text.isEmpty() ? 0 : int(rng.bounded(text.size()));
    const int lineStart = text.lastIndexOf('\n', at) + 1;
    text.insert(lineStart, rng.bounded(2) ? QByteArray("item7.") : QByteArray(" "));
}

const Mutation::Mutator<QByteArray> mutate =
    Mutation::Mutator<QByteArray>(4).flipBit().truncate().insertPiece(inserts).add(insertAtLineStart).remove(8);

// Names that the writer's upper-casing turns into the card frame or the
// version line (also behind a group prefix, which the reader drops); a card
// holding them cannot read back line for line.
bool framesItself(const vCard& card)
{
    for (const vCardLine& line : card.lines()) {
        QString name = line.name().toUpper();
        const int dot = name.indexOf('.');
        bool grouped = false;
        if (name.startsWith("ITEM") && dot >= 0)
            name.mid(4, dot - 4).toInt(&grouped);
        if (grouped)
            name = name.mid(dot + 1);
        if (name == "BEGIN" || name == "END" || name == "VERSION")
            return true;
    }
    return false;
}

} // namespace

void TestVCardMutation::mutatedCards()
{
    const QList<QByteArray> seeds = seedCards();
    QCOMPARE(seeds.size(), 3);
    QRandomGenerator rng(0x7C4D0013u);
    for (int round = 0; round < 10000; ++round) {
        const QByteArray text = mutate(seeds.at(round % seeds.size()), rng);
        const QList<vCard> cards = vCard::parseAll(text);
        QVERIFY(cards.size() <= text.count("END:VCARD"));
        for (const vCard& card : cards) {
            QVERIFY(!card.hasNamedLine("VERSION", {}, false));
            for (const vCard::Format format : {vCard::Version21, vCard::Version30}) {
                const QByteArray written = card.render(format);
                QCOMPARE(written.count('\n'), card.lineCount() + 2);
                QVERIFY(!written.contains('\r'));
                if (framesItself(card))
                    continue;
                const QList<vCard> back = vCard::parseAll(written);
                QCOMPARE(back.size(), 1);
                QCOMPARE(back.first().lineCount(), card.lineCount());
            }
        }
    }
}

TV_TEST_MAIN_CORE(TestVCardMutation)
#include "tst_vcard_mutation.moc"
