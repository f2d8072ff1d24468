#pragma once

#include "widgets/App.h"

#include <QString>

// The program's own application object: the one that the start-up creates.
// Its store links are the web links themselves, since this edition is sold
// outside the platform store.
class TempovisorApp : public QMWidgets::App
{
    Q_OBJECT
public:
    TempovisorApp(int& argc, char** argv);

    QString storeUrl(const QString& link) override { return link; }
};

// The whole life of the program: builds the application object and the
// main page, runs the event loop and returns its result.
int tempovisorMain(int argc, char** argv);

// The application style sheet for the current screen, and for a screen of
// the given kind.
QString appStyleSheet();
QString appStyleSheet(bool smallScreen);

// The style-sheet template before its placeholders are replaced.
QString appStyleSheetTemplate();
// The screen's short side divided by a whole number.
int screenShortSidePart(int divisor);
