#pragma once

// main() for tests that need the suite's application object. The silent
// message handler that the object installs in the program is not installed
// here, so test diagnostics stay visible.
#include "TestSupport.h"
#include "widgets/App.h"

#define TV_TEST_MAIN_APP(TestObject)                                          \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TvTest::isolateEnvironment();                                         \
        QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");              \
        QMWidgets::App::restoreDefaultMessageHandler();                       \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }

// The same on the real sound server: see TV_SOUND_TEST_MAIN_WITH.
#define TV_SOUND_TEST_MAIN_APP(TestObject)                                    \
    TV_SOUND_TEST_MAIN_WITH(TestObject, QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor"); \
                            QMWidgets::App::restoreDefaultMessageHandler();)
