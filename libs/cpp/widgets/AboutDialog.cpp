// The about box and its legal notices.
#include "widgets/AboutDialog.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace QMWidgets {

namespace {

// Gathers the text of every addCredits call made during the run.
QString& extraCredits()
{
    static QString credits;
    return credits;
}

// Extra credits go into the application's credits text once per run, so
// that a second About box does not repeat them.
int& creditsAlreadyAdded()
{
    // If credits of 10 and 5 characters are added before the first dialog, that dialog appends all
    // 15 and stores 15. After a later addition of 7 characters, the next dialog appends only
    // mid(15), the last 7.
    static int length = 0;
    return length;
}

// The stretches on both sides keep the widget in the middle of its row.
QBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

void AboutDialog::addCredits(const QString& html)
{
    QString text = html;
    const QString resources = App::instance() ? App::instance()->resourcesPath() : QString();
    // Without an App, the placeholder is replaced by an empty string.
    text.replace("<!bundlepath!>", resources);
    // The credits reach the App only when an AboutDialog is next constructed.
    extraCredits() += text;
}

QString AboutDialog::infoText()
{
    const QDate built = App::buildDate();
    const QString makerSite = App::siteUrl();
    const QString host = QUrl(makerSite).host();
    QString site;
    // When external links are disabled, the host is shown as plain text with no anchor.
    if (App::instance() && App::instance()->noExternalLinks())
        site = host + "<BR>";
    else
        site = QString("<A HREF=\"%1\">%2</A><BR>").arg(makerSite, host);
    return "<BODY BGCOLOR=#000000><FONT COLOR=#00A0E0 SIZE=2><CENTER>"
        + tr("%1 v%2 Build: %3")
              .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                   built.toString("dd.MM.yyyy"))
        + "<BR>Copyright \u00A9 " + (built.isValid() ? QString::number(built.year()) : QString()) + " Tobrine<BR>"
        + site + "<IMG SRC=\":/pix/dodiduvoriv.png\"></CENTER>";
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AboutDialog");
    // Without an App, nothing is appended and the counter does not move, so a later dialog that
    // does have an App still appends these credits.
    if (App* app = App::instance()) {
        const QString pending = extraCredits().mid(creditsAlreadyAdded());
        if (!pending.isEmpty())
            app->appendAboutText(pending);
        creditsAlreadyAdded() = extraCredits().size();
    }
    // CustomizeWindowHint turns off the default decorations, so only the title and the system menu
    // are shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("%1 Info").arg(QCoreApplication::applicationName()));

    m_logoLabel = new QLabel;
    m_logoLabel->setObjectName("LogoLabel");
    m_logoLabel->setFixedSize(290, 290);
    m_logoLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_logoLabel->setLineWidth(5);
    m_logoLabel->setAutoFillBackground(true);

    m_legalButton = new QPushButton(tr("&Legal Notices"));
    auto* ok = new QPushButton(tr("&Ok"));
    initPushButton(m_legalButton);
    initPushButton(ok);
    connect(m_legalButton, &QPushButton::clicked, this, &AboutDialog::slotLegalNoticesClicked);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::slotOkClicked);

    m_legalBrowser = new QTextBrowser;
    m_legalBrowser->setObjectName("AboutLegalInfo");
    m_legalBrowser->setReadOnly(true);
    m_legalBrowser->hide();
    // The browser opens no links itself. Each click goes to slotAnchorClicked, which decides what
    // to do.
    m_legalBrowser->setOpenExternalLinks(false);
    m_legalBrowser->setOpenLinks(false);
    connect(m_legalBrowser, &QTextBrowser::anchorClicked, this, &AboutDialog::slotAnchorClicked);

    m_infoLabel = new QLabel;
    m_infoLabel->setObjectName("AboutInfoLabel");
    m_infoLabel->setStyleSheet("background: black;");
    m_infoLabel->setOpenExternalLinks(true);
    m_infoLabel->setText(infoText());
    m_infoLabel->setFixedHeight(87);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(5);
    layout->addLayout(centred(m_logoLabel));
    layout->addWidget(m_infoLabel);
    layout->addWidget(m_legalBrowser);
    layout->addLayout(centred(m_legalButton));
    layout->addLayout(centred(ok));
    ok->setFocus(Qt::OtherFocusReason);
}

void AboutDialog::showAboutPage(bool about)
{
    const int w = width();
    // The size is taken before the widgets are switched and then fixed again, so moving between
    // the two pages does not resize the dialog.
    const int h = height();
    m_infoLabel->setVisible(about);
    m_logoLabel->setVisible(about);
    m_legalBrowser->setVisible(!about);
    if (about) {
        m_legalButton->setText(tr("&Legal Notices"));
    } else {
        m_legalButton->setText(tr("&Back"));
        const QString credits = App::instance() ? App::instance()->aboutText() : QString();
        // The credits are read from the App each time the legal page is shown, so text appended
        // since the last showing appears.
        m_legalBrowser->setHtml("<BODY><CENTER>" + credits + "</CENTER></BODY>");
    }
    setFixedSize(w, h);
}

void AboutDialog::slotLegalNoticesClicked()
{
    // A visible logo means the about page is up, so the click switches to the legal page, and
    // otherwise back.
    showAboutPage(!m_logoLabel->isVisible());
}

void AboutDialog::slotOkClicked()
{
    close();
    // Resetting after closing makes the dialog open on the about page the next time.
    showAboutPage(true);
}

void AboutDialog::slotAnchorClicked(const QUrl& link)
{
    if (link.toLocalFile().contains(".LGPL")) {
        // Whichever LGPL file the link names, the one in the resources
        // folder is shown.
        QFile file((App::instance() ? App::instance()->resourcesPath() : QString()) + "LICENSE.LGPL");
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray bytes = file.readAll();
        // The file's bytes are cut at the first zero byte before they are decoded as UTF-8.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        m_legalBrowser->setHtml(QString::fromUtf8(bytes));
        return;
    }
    // Any other link goes to the desktop's handler for its scheme.
    QDesktopServices::openUrl(link);
}

} // namespace QMWidgets
