// Reading cards from text and files: folded lines, group prefixes, card
// bracketing, parameter parsing, line lookup, and the file round trip.
#include "MTools/VCard.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Lets QTest columns and QList<P> data hold parameters.
Q_DECLARE_METATYPE(vCardLineParam)

class TestVCardReader : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void incompleteLines();
    void findLine_data();
    void findLine();
    void files();
};

namespace {
using P = vCardLineParam;

// One text per result: "[" card "]" per card, lines joined with " | ", each
// line as name, ";kind=value" per parameter, ":" and the values joined
// with "/".
QString describe(const QList<vCard>& cards)
{
    QString out;
    for (const vCard& card : cards) {
        QStringList lines;
        for (const vCardLine& line : card.lines()) {
            QString text = line.name();
            for (const P& param : line.params())
                text += QString(";%1=%2").arg(int(param.kind())).arg(param.value());
            lines << text + ":" + line.values().join("/");
        }
        // No cards give an empty string, as the empty-text row expects.
        out += "[" + lines.join(" | ") + "]";
    }
    return out;
}
} // namespace

void TestVCardReader::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    // A line starting with a blank continues the previous one, so AAAA and BBBB join into one
    // value.
    QTest::newRow("folded photo") << QByteArray("BEGIN:VCARD\nPHOTO;ENCODING=b:AAAA\n BBBB\nEND:VCARD")
                                  << "[PHOTO;1=b:AAAABBBB]";
    QTest::newRow("folded photo, blank line after")
        << QByteArray("BEGIN:VCARD\nPHOTO;ENCODING=b:AAAA\n BBBB\n\nEND:VCARD") << "[PHOTO;1=b:AAAABBBB]";
    QTest::newRow("folded photo, CR LF, three continuations, line after")
        << QByteArray("BEGIN:VCARD\r\nPHOTO;ENCODING=b:AA AA\r\n BB\r\n\tCC\r\n   DD\r\nFN:x\r\nEND:VCARD\r\n")
        << "[PHOTO;1=b:AA AABBCCDD | FN:x]";
    QTest::newRow("two folded photos in a row")
        << QByteArray("BEGIN:VCARD\nPHOTO:AA\n BB\nPHOTO:CC\n DD\nEND:VCARD") << "[PHOTO:AABB | PHOTO:CCDD]";
    // Folding removes the line break and the one blank after it, wherever
    // the writer cut the line, also inside a word or the parameters.
    QTest::newRow("folded note") << QByteArray("BEGIN:VCARD\nNOTE:folded value pa\n rt two\nFN:x\nEND:VCARD")
                                 << "[NOTE:folded value part two | FN:x]";
    // A fold removes a single blank. The extra blank before "words" and the blank after the tab
    // remain as word gaps, while " re" joins "mo" into "more".
    QTest::newRow("folded note, CR LF, tab and a kept blank")
        << QByteArray("BEGIN:VCARD\r\nNOTE:two\r\n  words and\r\n\t mo\r\n re\r\nEND:VCARD\r\n")
        << "[NOTE:two words and more]";
    // Folds are joined before the line is split. TY/PE, ho/me and 12/3 rejoin into a TYPE
    // parameter "home" and the value 123.
    QTest::newRow("folded in the parameters")
        << QByteArray("BEGIN:VCARD\nTEL;TY\n PE=ho\n me:12\n 3\nEND:VCARD") << "[TEL;0=home:123]";
    // The BEGIN and END frame lines are recognised only after unfolding.
    QTest::newRow("folded card frame") << QByteArray("BEGIN:VC\n ARD\nFN:x\nEND:\n VCARD") << "[FN:x]";
    // Frames match in any case. A BEGIN inside an open card does not start a new one, so FN:B
    // stays in the second card.
    QTest::newRow("card frame in any case")
        << QByteArray("begin:vcard\nFN:A\nend:vcard\nBegin:VCard\nFN:B\nbegin:VCARD\nEnd:vCARD") << "[FN:A][FN:B]";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n") << "[FN:A]";
    // Only a prefix of "item" or "ITEM" followed by digits and a dot is dropped. itemX, Item1 and
    // item without a number stay part of the name, as the next row shows.
    QTest::newRow("group prefix with number dropped") << QByteArray("BEGIN:VCARD\nitem1.TEL:555\nITEM22.EMAIL:a@b\nEND:VCARD")
                                                      << "[TEL:555 | EMAIL:a@b]";
    QTest::newRow("group prefix without number kept")
        << QByteArray("BEGIN:VCARD\nitemX.TEL:555\nItem1.TEL:555\nitem.TEL:1\nEND:VCARD")
        << "[itemX.TEL:555 | Item1.TEL:555 | item.TEL:1]";
    QTest::newRow("two cards") << QByteArray("BEGIN:VCARD\nFN:A\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nFN:B\nEND:VCARD")
                               << "[FN:A | TEL:1][FN:B]";
    // Lines outside a frame and an END without BEGIN are ignored. The inner BEGIN leaves card A
    // open until its END. A card never closed, like the one holding FN:lost, is not returned.
    QTest::newRow("outside lines, second BEGIN and an unclosed card")
        << QByteArray("FN:outside\nEND:VCARD\nBEGIN:VCARD\nFN:A\nBEGIN:VCARD\nEND:VCARD\nFN:between\nBEGIN:VCARD\nFN:lost")
        << "[FN:A]";
    QTest::newRow("birthday with time") << QByteArray("BEGIN:VCARD\nBDAY:2000-01-31T13:05:09Z\nEND:VCARD")
                                        << "[BDAY:2000-01-31T13:05:09Z]";
    // Only the upper-case VERSION line is skipped. A lower-case version line stays as an ordinary
    // line.
    QTest::newRow("VERSION skipped, version kept")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nversion:3.0\nEND:VCARD") << "[version:3.0]";
    // An empty item between commas becomes an empty TYPE parameter.
    QTest::newRow("type list with an empty item") << QByteArray("BEGIN:VCARD\nTEL;TYPE=home,,work:1\nEND:VCARD")
                                                  << "[TEL;0=home;0=;0=work:1]";
    // Parameter names are matched in any case, but their values keep their case. A bare TYPE after
    // an empty item becomes a TYPE-kind parameter valued TYPE.
    QTest::newRow("parameter kinds, case of values kept")
        << QByteArray("BEGIN:VCARD\nNOTE;type=Home;Encoding=Quoted-Printable;charset=utf-8;Pref;;TYPE:a=3Db\nEND:VCARD")
        << "[NOTE;0=Home;1=Quoted-Printable;2=utf-8;3=Pref;0=TYPE:a=3Db]";
    // Values split at every semicolon and keep empty parts, so ADR gives seven values. Colons
    // after the first stay in the value. A backslash does not stop the split and is not removed.
    QTest::newRow("values split, colons kept, nothing decoded")
        << QByteArray("BEGIN:VCARD\nADR:;;Main St;;;;\nURL:http://x.example/a\\;b\nEND:VCARD")
        << "[ADR://Main St//// | URL:http://x.example/a\\/b]";
    // A line without a colon is dropped. Runs of blanks shrink to one and trailing blanks go. The
    // vertical tab before END does not hide the frame.
    QTest::newRow("lines without colon skipped, runs of blanks reduced")
        << QByteArray("BEGIN:VCARD\nno colon here\nFN:John   Doe  \r\n\vEND:VCARD") << "[FN:John Doe]";
    QTest::newRow("empty text") << QByteArray() << "";
    // The length is given because the literal holds a zero byte. sizeof also counts the closing
    // zero, hence the minus one.
    QTest::newRow("text after a zero byte in a line is dropped")
        << QByteArray("BEGIN:VCARD\nFN:a\0b\nEND:VCARD", sizeof "BEGIN:VCARD\nFN:a\0b\nEND:VCARD" - 1) << "[FN:a]";
}

void TestVCardReader::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(describe(vCard::parseAll(text)), expected);
}

// The two cards differ by the empty TYPE item, which makes the first incomplete. The empty FN
// value leaves the second complete. Default-built cards and lines are incomplete.
void TestVCardReader::incompleteLines()
{
    const QList<vCard> cards = vCard::parseAll("BEGIN:VCARD\nTEL;TYPE=home,,work:1\nEND:VCARD\n"
                                               "BEGIN:VCARD\nTEL;TYPE=home:1\nFN:\nEND:VCARD");
    QCOMPARE(cards.size(), 2);
    QVERIFY(!cards.at(0).isComplete());
    QVERIFY(cards.at(1).isComplete());
    QVERIFY(!vCard().isComplete());
    QVERIFY(!vCardLine().isComplete());
}

// With exact, the parameters must equal the line's list in order. Without exact, each given
// parameter must be present in any order, and the first matching line wins, so pref alone or no
// parameters pick value 1. found is the matched value, empty on a miss.
void TestVCardReader::findLine_data()
{
    QTest::addColumn<QList<P>>("params");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("found");

    const P home("home", P::Type), work("work", P::Type), pref("pref", P::Generic);
    QTest::newRow("exact, same order") << QList<P>{work, pref} << true << "2";
    QTest::newRow("exact, other order") << QList<P>{pref, work} << true << "";
    QTest::newRow("exact, no parameters") << QList<P>() << true << "";
    QTest::newRow("not exact, other order") << QList<P>{pref, work} << false << "2";
    QTest::newRow("not exact, subset picks the first") << QList<P>{pref} << false << "1";
    QTest::newRow("not exact, no parameters") << QList<P>() << false << "1";
    QTest::newRow("not exact, missing parameter") << QList<P>{home, work} << false << "";
    QTest::newRow("kind matters") << QList<P>{P("work", P::Generic)} << false << "";
}

void TestVCardReader::findLine()
{
    QFETCH(QList<P>, params);
    QFETCH(bool, exact);
    QFETCH(QString, found);

    const vCard card({vCardLine("FN", QString("x"), QList<P>()),
                      vCardLine("TEL", QString("1"), QList<P>{P("home", P::Type), P("pref", P::Generic)}),
                      vCardLine("TEL", QString("2"), QList<P>{P("work", P::Type), P("pref", P::Generic)})});
    const vCardLine line = card.findLine("TEL", params, exact);
    QCOMPARE(line.joinedValue(), found);
    // A miss returns a default line, whose name is empty.
    QCOMPARE(line.name(), found.isEmpty() ? QString() : QString("TEL"));
    QCOMPARE(card.hasNamedLine("TEL", params, exact), !found.isEmpty());
    // Names compare with case: "tel" finds nothing although two TEL lines exist.
    QVERIFY(!card.hasNamedLine("tel", {}, false));
}

void TestVCardReader::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file gives an empty list.
    QVERIFY(vCard::readFile(dir.filePath("missing.vcf")).isEmpty());

    vCard card({vCardLine::makeName("John", "Doe", "", "", "", {}),
                vCardLine("TEL", QString("123"), QList<P>{P("home", P::Type)}),
                vCardLine::makeBirthday(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)), {})});
    // Writing into a folder that does not exist reports failure.
    QVERIFY(!card.writeFile(dir.filePath("no/such/folder/card.vcf")));

    const QString path = dir.filePath("card.vcf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file is longer than the card, so the comparison below also shows that writeFile
    // truncates the file rather than overwriting it in place.
    old.write(QByteArray(4096, 'z'));
    old.close();
    QVERIFY(card.writeFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // writeFile writes the 2.1 form.
    QCOMPARE(file.readAll(), card.render(vCard::Version21));
    file.close();

    const QList<vCard> back = vCard::readFile(path);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().lines(), card.lines());
    // hasLine finds the birthday line among the lines read back.
    QVERIFY(back.first().hasLine(card.lines().at(2)));

    // CR LF line ends arrive as LF; a byte-order mark and folds are
    // taken as in text.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" "BEGIN:VCARD\r\nFN:A\r\nNOTE:fol\r\n ded\r\nEND:VCARD\r\n");
    file.close();
    QCOMPARE(describe(vCard::readFile(path)), QString("[FN:A | NOTE:folded]"));
}

TV_TEST_MAIN_CORE(TestVCardReader)
#include "tst_vcardreader.moc"
