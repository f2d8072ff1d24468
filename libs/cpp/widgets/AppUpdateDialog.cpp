/*
 * A notice about a newer build: the caller fills in the text, shown as rich text, and the picture
 * before showing it. Yes opens the update page from WebServices and No only closes; both end in
 * reject, so the result code does not tell them apart. The check box writes the "checkupdates"
 * setting on every toggle, and the static pair reads and writes that same setting for the start-up
 * check.
 */
#include "widgets/AppUpdateDialog.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"
#include "widgets/WebServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AppUpdateDialog::AppUpdateDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("UpdateDialog");
    setWindowTitle(tr("%1 Updates Notification").arg(QCoreApplication::applicationName()));

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setAlignment(Qt::AlignHCenter);
    m_textLabel = new QLabel(this);
    m_textLabel->setTextFormat(Qt::RichText);
    m_checkBox = new QCheckBox(tr("Check for updates on start"), this);
    // Connected before the initial state is set, so setChecked at the end writes the stored value
    // back when it differs from the unchecked default.
    connect(m_checkBox, &QCheckBox::toggled, this, &AppUpdateDialog::slotSetChecked);

    auto* yes = new QPushButton(tr("Yes"), this);
    auto* no = new QPushButton(tr("No"), this);
    QMWidgets::initPushButton(yes);
    QMWidgets::initPushButton(no);
    connect(yes, &QPushButton::clicked, this, &AppUpdateDialog::slotUpdate);
    connect(no, &QPushButton::clicked, this, &AppUpdateDialog::slotCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_pictureLabel);
    layout->addWidget(m_textLabel);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(3);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(2, 2, 2, 2);
    checkRow->setSpacing(1);
    checkRow->addWidget(m_checkBox);
    checkRow->addStretch(1);
    layout->addLayout(checkRow);

    m_checkBox->setChecked(checkUpdatesOnStart());
}

void AppUpdateDialog::setText(const QString& text)
{
    m_textLabel->setText(text);
}

void AppUpdateDialog::setPicture(const QPixmap& picture)
{
    m_pictureLabel->setPixmap(picture);
}

bool AppUpdateDialog::checkUpdatesOnStart()
{
    // A missing setting counts as on.
    return QMWidgets::App::settingsValue("checkupdates", true).toBool();
}

void AppUpdateDialog::setCheckUpdatesOnStart(bool check)
{
    QMWidgets::App::setSettingsValue("checkupdates", check);
}

void AppUpdateDialog::slotUpdate()
{
    QDesktopServices::openUrl(QMWidgets::WebServices::updatePageUrl());
    reject();
}

void AppUpdateDialog::slotCancel()
{
    reject();
}

void AppUpdateDialog::slotSetChecked(bool checked)
{
    setCheckUpdatesOnStart(checked);
}
