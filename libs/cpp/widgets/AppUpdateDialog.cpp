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

    pictureLabel_ = new QLabel(this);
    pictureLabel_->setAlignment(Qt::AlignHCenter);
    textLabel_ = new QLabel(this);
    textLabel_->setTextFormat(Qt::RichText);
    checkBox_ = new QCheckBox(tr("Check for updates on start"), this);
    connect(checkBox_, SIGNAL(toggled(bool)), this, SLOT(slotSetChecked(bool)));

    auto* yes = new QPushButton(tr("Yes"), this);
    auto* no = new QPushButton(tr("No"), this);
    QMWidgets::initPushButton(yes);
    QMWidgets::initPushButton(no);
    connect(yes, SIGNAL(clicked()), this, SLOT(slotUpdate()));
    connect(no, SIGNAL(clicked()), this, SLOT(slotCancel()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(pictureLabel_);
    layout->addWidget(textLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(3);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(2, 2, 2, 2);
    checkRow->setSpacing(1);
    checkRow->addWidget(checkBox_);
    checkRow->addStretch(1);
    layout->addLayout(checkRow);

    checkBox_->setChecked(checkUpdatesOnStart());
}

void AppUpdateDialog::setText(const QString& text)
{
    textLabel_->setText(text);
}

void AppUpdateDialog::setPicture(const QPixmap& picture)
{
    pictureLabel_->setPixmap(picture);
}

bool AppUpdateDialog::checkUpdatesOnStart()
{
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
