/*
 * Tests the ten shops' links against the market country, which is forced through setShopCountry. A
 * table pairs each shop with its Wikipedia titles per language, and helpers pull the store code
 * from a link's host and the page number from its node parameter. The override is cleared after
 * every test function and data row, so each one starts from the system locale.
 */
#include "TestSupport.h"

#include "music/pages/MusicShops.h"
#include "music/pages/MusicShops_p.h"

#include <QLocale>
#include <QUrl>

#include <functional>
#include <memory>
#include <set>

namespace {

using Maker = std::function<QMMusic::MusicShopBase*()>;

// Name as in the class name, a factory for an unparented shop, and the Wikipedia title in three
// languages.
struct ShopRow
{
    const char* name;
    Maker make;
    const char* english;
    const char* german;
    const char* french; // null: no article
};

const std::vector<ShopRow>& shops()
{
    static const std::vector<ShopRow> rows = {
        {"Ukulele", [] { return new QMMusic::UkuleleShop(nullptr); }, "Ukulele", "Ukulele", nullptr},
        {"Guitar", [] { return new QMMusic::GuitarShop(nullptr); }, "Guitar", "Gitarre", "Guitare"},
        {"Banjo", [] { return new QMMusic::BanjoShop(nullptr); }, "Banjo", "Banjo", "Banjo"},
        {"Bass", [] { return new QMMusic::BassShop(nullptr); }, "Bass_guitar", "E-Bass", "Guitare_basse"},
        {"Balalaika", [] { return new QMMusic::BalalaikaShop(nullptr); }, "Balalaika", "Balalaika", nullptr},
        {"Piano", [] { return new QMMusic::PianoShop(nullptr); }, "Piano", "Klavier", "Piano"},
        {"Mandolin", [] { return new QMMusic::MandolinShop(nullptr); }, "Mandolin", "Mandoline", "Mandoline"},
        {"Violin", [] { return new QMMusic::ViolinShop(nullptr); }, "Violin", "Violine", "Violon"},
        {"Dombra", [] { return new QMMusic::DombraShop(nullptr); }, "Dombra", "Dombra", "Dombra"},
        {"Cello", [] { return new QMMusic::CelloShop(nullptr); }, "Cello", "Violoncello", "Violoncelle"},
    };
    return rows;
}

QString market(const QString& link)
{
    // The two letters after shop- at the start of the host, so a shop-uk host gives uk; any other
    // host gives an empty string, which noTwoLinksShareAPage would count as one more store.
    const QString host = QUrl(link).host();
    if (!host.startsWith("shop-"))
        return QString();
    return host.mid(5, 2);
}

int page(const QString& link)
{
    // The text after the first node= read as an int: a link ending node=4023 gives 4023, and a
    // link without node= gives 0.
    return link.section("node=", 1).toInt();
}

QStringList links(const QMMusic::MusicShopBase& s)
{
    // Kinds 0 to 4 in the tests follow this order; the Wikipedia link is checked apart.
    return {s.mustHaveUrl(), s.niceToHaveUrl(), s.readUrl(), s.hearUrl(), s.seeUrl()};
}

} // namespace

class TestMusicShops : public QObject
{
    Q_OBJECT
private slots:
    // systemLocaleCountry sets no override of its own and relies on this reset.
    void cleanup() { QMMusic::Detail::clearShopCountry(); }
    void linksFollowTheCountry_data();
    void linksFollowTheCountry();
    void storeLinkForm();
    void noTwoLinksShareAPage();
    void systemLocaleCountry();
};

void TestMusicShops::linksFollowTheCountry_data()
{
    QTest::addColumn<int>("shop");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("language");
    struct Country
    {
        const char* tag;
        QLocale::Country country;
        const char* store;
        const char* language;
    };
    // Switzerland and Austria share the German store and language; Belgium, Ireland and AnyCountry
    // are expected on the US store in English, and Canada on its own store in English.
    const Country countries[] = {
        {"US", QLocale::UnitedStates, "us", "en"},  {"FR", QLocale::France, "fr", "fr"},
        {"DE", QLocale::Germany, "de", "de"},       {"CH", QLocale::Switzerland, "de", "de"},
        {"AT", QLocale::Austria, "de", "de"},       {"GB", QLocale::UnitedKingdom, "uk", "en"},
        {"CA", QLocale::Canada, "ca", "en"},        {"BE", QLocale::Belgium, "us", "en"},
        {"IE", QLocale::Ireland, "us", "en"},       {"AnyCountry", QLocale::AnyCountry, "us", "en"},
    };
    for (int s = 0; s < int(shops().size()); ++s) {
        for (const Country& c : countries) {
            QTest::addRow("%s-%s", shops()[s].name, c.tag)
                << s << int(c.country) << QString(c.store) << QString(c.language);
        }
    }
}

void TestMusicShops::linksFollowTheCountry()
{
    QFETCH(int, shop);
    QFETCH(int, country);
    QFETCH(QString, store);
    QFETCH(QString, language);
    const ShopRow& row = shops()[shop];
    QMMusic::Detail::setShopCountry(QLocale::Country(country));
    // Made after the override is set, since a shop reads the country only when it is constructed.
    std::unique_ptr<QMMusic::MusicShopBase> s(row.make());

    // The moc class name must match the row, which catches a factory that builds the wrong shop.
    QCOMPARE(QString(s->metaObject()->className()), QString("QMMusic::%1Shop").arg(row.name));
    const QStringList l = links(*s);
    const bool dombraGerman = QString(row.name) == "Dombra" && store == "de";
    for (int kind = 0; kind < 5; ++kind) {
        // The German store has no read and see pages for the dombra.
        const bool usInstead = dombraGerman && (kind == 2 || kind == 4);
        QCOMPARE(market(l.at(kind)), usInstead ? QString("us") : store);
    }
    // Bass in France picks Guitare_basse under the fr Wikipedia host; Ukulele has no French title,
    // so in France an empty URL is expected.
    const char* name = language == "de" ? row.german : language == "fr" ? row.french : row.english;
    const QString expected = name ? QString("https://%1.wikipedia.org/wiki/%2").arg(language, name) : QString();
    QCOMPARE(s->wikipediaUrl(), expected);
}

void TestMusicShops::storeLinkForm()
{
    QMMusic::Detail::setShopCountry(QLocale::UnitedKingdom);
    QMMusic::GuitarShop guitar(nullptr);
    // Pins the exact form: the host and the path both carry the store code, uk here, and the page
    // sits in node.
    QCOMPARE(guitar.readUrl(), QString("https://shop-uk.tempovisor.example/tempovisor-uk?_encoding=UTF8&node=4023"));
    QMMusic::Detail::setShopCountry(QLocale::Austria);
    QMMusic::DombraShop dombra(nullptr);
    QCOMPARE(dombra.mustHaveUrl(), QString("https://shop-de.tempovisor.example/tempovisor-de?_encoding=UTF8&node=3091"));
    QCOMPARE(dombra.niceToHaveUrl(), QString("https://shop-de.tempovisor.example/tempovisor-de?_encoding=UTF8&node=3092"));
    // Read and see fall back to the US store, here with nodes 1093 and 1095, while the other three
    // stay on the German store.
    QCOMPARE(dombra.readUrl(), QString("https://shop-us.tempovisor.example/tempovisor-us?_encoding=UTF8&node=1093"));
    QCOMPARE(dombra.hearUrl(), QString("https://shop-de.tempovisor.example/tempovisor-de?_encoding=UTF8&node=3094"));
    QCOMPARE(dombra.seeUrl(), QString("https://shop-us.tempovisor.example/tempovisor-us?_encoding=UTF8&node=1095"));
    QCOMPARE(dombra.wikipediaUrl(), QString("https://de.wikipedia.org/wiki/Dombra"));
}

void TestMusicShops::noTwoLinksShareAPage()
{
    // Per store, every link of every shop in every market that uses it.
    std::map<QString, std::map<int, QString>> pages;
    for (QLocale::Country c : {QLocale::UnitedStates, QLocale::France, QLocale::Germany, QLocale::UnitedKingdom,
                               QLocale::Canada}) {
        QMMusic::Detail::setShopCountry(c);
        for (const ShopRow& row : shops()) {
            std::unique_ptr<QMMusic::MusicShopBase> s(row.make());
            const QStringList l = links(*s);
            for (int kind = 0; kind < 5; ++kind) {
                const QString what = QString("%1 link %2").arg(row.name).arg(kind);
                // Keyed by store, then node. A page already taken passes only if the same shop and
                // kind took it, as when the German dombra's US fallback meets the US dombra's own
                // link.
                auto& used = pages[market(l.at(kind))];
                auto it = used.find(page(l.at(kind)));
                QVERIFY2(it == used.end() || it->second == what,
                         qPrintable(what + " shares a page with " + (it == used.end() ? QString() : it->second)));
                // Stored after the check, so the next market's repeat of the same link passes.
                used[page(l.at(kind))] = what;
            }
        }
    }
    // Exactly us, fr, de, uk and ca must appear; an empty key from an unparsed host would make
    // six.
    QCOMPARE(pages.size(), size_t(5));
}

void TestMusicShops::systemLocaleCountry()
{
    // Runs only when the process locale is set from outside, since this test sets no override and
    // the shops read the system locale.
    const QByteArray expected = qgetenv("TV_EXPECT_COUNTRY");
    if (expected.isEmpty())
        QSKIP("run with LC_ALL set and TV_EXPECT_COUNTRY naming its country");
    QCOMPARE(QLocale::countryToString(QLocale::system().country()), QString::fromLatin1(expected));
    QMMusic::GuitarShop guitar(nullptr);
    // Every store link and the article must be German, so the locale must be one mapped to the de
    // store.
    for (const QString& link : links(guitar))
        QCOMPARE(market(link), QString("de"));
    QCOMPARE(guitar.wikipediaUrl(), QString("https://de.wikipedia.org/wiki/Gitarre"));
}

TV_TEST_MAIN_CORE(TestMusicShops)
#include "tst_musicshops.moc"
