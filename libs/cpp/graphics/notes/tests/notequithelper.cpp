// Runs the editor's quit flow in a process of its own, since the
// application's quit cannot be undone inside a test process.
// Environment: NOTE_UNSAVED=1 leaves the picture unsaved, otherwise it is
// saved first; NOTE_ANSWER=yes|no|escape answers the prompt.
// Prints "result=quit" when the application's loop ended through quit, or
// "result=running" when it was still running after the quit flow.
#include "TestSupport.h"
#include "graphics/notes/ImageNoteEditor.h"
#include "graphics/notes/ImageNoteWorkArea.h"
#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include <QDialog>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    QMWidgets::App::restoreDefaultMessageHandler();
    const bool unsaved = qgetenv("NOTE_UNSAVED") == "1";
    const QString answer = QString::fromLatin1(qgetenv("NOTE_ANSWER"));

    QMWidgets::ImageNoteEditor editor;
    QPixmap picture(120, 80);
    picture.fill(Qt::gray);
    editor.slotSetPixmap(picture);
    editor.show();
    QTemporaryDir folder;
    app.setLastSaveDirectory(folder.path() + "/");

    QTimer::singleShot(0, &editor, [&] {
        if (!unsaved) {
            TvTest::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
            editor.workArea()->slotSave();
            if (editor.workArea()->isChanged()) {
                std::printf("result=unsaved\n");
                QCoreApplication::exit(3);
                return;
            }
        }
        if (!answer.isEmpty()) {
            TvTest::whenModal([answer](QWidget* modal) {
                auto* box = qobject_cast<QMWidgets::MMessageBox*>(modal);
                if (!box)
                    return;
                if (answer == "yes")
                    box->slotYes();
                else if (answer == "no")
                    box->slotNo();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
        }
        editor.slotQuitClicked();
        // Reached only by a loop that quit did not end.
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    const int code = app.exec();
    std::printf("result=%s\n", code == 0 ? "quit" : code == 7 ? "running" : "other");
    std::fflush(stdout);
    return 0;
}
