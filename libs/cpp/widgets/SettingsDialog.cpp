/*
 * Gathers settings pages into one dialog and lets the user apply them, save them to a file or load
 * them from one. Pages go into a process-wide registry through registerPage, which may run before
 * any dialog exists. A dialog turns the registered pages into tabs on its first show. Apply,
 * export and import walk the registry and reach only pages that are SettingsWidgets and still
 * alive. Export writes one XML document with one element per page; import parses a file of at most
 * maxImportSize bytes and gives each top-level element to the pages whose tag matches.
 */
#include "widgets/SettingsDialog.h"

#include "widgets/App.h"
#include "widgets/FileDialog.h"
#include "widgets/KitHelpers.h"
#include "widgets/MessageBox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVector>

namespace QMWidgets {

namespace {

// settingsFilePath appends this to a chosen name that lacks it.
const QString settingsExtension = QStringLiteral(".qxsettings");

// The registry does not own the pages: a dialog that showed them deletes
// them with its tabs, after which the guarded pointers read null.
QMap<QString, QPointer<QWidget>>& pageMap()
{
    // A function-local static is built on first use, so registering from anywhere, even during
    // static initialisation, finds the map ready.
    static QMap<QString, QPointer<QWidget>> map;
    return map;
}

QVector<QString>& nameList()
{
    // Keeps the registration order and every repeat: a name registered twice is listed twice here,
    // while pageMap keeps only the later page.
    static QVector<QString> names;
    return names;
}

// The settings pages in name order, skipping destroyed and plain pages.
QList<SettingsWidget*> settingsPages()
{
    QList<SettingsWidget*> pages;
    for (const QPointer<QWidget>& page : pageMap()) {
        // qobject_cast of a null pointer gives null, so destroyed pages drop out the same way as
        // plain QWidgets.
        if (auto* settings = qobject_cast<SettingsWidget*>(page.data()))
            pages.append(settings);
    }
    return pages;
}

} // namespace

SettingsWidget::SettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));
}

void SettingsDialog::registerPage(const QString& name, QWidget* page)
{
    // insert replaces an earlier page of the same name.
    pageMap().insert(name, page);
    nameList().append(name);
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    // Building on first show lets pages registered after the constructor still become tabs;
    // m_built stops a second show from adding them again.
    if (!m_built) {
        buildPages();
        m_built = true;
    }
    QDialog::showEvent(event);
}

void SettingsDialog::buildPages()
{
    m_tabs = new QTabWidget;
    for (const QString& name : nameList()) {
        // value() reads null for a destroyed page, which is skipped; tabs follow registration
        // order, while apply, export and import follow name order.
        if (QWidget* page = pageMap().value(name))
            m_tabs->addTab(page, name);
    }

    auto* ok = new QPushButton(tr("&Ok"));
    auto* apply = new QPushButton(tr("&Apply"));
    auto* cancel = new QPushButton(tr("&Cancel"));
    auto* save = new QPushButton;
    auto* load = new QPushButton;
    // Save and load have no caption, only an object name and a tooltip.
    setObjectNameAndToolTip(save, QStringLiteral("StorageBrowserSS"), tr("Save the Settings"));
    setObjectNameAndToolTip(load, QStringLiteral("StorageBrowserLS"), tr("Load the Settings"));
    setFlatSquareButton(save);
    setFlatSquareButton(load);
    initPushButton(ok);
    initPushButton(apply);
    initPushButton(cancel);

    connect(save, &QPushButton::clicked, this, &SettingsDialog::slotSaveSettings);
    connect(load, &QPushButton::clicked, this, &SettingsDialog::slotLoadSettings);
    connect(apply, &QPushButton::clicked, this, &SettingsDialog::slotApply);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::slotOk);
    // Cancel closes without applying, so the pages keep what slotApply last gave them.
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(save);
    top->addWidget(load);
    top->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(2);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(apply);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(m_tabs);
    layout->addLayout(bottom);
}

void SettingsDialog::slotApply()
{
    for (SettingsWidget* page : settingsPages())
        page->slotApply();
}

void SettingsDialog::slotOk()
{
    // Applying comes first, so pages take their values before the dialog closes.
    slotApply();
    accept();
}

QByteArray SettingsDialog::exportDocument()
{
    QDomDocument document(QString{});
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    // Each page adds the element it builds, in name order.
    for (SettingsWidget* page : settingsPages())
        root.appendChild(page->saveSettings(document));
    // The argument is the indent per nesting level, here one space.
    return document.toString(1).toUtf8();
}

QString SettingsDialog::settingsFilePath(const QString& chosenName)
{
    // "Foo" becomes "Foo.qxsettings" and "Foo.qxsettings" stays as it is; the test is
    // case-sensitive, so "Foo.QXSETTINGS" becomes "Foo.QXSETTINGS.qxsettings".
    return chosenName.endsWith(settingsExtension) ? chosenName : chosenName + settingsExtension;
}

void SettingsDialog::slotSaveSettings()
{
    App* app = App::instance();
    const QString start = (app ? app->lastSaveDirectory() : QString()) + QStringLiteral("/Settings.qxsettings");
    const QString chosen = FileDialog::getSaveFileName(this, tr("Save Settings"), start,
                                                       QStringLiteral("*.qxsettings"), nullptr, {});
    // An empty name means the picker was cancelled, and nothing is written.
    if (chosen.isEmpty())
        return;
    saveToFile(chosen);
    // The path is remembered even when saveToFile declined or failed, since its result is not
    // checked.
    if (app)
        app->setLastSaveDirectory(chosen);
}

bool SettingsDialog::saveToFile(const QString& chosenName)
{
    const QString path = settingsFilePath(chosenName);
    // The picker confirmed only the name as typed, not the one with the
    // extension added.
    if (path != chosenName && QFileInfo::exists(path)) {
        const int answer = MMessageBox::question(
            this, tr("Save Settings"),
            tr("%1 already exists.<br>Do you want to replace it?").arg(path.toHtmlEscaped()),
            QMessageBox::Yes | QMessageBox::No);
        // Any answer but Yes, including closing the box, stops before anything is written.
        if (answer != QMessageBox::Yes)
            return false;
    }
    const QByteArray text = exportDocument();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file whole.
    QSaveFile file(path);
    // A short write skips commit, and the uncommitted QSaveFile is discarded when it goes out of
    // scope.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    MMessageBox::warning(this, tr("Save Settings"),
                         tr("The settings could not be saved to %1.").arg(path.toHtmlEscaped()), QMessageBox::Ok);
    return false;
}

void SettingsDialog::slotLoadSettings()
{
    App* app = App::instance();
    const QString chosen = FileDialog::getOpenFileName(this, tr("Load Settings"),
                                                       app ? app->lastOpenDirectory() : QString(),
                                                       QStringLiteral("*.qxsettings"), nullptr, {});
    if (chosen.isEmpty())
        return;
    loadFromFile(chosen);
    // As with saving, the path is remembered whether or not loading worked.
    if (app)
        app->setLastOpenDirectory(chosen);
}

bool SettingsDialog::loadFromFile(const QString& path)
{
    QFile file(path);
    bool loaded = false;
    // The size is checked before reading, and the read takes at most one byte more than the limit,
    // so a file that grew after the check still fails the second test.
    if (file.open(QIODevice::ReadOnly) && file.size() <= maxImportSize) {
        const QByteArray bytes = file.read(maxImportSize + 1);
        loaded = bytes.size() <= maxImportSize && loadDocument(bytes);
    }
    if (!loaded) {
        MMessageBox::warning(this, tr("Load Settings"),
                             tr("The settings could not be loaded from %1.").arg(path.toHtmlEscaped()),
                             QMessageBox::Ok);
    }
    return loaded;
}

bool SettingsDialog::loadDocument(const QByteArray& bytes)
{
    // Checked again for callers that pass bytes straight in.
    if (bytes.size() > maxImportSize)
        return false;
    QDomDocument document;
    // Bytes that are not well-formed XML leave every page unchanged.
    if (!document.setContent(bytes))
        return false;
    // The root's own tag is not checked; only its children matter.
    loadDocument(document.documentElement());
    return true;
}

void SettingsDialog::loadDocument(const QDomElement& root)
{
    // Only direct children are visited, and text or comment nodes between them are skipped.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString tag = child.toElement().tagName();
        // Every page with a matching tag gets the element, so pages that share a tag all load it,
        // and an element that no page claims is ignored.
        for (SettingsWidget* page : settingsPages()) {
            if (page->settingsTagName() == tag)
                page->loadSettings(child);
        }
    }
}

} // namespace QMWidgets
