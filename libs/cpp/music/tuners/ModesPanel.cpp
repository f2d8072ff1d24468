/*
 * Extends the common tuner bar with Modes, More and Back buttons, and gives the More button a
 * drop-down menu of link entries. Links added through addLinkAction go through one signal mapper,
 * which turns the triggered action back into its URL string and hands it to slotCallUrl. Shop
 * entries instead call their own slot, which reads a URL field filled by the setters, so those
 * URLs are read only when the entry is chosen. Any empty URL opens nothing. Back only emits
 * goBack.
 */
#include "music/tuners/ModesPanel.h"

#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSignalMapper>
#include <QUrl>

namespace QMMusic {

ModesPanel::ModesPanel(QWidget* parent)
    : TunersCommonPanel(parent)
{
    setObjectName("ModesPanel");
    // The mapper is a child of the panel and is deleted with it.
    m_linkMapper = new QSignalMapper(this);
    connect(m_linkMapper, &QSignalMapper::mappedString, this, &ModesPanel::slotCallUrl);

    m_modesButton = new QPushButton(tr("Modes"));
    m_moreButton = new QPushButton(tr("More"));
    m_backButton = new QPushButton(tr("Back"));
    // The pitch, repeat and app buttons already exist here because the base constructor has run
    // first.
    for (QPushButton* button : {m_pitchButton, m_repeatButton, m_modesButton, m_moreButton, m_appButton, m_backButton})
        button->setMinimumHeight(32);
    for (QPushButton* button : {m_modesButton, m_moreButton, m_backButton})
        button->setFlat(true);
    m_modesButton->setObjectName("PanelButton");
    m_moreButton->setObjectName("PanelButton");
    m_backButton->setObjectName("BackButton");
    // Nothing in this file shows More, App or Modes again; the accessors let the owning page do
    // it.
    m_moreButton->hide();
    m_appButton->hide();
    m_modesButton->hide();

    // The menu is parented to the More button, so it lives and dies with that button.
    m_moreMenu = new QMenu(m_moreButton);
    m_moreButton->setMenu(m_moreMenu);

    // These are appended after the base row (repeat, stretch, pitch, stretch, app, stretch), so
    // they sit at its far end.
    m_layout->addWidget(m_modesButton);
    m_layout->addWidget(m_moreButton);
    m_layout->addWidget(m_backButton);

    m_backButton->hide();
    connect(m_backButton, &QPushButton::clicked, this, &ModesPanel::goBack);
}

void ModesPanel::showBackButton()
{
    m_layout->setDirection(QBoxLayout::RightToLeft);
    m_backButton->show();
}

void ModesPanel::hidePanelButtons()
{
    m_pitchButton->hide();
    m_repeatButton->hide();
    m_appButton->hide();
}

void ModesPanel::addLinkAction(const QPixmap& icon, const QString& text, const QString& url)
{
    auto* action = new QAction(QIcon(icon), text, this);
    // qOverload<> picks the argument-less map(), which looks up the mapping of the sending action.
    connect(action, &QAction::triggered, m_linkMapper, qOverload<>(&QSignalMapper::map));
    // With a QString mapping the mapper emits mappedString(url), which the constructor routes to
    // slotCallUrl.
    m_linkMapper->setMapping(action, url);
    m_moreMenu->addAction(action);
}

void ModesPanel::addAppStoreLink(const QPixmap& icon, const QString& text, const QString& name, const QString& id)
{
    // No empty check is made here; an empty link still adds an entry, which does nothing when
    // chosen because slotCallUrl ignores empty strings.
    addLinkAction(icon, text, QMWidgets::PromoMenuBar::storeAppLink(name, id));
}

void ModesPanel::addMoreSeparator()
{
    m_moreMenu->addSeparator();
}

void ModesPanel::addMoreAction(QAction* action)
{
    m_moreMenu->addAction(action);
}

void ModesPanel::addShopActions()
{
    // Shop entries connect straight to a member slot instead of the mapper, so a setter called
    // after addShopActions still changes what the entry opens.
    auto add = [this](const char* picture, const QString& text, void (ModesPanel::*slot)()) {
        QAction* action = m_moreMenu->addAction(QIcon(QPixmap(QString::fromLatin1(picture))), text);
        connect(action, &QAction::triggered, this, slot);
    };
    add(":/musthave.png", tr("Must Have"), &ModesPanel::slotMustHave);
    add(":/nicetohave.png", tr("Nice to Have"), &ModesPanel::slotNiceToHave);
    add(":/read.png", tr("Read"), &ModesPanel::slotRead);
    add(":/ohr.png", tr("Hear"), &ModesPanel::slotHear);
    add(":/eye.png", tr("See"), &ModesPanel::slotSee);
    m_moreMenu->addSeparator();
    add(":/wikipedia.png", tr("Wikipedia"), &ModesPanel::slotWikipedia);
}

// Each slot reads its field at trigger time; a field never set stays empty and opens nothing.
void ModesPanel::slotMustHave() { slotCallUrl(m_mustHaveUrl); }
void ModesPanel::slotNiceToHave() { slotCallUrl(m_niceToHaveUrl); }
void ModesPanel::slotRead() { slotCallUrl(m_readUrl); }
void ModesPanel::slotHear() { slotCallUrl(m_hearUrl); }
void ModesPanel::slotSee() { slotCallUrl(m_seeUrl); }
void ModesPanel::slotWikipedia() { slotCallUrl(m_wikipediaUrl); }

void ModesPanel::slotCallUrl(const QString& url)
{
    if (url.isEmpty())
        return;
    // TolerantMode lets QUrl correct some common mistakes in the string; the result of openUrl is
    // not checked.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

} // namespace QMMusic
