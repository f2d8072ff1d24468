// Seeded mutation loop over settings imports: mutated files must load
// without touching memory they do not own (the sanitizer build checks that);
// a file that does not parse reaches no page, and one that does gives each
// page exactly the elements that carry its tag.
#include "FakeSettingsPage.h"
#include "Mutation.h"
#include "TestSupport.h"
#include "widgets/SettingsDialog.h"

#include <QRandomGenerator>

using QMWidgets::SettingsDialog;

class TestSettingsImportMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFiles();
};

namespace {
// Markup characters, the pages' tag letters and bytes outside ASCII; copied
// slices duplicate tags and attributes.
const Mutation::Mutator<QByteArray> mutate = Mutation::Mutator<QByteArray>(5)
                                                 .pool("<>/=\"' &;!-?[]AVaudioSettings\x01\x80\xff")
                                                 .replace()
                                                 .insert()
                                                 .remove()
                                                 .copySlice(16);

int elementsTagged(const QDomElement& root, const QString& tag)
{
    int count = 0;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        count += e.tagName() == tag;
    return count;
}
} // namespace

void TestSettingsImportMutation::mutatedFiles()
{
    QStringList log;
    FakeSettingsPage audio("Audio", &log);
    FakeSettingsPage view("View", &log);
    SettingsDialog::registerPage("Audio", &audio);
    SettingsDialog::registerPage("View", &view);

    const QList<QByteArray> seeds = {
        "<Settings>\n <Audio value=\"80\"/>\n <View value=\"dark\"/>\n</Settings>\n",
        "<?xml version=\"1.0\"?><Settings><Audio value=\"a&amp;b\"><x/></Audio><Audio/></Settings>",
        "<!DOCTYPE S [<!ENTITY e \"zz\">]><Settings><View value=\"&e;\"/><!-- note --><![CDATA[x]]></Settings>",
        "<Settings/>",
    };
    QRandomGenerator rng(0x5E771005u);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        audio.loads.clear();
        view.loads.clear();
        const bool loaded = SettingsDialog::loadDocument(bytes);
        QDomDocument document;
        QCOMPARE(loaded, document.setContent(bytes));
        const QDomElement root = document.documentElement();
        QCOMPARE(audio.loads.size(), loaded ? elementsTagged(root, "Audio") : 0);
        QCOMPARE(view.loads.size(), loaded ? elementsTagged(root, "View") : 0);
    }
}

TV_TEST_MAIN(TestSettingsImportMutation)
#include "tst_settings_import_mutation.moc"
