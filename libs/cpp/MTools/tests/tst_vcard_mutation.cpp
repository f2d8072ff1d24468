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
const QList<QByteArray> inserts = {":", ";", "\n", "\r\n", " ", "\t", "item1.", "ITEM", "item", "=", ",",
                                   "TYPE=", "PHOTO", "BEGIN:VCARD\n", "END:VCARD\n", "begin:vcard\n",
                                   "End:VCard\n", QByteArray(1, '\0')};

// A group prefix or a fold at the start of a line, where both act.
void insertAtLineStart(QByteArray& text, QRandomGenerator& rng)
{
    const int at = text.isEmpty() ? 0 : int(rng.bounded(text.size()));
    const int lineStart = text.lastIndexOf('\n', at) + 1;
    static const char* const starts[] = {"item7.", " ", "\t"};
    text.insert(lineStart, QByteArray(starts[rng.bounded(3)]));
}

const Mutation::Mutator<QByteArray> mutate =
    Mutation::Mutator<QByteArray>(4).flipBit().truncate().insertPiece(inserts).add(insertAtLineStart).remove(8);

// How many "END:VCARD" lines the text can hold once folded lines are joined
// (a fold removes a line break and the blank after it), in any case: the
// most cards it can give.
int framesClosed(QByteArray text)
{
    for (const char* fold : {"\r\n ", "\r\n\t", "\n ", "\n\t"})
        text.replace(fold, "");
    return text.toUpper().count("END:VCARD");
}

// Names that the writer's upper-casing turns into the card frame or the
// version line (also behind a group prefix, which the reader drops); a card
// holding them cannot read back line for line: the writer leaves out a line
// that would read as the frame, and the reader skips the version line.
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
        QVERIFY(cards.size() <= framesClosed(text));
        for (const vCard& card : cards) {
            QVERIFY(!card.hasNamedLine("VERSION", {}, false));
            for (const vCard::Format format : {vCard::Version21, vCard::Version30}) {
                const QByteArray written = card.render(format);
                QVERIFY(!written.contains('\r'));
                if (framesItself(card)) {
                    QVERIFY(written.count('\n') <= card.lineCount() + 2);
                    continue;
                }
                QCOMPARE(written.count('\n'), card.lineCount() + 2);
                const QList<vCard> back = vCard::parseAll(written);
                QCOMPARE(back.size(), 1);
                QCOMPARE(back.first().lineCount(), card.lineCount());
            }
        }
    }
}

TV_TEST_MAIN_CORE(TestVCardMutation)
#include "tst_vcard_mutation.moc"
