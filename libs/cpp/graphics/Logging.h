#pragma once

#include <QLoggingCategory>

// Diagnostics of the image library.
Q_DECLARE_LOGGING_CATEGORY(lcGraphics)
