// A settings file from outside must load into the pages without reading or
// writing past any buffer, and only when it parses.
#include "widgets/SettingsDialog.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

namespace {

class AttributePage : public QMWidgets::SettingsWidget
{
    Q_OBJECT
public:
    explicit AttributePage(const QString& tag)
        : m_tag(tag)
    {
    }
    void loadSettings(const QDomNode& node) override
    {
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            values.append(attributes.item(i).toAttr().value());
    }
    QDomElement saveSettings(QDomDocument& document) override { return document.createElement(m_tag); }
    QString settingsTagName() override { return m_tag; }
    QStringList values;

private:
    QString m_tag;
};

QApplication* application = nullptr;
AttributePage* audio = nullptr;
AttributePage* view = nullptr;

} // namespace

// The pages are widgets, and the first widget makes fontconfig read its
// configuration, which it keeps until exit: not a leak of the import.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the platform's screens stay reachable from it, so
    // the leak check at exit has nothing of the toolkit's to report.
    application = new QApplication(*argc, *argv);
    audio = new AttributePage(QStringLiteral("Audio"));
    view = new AttributePage(QStringLiteral("View"));
    QMWidgets::SettingsDialog::registerPage(QStringLiteral("Audio"), audio);
    QMWidgets::SettingsDialog::registerPage(QStringLiteral("View"), view);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    audio->values.clear();
    view->values.clear();
    const bool loaded = QMWidgets::SettingsDialog::loadDocument(bytes);
    if (!loaded && (!audio->values.isEmpty() || !view->values.isEmpty()))
        std::abort();
    return 0;
}
#include "fuzz_settings_import.moc"
