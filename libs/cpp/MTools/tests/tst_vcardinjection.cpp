// No name, parameter or value can add lines or cards to written text: a
// card written with hostile line breaks reads back as the one card it was,
// with the same number of lines.
#include "MTools/VCard.h"
#include "TestSupport.h"

Q_DECLARE_METATYPE(vCard::Format)

class TestVCardInjection : public QObject
{
    Q_OBJECT
private slots:
    void lineBreaksStayInside_data();
    void lineBreaksStayInside();
    void otherEncodingLosesBreaks();
    void existingQuotedPrintableKept();
};

namespace {
using P = vCardLineParam;
}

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

    const QString evil = QStringList{"x", "END:VCARD", "BEGIN:VCARD", "FN:evil"}.join(lineBreak);
    vCard card;
    card.append(vCardLine("N", QStringList{"Doe", "John"}, QList<P>()));
    card.append(vCardLine("NOTE", QStringList{evil}, QList<P>()));
    card.append(vCardLine("X-A" + lineBreak + "FN", QStringList{"evil"}, QList<P>()));
    card.append(vCardLine("TEL", QStringList{"1"}, QList<P>{P("home" + lineBreak + "FN:evil", P::Type)}));
    card.append(vCardLine("X-B", QStringList{"a=b" + lineBreak + "c"}, QList<P>{P("utf-8", P::Charset)}));

    const QByteArray text = card.render(format);
    QVERIFY2(text.contains(mark), text.constData());
    QVERIFY(!text.contains('\r'));
    QCOMPARE(text.count('\n'), 2 + card.lineCount());

    const QList<vCard> cards = vCard::parseAll(text);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().lineCount(), card.lineCount());
    QVERIFY(!cards.first().hasNamedLine("FN", {}, false));
    QCOMPARE(cards.first().lines().at(2).name(), QString("X-AFN"));
}

void TestVCardInjection::otherEncodingLosesBreaks()
{
    const vCard card({vCardLine("PHOTO", QStringList{"AAAA\r\nBBBB\nCC"}, QList<P>{P("b", P::Encoding)})});
    QCOMPARE(card.render(vCard::Version21), QByteArray("BEGIN:VCARD\nVERSION:2.1\nPHOTO;ENCODING=B:AAAABBBBCC\nEND:VCARD"));
}

void TestVCardInjection::existingQuotedPrintableKept()
{
    const vCard card({vCardLine("NOTE", QStringList{"1=2\n3"}, QList<P>{P("quoted-printable", P::Encoding)}),
                      vCardLine("NOTE", QStringList{"1=2"}, QList<P>{P("quoted-printable", P::Encoding)})});
    QCOMPARE(card.render(vCard::Version21),
             QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE;ENCODING=QUOTED-PRINTABLE:1=3D2=0A3\n"
                        "NOTE;ENCODING=QUOTED-PRINTABLE:1=2\nEND:VCARD"));
}

TV_TEST_MAIN_CORE(TestVCardInjection)
#include "tst_vcardinjection.moc"
