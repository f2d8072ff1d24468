#pragma once

// main() for tests that need the program's own application object (whose
// store links are the web links). Diagnostics stay visible.
#include "TempovisorMain.h"
#include "TestSupport.h"

#define TV_TEST_MAIN_TEMPOVISOR(TestObject)                                   \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TvTest::isolateEnvironment();                                         \
        TempovisorApp app(argc, argv);                                        \
        QMWidgets::App::restoreDefaultMessageHandler();                       \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }
