/*
 * Builds the store and encyclopedia links of each instrument shop for the user's market.
 * currentMarket maps a country to one of five markets: the country set through
 * Detail::setShopCountry, or else the system locale's country. store gives that market's host, id
 * and base page number from ServiceConfig. links turns the market, the shop's place and the link
 * kind into page numbers and picks the encyclopedia language. The macro turns each Shop entry into
 * a constructor that copies these links into the MusicShopBase fields. The country is read when
 * each shop is constructed, so an override only affects shops built after it is set.
 */
#include "music/pages/MusicShops.h"

#include "music/pages/MusicShops_p.h"

#include "config/ServiceConfig.h"

#include <QLocale>

namespace QMMusic {

namespace Detail {
namespace {
// A separate flag, rather than a special country value, lets any country, AnyCountry included, be
// forced.
bool g_countrySet = false;
QLocale::Country g_country = QLocale::AnyCountry;
} // namespace

void setShopCountry(QLocale::Country country)
{
    g_country = country;
    g_countrySet = true;
}

void clearShopCountry()
{
    // Clearing only drops the flag; g_country keeps its value but is ignored until it is set
    // again.
    g_countrySet = false;
}
} // namespace Detail

namespace {

enum class Market { UnitedStates, France, German, UnitedKingdom, Canada };

struct Store
{
    const char* host;
    const char* id;
    int pages;
};

Store store(Market market)
{
    switch (market) {
    case Market::France:
        return {TvConfig::shopHostFr, TvConfig::shopIdFr, TvConfig::shopPagesFr};
    case Market::German:
        return {TvConfig::shopHostDe, TvConfig::shopIdDe, TvConfig::shopPagesDe};
    case Market::UnitedKingdom:
        return {TvConfig::shopHostUk, TvConfig::shopIdUk, TvConfig::shopPagesUk};
    case Market::Canada:
        return {TvConfig::shopHostCa, TvConfig::shopIdCa, TvConfig::shopPagesCa};
    case Market::UnitedStates:
        break;
    }
    // Market::UnitedStates ends up here, as does any value the switch does not handle.
    return {TvConfig::shopHostUs, TvConfig::shopIdUs, TvConfig::shopPagesUs};
}

Market currentMarket()
{
    const QLocale::Country country = Detail::g_countrySet ? Detail::g_country : QLocale::system().country();
    switch (country) {
    case QLocale::France:
        return Market::France;
    // Switzerland and Austria share the German store.
    case QLocale::Switzerland:
    case QLocale::Germany:
    case QLocale::Austria:
        return Market::German;
    case QLocale::UnitedKingdom:
        return Market::UnitedKingdom;
    case QLocale::Canada:
        return Market::Canada;
    // Every other country, Canada and the United Kingdom aside, uses the United States store.
    default:
        return Market::UnitedStates;
    }
}

// Link kinds in menu order; each is the last digit of its page number.
enum Kind { MustHave = 1, NiceToHave, Read, Hear, See };

// place: the shop's place in the list of shops, 1 to 10, which picks its
// ten pages of every store. Article names go in unencoded, as the
// encyclopedia spells them; a null name means no article.
struct Shop
{
    int place;
    const char* english;
    const char* german;
    const char* french;
};

QString storeLink(Market market, int place, Kind kind)
{
    const Store s = store(market);
    // The host and id form the path, and the node is the store's base number plus 10 times the
    // place plus the kind. For place 3 and Read (3), that is pages + 33.
    return QStringLiteral("%1/%2?_encoding=UTF8&node=%3")
        .arg(QLatin1String(s.host), QLatin1String(s.id))
        .arg(s.pages + 10 * place + kind);
}

QString article(const char* host, const char* name)
{
    // A null name gives an empty link, which MusicShopBase treats as a link the shop does not
    // have.
    if (!name)
        return QString();
    return QLatin1String(host) + QStringLiteral("/wiki/") + QLatin1String(name);
}

struct Links
{
    QString mustHave, niceToHave, read, hear, see, wikipedia;
};

// germanReadAndSee: whether the German store has read and see pages for
// the shop; without them those two links stay with the United States store.
Links links(const Shop& shop, bool germanReadAndSee = true)
{
    const Market market = currentMarket();
    // Only the German market is redirected; in every other market the read and see links use the
    // same store as the other links.
    const Market readSeeMarket = market == Market::German && !germanReadAndSee ? Market::UnitedStates : market;
    Links l;
    l.mustHave = storeLink(market, shop.place, MustHave);
    l.niceToHave = storeLink(market, shop.place, NiceToHave);
    l.read = storeLink(readSeeMarket, shop.place, Read);
    l.hear = storeLink(market, shop.place, Hear);
    l.see = storeLink(readSeeMarket, shop.place, See);
    switch (market) {
    case Market::France:
        l.wikipedia = article("https://fr.wikipedia.org", shop.french);
        break;
    case Market::German:
        l.wikipedia = article("https://de.wikipedia.org", shop.german);
        break;
    // Canada, the United Kingdom and the United States all link the English article.
    default:
        l.wikipedia = article("https://en.wikipedia.org", shop.english);
        break;
    }
    return l;
}

} // namespace

// The first argument names the class and the rest go to links, so a trailing false reaches
// germanReadAndSee.
#define TV_DEFINE_MUSIC_SHOP(Name, ...)                                       \
    Name::Name(QObject* parent)                                               \
        : MusicShopBase(parent)                                               \
    {                                                                         \
        const Links l = links(__VA_ARGS__);                                   \
        m_mustHaveUrl = l.mustHave;                                           \
        m_niceToHaveUrl = l.niceToHave;                                       \
        m_readUrl = l.read;                                                   \
        m_hearUrl = l.hear;                                                   \
        m_seeUrl = l.see;                                                     \
        m_wikipediaUrl = l.wikipedia;                                         \
    }

// Each place from 1 to 10 gives its shop node numbers from pages + 10×place + 1 to pages +
// 10×place + 5. A null French name leaves the French market without a Wikipedia link.
TV_DEFINE_MUSIC_SHOP(UkuleleShop, {1, "Ukulele", "Ukulele", nullptr})
TV_DEFINE_MUSIC_SHOP(GuitarShop, {2, "Guitar", "Gitarre", "Guitare"})
TV_DEFINE_MUSIC_SHOP(BanjoShop, {3, "Banjo", "Banjo", "Banjo"})
TV_DEFINE_MUSIC_SHOP(BassShop, {4, "Bass_guitar", "E-Bass", "Guitare_basse"})
TV_DEFINE_MUSIC_SHOP(BalalaikaShop, {5, "Balalaika", "Balalaika", nullptr})
TV_DEFINE_MUSIC_SHOP(PianoShop, {6, "Piano", "Klavier", "Piano"})
TV_DEFINE_MUSIC_SHOP(MandolinShop, {7, "Mandolin", "Mandoline", "Mandoline"})
TV_DEFINE_MUSIC_SHOP(ViolinShop, {8, "Violin", "Violine", "Violon"})
// The German store has no read or see pages for the dombra.
TV_DEFINE_MUSIC_SHOP(DombraShop, {9, "Dombra", "Dombra", "Dombra"}, false)
TV_DEFINE_MUSIC_SHOP(CelloShop, {10, "Cello", "Violoncello", "Violoncelle"})

#undef TV_DEFINE_MUSIC_SHOP

} // namespace QMMusic
