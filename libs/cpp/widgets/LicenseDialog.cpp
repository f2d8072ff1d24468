/*
 * Shows caller-supplied HTML in a read-only view with Agree and Disagree buttons, the title bar's
 * maximize, minimize and close buttons hidden. Agree stores true under the application-named key
 * and accepts; Disagree rejects and stores nothing, so accepted() keeps returning false, its
 * default when the key is absent.
 */
#include "widgets/LicenseDialog.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>

namespace QMWidgets {

LicenseDialog::LicenseDialog(QWidget* parent)
    : TopWidget(true, parent)
{
    hideMaximizeButton();
    hideMinimizeButton();
    hideCloseButton();
    setTitle(tr("%1 License Agreement").arg(QCoreApplication::applicationName()));
    auto* agree = new QPushButton(tr("&Agree"));
    auto* disagree = new QPushButton(tr("&Disagree"));
    initPushButton(agree);
    initPushButton(disagree);
    m_textView = new QTextEdit;
    // Fixed colours keep the licence text black on white whatever the style.
    m_textView->setStyleSheet("background:white; color:black");
    m_textView->setReadOnly(true);
    connect(agree, &QPushButton::clicked, this, &LicenseDialog::slotAccept);
    connect(disagree, &QPushButton::clicked, this, &TopWidget::reject);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addStretch();
    row->addWidget(agree);
    row->addWidget(disagree);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    body->setSpacing(6);
    body->addWidget(m_textView);
    body->addLayout(row);
    contentLayout()->addLayout(body);
}

// The application's settings prefix comes on top, as for every key.
QString LicenseDialog::settingsKey()
{
    return QCoreApplication::applicationName() + "/License";
}

void LicenseDialog::setLicenseText(const QString& html)
{
    m_textView->setHtml(html);
}

bool LicenseDialog::accepted()
{
    // Callers can check this before building the dialog and skip it once agreed.
    return App::settingsValue(settingsKey(), false).toBool();
}

void LicenseDialog::slotAccept()
{
    // Stored before accept() so the value is already written when the dialog's result is seen.
    App::setSettingsValue(settingsKey(), true);
    accept();
}

void LicenseDialog::slotDisagree() {}

} // namespace QMWidgets
