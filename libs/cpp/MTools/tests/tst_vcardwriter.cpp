// How cards are written: the two versions' line and parameter layout, the
// upper-casing of names and parameters, and the line factories.
#include "MTools/VCard.h"
#include "TestSupport.h"

// Lets QTest columns carry cards, formats and lines.
Q_DECLARE_METATYPE(vCard)
Q_DECLARE_METATYPE(vCard::Format)
Q_DECLARE_METATYPE(vCardLine)

class TestVCardWriter : public QObject
{
    Q_OBJECT
private slots:
    void render_data();
    void render();
    void factories_data();
    void factories();
};

namespace {
using P = vCardLineParam;

vCard card(const QList<vCardLine>& lines)
{
    return vCard(lines);
}
} // namespace

void TestVCardWriter::render_data()
{
    QTest::addColumn<vCard>("card");
    QTest::addColumn<vCard::Format>("format");
    QTest::addColumn<QByteArray>("expected");

    const vCard doe = card({vCardLine("N", QStringList{"Doe", "John"}, QList<P>()),
                            vCardLine("TEL", QStringList{"123"}, QList<P>{P("home", P::Type)})});
    // 2.1 writes a TYPE value bare and upper-cased, while 3.0 writes it as TYPE=.
    QTest::newRow("2.1 name and phone") << doe << vCard::Version21
                                        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:Doe;John\nTEL;HOME:123\nEND:VCARD");
    QTest::newRow("3.0 name and phone") << doe << vCard::Version30
                                        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Doe;John\nTEL;TYPE=HOME:123\nEND:VCARD");

    const vCard params = card({vCardLine("TEL", QStringList{"1"},
                                         QList<P>{P("pref", P::Generic), P("b", P::Encoding), P("work", P::Type),
                                                  P("utf-8", P::Charset), P("voice", P::Type)})});
    // 2.1 keeps list order with types bare. 3.0 gathers the types into one comma list first, then
    // writes PREF, CHARSET and ENCODING.
    QTest::newRow("2.1 parameters in list order")
        << params << vCard::Version21
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nTEL;PREF;ENCODING=B;WORK;CHARSET=UTF-8;VOICE:1\nEND:VCARD");
    QTest::newRow("3.0 parameters grouped")
        << params << vCard::Version30
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nTEL;TYPE=WORK,VOICE;PREF;CHARSET=UTF-8;ENCODING=B:1\nEND:VCARD");

    // Only the name is raised: TEL comes out upper-case while the values keep their case.
    const vCard lower = card({vCardLine("tel", QStringList{"Home", "wOrk"}, QList<P>())});
    QTest::newRow("2.1 name upper-cased, values kept")
        << lower << vCard::Version21 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nTEL:Home;wOrk\nEND:VCARD");
    QTest::newRow("3.0 name upper-cased, values kept")
        << lower << vCard::Version30 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nTEL:Home;wOrk\nEND:VCARD");

    // The ASCII letters are raised but ß stays as it is, not turned into SS.
    const vCard street = card({vCardLine("X-A", QStringList{"v"}, QList<P>{P(QString::fromUtf8("straße"), P::Generic)})});
    QTest::newRow("2.1 non-ASCII parameter intact")
        << street << vCard::Version21 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nX-A;STRAßE:v\nEND:VCARD");
    QTest::newRow("3.0 non-ASCII parameter intact")
        << street << vCard::Version30 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nX-A;STRAßE:v\nEND:VCARD");
    // The lead byte of a three-byte character lies where Latin-1 has
    // lower-case letters.
    const vCard euro = card({vCardLine(QString::fromUtf8("x-€"), QStringList{QString::fromUtf8("5 €")},
                                       QList<P>{P(QString::fromUtf8("ä€ж"), P::Type)})});
    // Only ASCII letters are raised, so x becomes X while ä, € and ж pass unchanged in name,
    // parameter and value.
    QTest::newRow("3.0 three-byte characters intact")
        << euro << vCard::Version30 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nX-€;TYPE=ä€ж:5 €\nEND:VCARD");

    // A format value outside the two known ones gives an empty result.
    QTest::newRow("unknown format") << doe << vCard::Format(2) << QByteArray();
    // A card without lines is still framed by BEGIN, VERSION and END.
    QTest::newRow("2.1 no lines") << vCard() << vCard::Version21 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD");
    QTest::newRow("3.0 no lines") << vCard() << vCard::Version30 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD");

    const vCard plain = card({vCardLine("NOTE", QString("a;b,c:d"), QList<P>()),
                              vCardLine("VERSION", QString("4.0"), QList<P>()),
                              vCardLine("X-E", QStringList{""}, QList<P>{P("", P::Generic), P("q", P::Charset)})});
    // 2.1 writes semicolons, commas and colons inside a single value as they are. It keeps a card
    // line named VERSION after its own version line, and writes an empty generic parameter as an
    // empty item between semicolons.
    QTest::newRow("2.1 separators unescaped, VERSION line kept, empty parameter")
        << plain << vCard::Version21
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE:a;b,c:d\nVERSION:4.0\nX-E;;CHARSET=Q:\nEND:VCARD");
    // 3.0 doubles the backslash and leaves the colon alone.
    QTest::newRow("3.0 backslash escaped")
        << card({vCardLine("NOTE", QString("C:\\dir"), QList<P>())}) << vCard::Version30
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nNOTE:C:\\\\dir\nEND:VCARD");
    // A zero byte ends the line, so the rest of the value is lost.
    QTest::newRow("line cut at a zero byte")
        << card({vCardLine("NOTE", QStringList{QString("ab") + QChar(0) + "cd"}, QList<P>())}) << vCard::Version21
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE:ab\nEND:VCARD");
}

void TestVCardWriter::render()
{
    QFETCH(vCard, card);
    QFETCH(vCard::Format, format);
    QFETCH(QByteArray, expected);
    QCOMPARE(card.render(format), expected);
}

void TestVCardWriter::factories_data()
{
    QTest::addColumn<vCardLine>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");

    // A plain date is written as yyyy-MM-dd.
    QTest::newRow("birthday date") << vCardLine::makeBirthday(QDate(2000, 1, 31), {}) << "BDAY"
                                   << QStringList{"2000-01-31"};
    // A date-time adds T, a 24-hour time and Z, so 13:05:09 stays 13:05:09.
    QTest::newRow("birthday date-time, afternoon")
        << vCardLine::makeBirthday(QDateTime(QDate(2000, 1, 31), QTime(13, 5, 9)), {}) << "BDAY"
        << QStringList{"2000-01-31T13:05:09Z"};
    // An invalid date gives one empty value, not none.
    QTest::newRow("birthday invalid date") << vCardLine::makeBirthday(QDate(), {}) << "BDAY" << QStringList{""};
    QTest::newRow("birthday invalid date-time") << vCardLine::makeBirthday(QDateTime(), {}) << "BDAY"
                                                << QStringList{""};
    QTest::newRow("organisation") << vCardLine::makeOrganisation("Acme", {"Sales", "North"}, {}) << "ORG"
                                  << QStringList{"Acme", "Sales", "North"};
    // The family name comes first, then the given name, then the other three in argument order.
    QTest::newRow("name: family first") << vCardLine::makeName("John", "Doe", "Q", "Dr", "Jr", {}) << "N"
                                        << QStringList{"Doe", "John", "Q", "Dr", "Jr"};
    // The box and extended parts, passed last, are written first, followed by street, town,
    // region, postcode and country.
    QTest::newRow("address: box and extended first")
        << vCardLine::makeAddress("Main St 1", "Town", "Region", "12345", "Land", "PO 7", "Apt 2", {}) << "ADR"
        << QStringList{"PO 7", "Apt 2", "Main St 1", "Town", "Region", "12345", "Land"};
    // Six significant digits with trailing zeros dropped: 52.5200066 becomes 52.5200, written as
    // 52.52, and -13.404954 becomes -13.405.
    QTest::newRow("geo, six significant digits") << vCardLine::makeGeo(52.5200066, -13.404954, {}) << "GEO"
                                                 << QStringList{"52.52", "-13.405"};
    // The text constructor splits at semicolons: ";;x;" gives four values, three of them empty.
    QTest::newRow("value text split, empty parts kept")
        << vCardLine("ADR", QString(";;x;"), QList<vCardLineParam>()) << "ADR" << QStringList{"", "", "x", ""};
    // This overload takes its parameters as text. Empty value text still yields one empty value.
    QTest::newRow("empty value text is one empty value")
        << vCardLine("X", QString(), QString("TYPE=a")) << "X" << QStringList{""};
}

void TestVCardWriter::factories()
{
    QFETCH(vCardLine, line);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QCOMPARE(line.name(), name);
    QCOMPARE(line.values(), values);
}

TV_TEST_MAIN_CORE(TestVCardWriter)
#include "tst_vcardwriter.moc"
