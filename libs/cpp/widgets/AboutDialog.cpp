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

QString& extraCredits()
{
    static QString credits;
    return credits;
}

// Extra credits go into the application's credits text once per run, so
// that a second About box does not repeat them.
int& creditsAlreadyAdded()
{
    static int length = 0;
    return length;
}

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
    text.replace("<!bundlepath!>", resources);
    extraCredits() += text;
}

QString AboutDialog::infoText()
{
    const QDate built = App::buildDate();
    const QString makerSite = App::siteUrl();
    const QString host = QUrl(makerSite).host();
    QString site;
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
    if (App* app = App::instance()) {
        const QString pending = extraCredits().mid(creditsAlreadyAdded());
        if (!pending.isEmpty())
            app->appendAboutText(pending);
        creditsAlreadyAdded() = extraCredits().size();
    }
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("%1 Info").arg(QCoreApplication::applicationName()));

    logoLabel_ = new QLabel;
    logoLabel_->setObjectName("LogoLabel");
    logoLabel_->setFixedSize(290, 290);
    logoLabel_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    logoLabel_->setLineWidth(5);
    logoLabel_->setAutoFillBackground(true);

    legalButton_ = new QPushButton(tr("&Legal Notices"));
    auto* ok = new QPushButton(tr("&Ok"));
    initPushButton(legalButton_);
    initPushButton(ok);
    connect(legalButton_, &QPushButton::clicked, this, &AboutDialog::slotLegalNoticesClicked);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::slotOkClicked);

    legalBrowser_ = new QTextBrowser;
    legalBrowser_->setObjectName("AboutLegalInfo");
    legalBrowser_->setReadOnly(true);
    legalBrowser_->hide();
    legalBrowser_->setOpenExternalLinks(false);
    legalBrowser_->setOpenLinks(false);
    connect(legalBrowser_, &QTextBrowser::anchorClicked, this, &AboutDialog::slotAnchorClicked);

    infoLabel_ = new QLabel;
    infoLabel_->setObjectName("AboutInfoLabel");
    infoLabel_->setStyleSheet("background: black;");
    infoLabel_->setOpenExternalLinks(true);
    infoLabel_->setText(infoText());
    infoLabel_->setFixedHeight(87);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(5);
    layout->addLayout(centred(logoLabel_));
    layout->addWidget(infoLabel_);
    layout->addWidget(legalBrowser_);
    layout->addLayout(centred(legalButton_));
    layout->addLayout(centred(ok));
    ok->setFocus(Qt::OtherFocusReason);
}

void AboutDialog::showAboutPage(bool about)
{
    const int w = width();
    const int h = height();
    infoLabel_->setVisible(about);
    logoLabel_->setVisible(about);
    legalBrowser_->setVisible(!about);
    if (about) {
        legalButton_->setText(tr("&Legal Notices"));
    } else {
        legalButton_->setText(tr("&Back"));
        const QString credits = App::instance() ? App::instance()->aboutText() : QString();
        legalBrowser_->setHtml("<BODY><CENTER>" + credits + "</CENTER></BODY>");
    }
    setFixedSize(w, h);
}

void AboutDialog::slotLegalNoticesClicked()
{
    showAboutPage(!logoLabel_->isVisible());
}

void AboutDialog::slotOkClicked()
{
    close();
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
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        legalBrowser_->setHtml(QString::fromUtf8(bytes));
        return;
    }
    QDesktopServices::openUrl(link);
}

} // namespace QMWidgets
