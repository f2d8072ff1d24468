#pragma once

// Turns SIGTERM and SIGINT into a quit of the event loop, so that a session
// manager or a script closing the program gets the same orderly shutdown as
// the window's close button, except that nothing is asked on the way out.
void quitOnTerminationSignals();
