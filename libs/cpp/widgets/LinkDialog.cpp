/*
 * Asks whether to open the tutorial page; Yes builds the link, accepts and opens it, No rejects.
 * The check box mirrors the "ShowTutoralDialog" setting inverted and writes it on every toggle, so
 * the choice holds even if the dialog is then rejected.
 */
#include "widgets/LinkDialog.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace QMWidgets {

LinkDialog::LinkDialog(QWidget* parent)
    : QDialog(parent)
{
    const QString name = QCoreApplication::applicationName();
    setWindowTitle(tr("%1 Information").arg(name));
    m_rememberCheckBox = new QCheckBox;
    // A stored true, or no value at all, means show the dialog, so the box starts unchecked; a
    // stored false checks it.
    m_rememberCheckBox->setChecked(!App::settingsValue("ShowTutoralDialog", true).toBool());
    auto* yes = new QPushButton(tr("&Yes"));
    auto* no = new QPushButton(tr("&No"));
    initPushButton(yes);
    initPushButton(no);
    connect(yes, &QPushButton::clicked, this, &LinkDialog::slotGoToLink);
    connect(no, &QPushButton::clicked, this, &LinkDialog::slotReject);
    connect(m_rememberCheckBox, &QCheckBox::toggled, this, &LinkDialog::slotRememberToggled);

    auto* picture = new QLabel;
    // The heading text is drawn over a fixed-size background picture.
    picture->setStyleSheet("QLabel{background-image: url(:/pix/nemo2.jpg);}");
    picture->setFixedSize(360, 177);
    picture->setText(
        "<CENTER><H3>"
        + tr("Would you like to see what you can do<BR>with %1?<BR>(Watch the Video Introduction)").arg(name)
        + "</H3></CENTER>");

    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(1);
    checkRow->addWidget(m_rememberCheckBox);
    checkRow->addWidget(new QLabel(tr("Do not show this dialog again")));
    checkRow->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(5);
    buttonRow->addWidget(yes);
    buttonRow->addWidget(no);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(6);
    main->addWidget(picture);
    main->addLayout(buttonRow);
    main->addLayout(checkRow);
}

QString LinkDialog::tutorialUrl()
{
    // Without an App instance the language folder is empty, so the link is siteUrl() followed
    // directly by "tutorial/tutorial.htm".
    const QString folder = App::instance() ? App::instance()->languagePathPrefix() : QString();
    return App::siteUrl() + folder + "tutorial/tutorial.htm";
}

void LinkDialog::slotGoToLink()
{
    // The link is built and the dialog closed before the page is opened.
    const QString link = tutorialUrl();
    accept();
    App::openLink(link);
}

void LinkDialog::slotReject()
{
    reject();
}

void LinkDialog::slotRememberToggled(bool on)
{
    // Inverted: checking the box stores false.
    App::setSettingsValue("ShowTutoralDialog", !on);
}

} // namespace QMWidgets
