#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QWidget>

class QTabWidget;

namespace QMWidgets {

// A page of the settings dialog that takes part in applying, exporting and
// importing: each page keeps its settings in one element of its own.
class SettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWidget(QWidget* parent = nullptr);

    virtual void loadSettings(const QDomNode& node) = 0;
    virtual QDomElement saveSettings(QDomDocument& document) = 0;
    virtual QString settingsTagName() = 0;

public slots:
    virtual void slotApply() {}
};

// One process-wide settings dialog: pages registered before its first show
// become its tabs; applying, exporting and importing visit them by name.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // Imports larger than this are refused unread.
    static constexpr qint64 maxImportSize = 4 * 1024 * 1024;

    explicit SettingsDialog(QWidget* parent = nullptr);

    static void registerPage(const QString& name, QWidget* page);

    // The settings of every page as the text of one document.
    static QByteArray exportDocument();
    // The file a chosen name is written to.
    static QString settingsFilePath(const QString& chosenName);
    // Writes all pages to the file for a chosen name; asks before replacing
    // a file the picker did not confirm and warns when writing fails.
    bool saveToFile(const QString& chosenName);
    // Reads a settings file into the pages; warns and changes nothing when
    // it is too large, unreadable or not well-formed.
    bool loadFromFile(const QString& path);
    // Hands each element below the root to every page that claims its tag.
    static void loadDocument(const QDomElement& root);
    // The same from the bytes of a document; false when they do not parse.
    static bool loadDocument(const QByteArray& bytes);

    QTabWidget* tabWidget() const { return m_tabs; }

public slots:
    void slotOk();
    void slotApply();
    void slotLoadSettings();
    void slotSaveSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();

    bool m_built = false;
    QTabWidget* m_tabs = nullptr;
};

} // namespace QMWidgets
