// No name, parameter or value can add lines or cards to written text: a
// card written with hostile line breaks reads back as the one card it was,
// with the same number of lines, and a line that would read as the card
// frame or as a fold is left out rather than cut the card short.
#include "MTools/VCard.h"
#include "TestSupport.h"

#include <QRegularExpression>

// Registers the format enum with Qt's meta-type system so that data rows can carry it in a QTest
// column.
Q_DECLARE_METATYPE(vCard::Format)

class TestVCardInjection : public QObject
{
    Q_OBJECT
private slots:
    void lineBreaksStayInside_data();
    void lineBreaksStayInside();
    void otherEncodingLosesBreaks();
    void existingQuotedPrintableKept();
    void framingLinesLeftOut_data();
    void framingLinesLeftOut();
};

namespace {
using P = vCardLineParam;
}

// Each row pairs a format with one line-break sequence and a piece the written text must contain.
// In 2.1 the NOTE value comes out quoted-printable with each break encoded as =0A, =0D=0A or =0D.
// In 3.0 both LF and CR LF become a backslash followed by n.
void TestVCardInjection::lineBreaksStayInside_data()
{
    QTest::addColumn<vCard::Format>("format");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QByteArray>("mark");

    QTest::newRow("2.1 LF") << vCard::Version21 << "\n" << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:x=0AEND:VCARD=0A");
    QTest::newRow("2.1 CR LF") << vCard::Version21 << "\r\n"
                               << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:x=0D=0AEND:VCARD=0D=0A");
    QTest::newRow("2.1 CR") << vCard::Version21 << "\r" << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:x=0DEND:VCARD");
    QTest::newRow("3.0 LF") << vCard::Version30 << "\n" << QByteArray("NOTE:x\\nEND:VCARD\\nBEGIN:VCARD\\nFN:evil\n");
    QTest::newRow("3.0 CR LF") << vCard::Version30 << "\r\n"
                               << QByteArray("NOTE:x\\nEND:VCARD\\nBEGIN:VCARD\\nFN:evil\n");
}

void TestVCardInjection::lineBreaksStayInside()
{
    QFETCH(vCard::Format, format);
    QFETCH(QString, lineBreak);
    QFETCH(QByteArray, mark);

    // With LF this gives "x\nEND:VCARD\nBEGIN:VCARD\nFN:evil". Written raw, that would close this
    // card and open a second one holding FN.
    const QString evil = QStringList{"x", "END:VCARD", "BEGIN:VCARD", "FN:evil"}.join(lineBreak);
    vCard card;
    card.append(vCardLine("N", QStringList{"Doe", "John"}, QList<P>()));
    card.append(vCardLine("NOTE", QStringList{evil}, QList<P>()));
    // A break inside a name is dropped rather than encoded, so the name reads back as X-AFN.
    card.append(vCardLine("X-A" + lineBreak + "FN", QStringList{"evil"}, QList<P>()));
    card.append(vCardLine("TEL", QStringList{"1"}, QList<P>{P("home" + lineBreak + "FN:evil", P::Type)}));
    // The value holds '=' and a break next to a charset parameter but no encoding parameter. It
    // too must stay one written line.
    card.append(vCardLine("X-B", QStringList{"a=b" + lineBreak + "c"}, QList<P>{P("utf-8", P::Charset)}));

    const QByteArray text = card.render(format);
    // The written text is the failure message, so a mismatch shows what was written.
    QVERIFY2(text.contains(mark), text.constData());
    QVERIFY(!text.contains('\r'));
    // The text does not end in a line feed. BEGIN, VERSION, five card lines and END therefore give
    // 2 + 5 = 7 line feeds.
    QCOMPARE(text.count('\n'), 2 + card.lineCount());

    const QList<vCard> cards = vCard::parseAll(text);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().lineCount(), card.lineCount());
    // No FN line may appear. Every injected "FN:evil" must have stayed inside the note value, the
    // name or the parameter.
    QVERIFY(!cards.first().hasNamedLine("FN", {}, false));
    QCOMPARE(cards.first().lines().at(2).name(), QString("X-AFN"));
}

void TestVCardInjection::otherEncodingLosesBreaks()
{
    // With an encoding other than quoted-printable, breaks are stripped. AAAA\r\nBBBB\nCC becomes
    // AAAABBBBCC, and the encoding value is upper-cased to B.
    const vCard card({vCardLine("PHOTO", QStringList{"AAAA\r\nBBBB\nCC"}, QList<P>{P("b", P::Encoding)})});
    QCOMPARE(card.render(vCard::Version21), QByteArray("BEGIN:VCARD\nVERSION:2.1\nPHOTO;ENCODING=B:AAAABBBBCC\nEND:VCARD"));
}

void TestVCardInjection::existingQuotedPrintableKept()
{
    // A value already marked quoted-printable is encoded only when it holds a break. The first
    // NOTE turns = into =3D and LF into =0A. The second, without a break, keeps its = as given.
    const vCard card({vCardLine("NOTE", QStringList{"1=2\n3"}, QList<P>{P("quoted-printable", P::Encoding)}),
                      vCardLine("NOTE", QStringList{"1=2"}, QList<P>{P("quoted-printable", P::Encoding)})});
    QCOMPARE(card.render(vCard::Version21),
             QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE;ENCODING=QUOTED-PRINTABLE:1=3D2=0A3\n"
                        "NOTE;ENCODING=QUOTED-PRINTABLE:1=2\nEND:VCARD"));
}

// leftOut tells whether the writer drops the line. This covers END or BEGIN with VCARD in any
// case, also with a trailing tab, and a name starting with a blank that would read as a fold.
// Other values behind BEGIN or END are kept.
void TestVCardInjection::framingLinesLeftOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("leftOut");

    QTest::newRow("END:VCARD") << "END" << "VCARD" << true;
    QTest::newRow("end:vcard") << "end" << "vcard" << true;
    QTest::newRow("BEGIN:VCARD") << "BEGIN" << "VCARD" << true;
    QTest::newRow("blank after the value") << "End" << "VCard\t" << true;
    QTest::newRow("name after a space") << " X-A" << "v" << true;
    QTest::newRow("name after a tab") << "\tX-A" << "v" << true;
    QTest::newRow("END with another value") << "END" << "VCARDS" << false;
    QTest::newRow("BEGIN with another value") << "BEGIN" << "x" << false;
}

void TestVCardInjection::framingLinesLeftOut()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, leftOut);

    const vCardLine doe("N", QStringList{"Doe", "John"}, QList<P>());
    const vCardLine tel("TEL", QStringList{"1"}, QList<P>{P("home", P::Type)});
    const vCardLine odd(name, QStringList{value}, QList<P>());
    const vCard card({doe, odd, tel});
    const QList<vCardLine> expected = leftOut ? QList<vCardLine>{doe, tel} : QList<vCardLine>{doe, odd, tel};

    for (const vCard::Format format : {vCard::Version21, vCard::Version30}) {
        // An ignoreMessage call covers one message, so it is set again before each of the two
        // renders.
        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^vCard: the line named .* is left out"));
        const QList<vCard> cards = vCard::parseAll(card.render(format));
        QCOMPARE(cards.size(), 1);
        // The card holds exactly the expected lines: a dropped line neither ends the card early
        // nor loses TEL.
        QCOMPARE(cards.first().lines(), expected);
    }
}

TV_TEST_MAIN_CORE(TestVCardInjection)
#include "tst_vcardinjection.moc"
