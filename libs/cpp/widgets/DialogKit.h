#pragma once

#include "widgets/App.h"

#include <QBoxLayout>

namespace QMWidgets {

// The box of a dialog's button row: stacked on a small screen, side by
// side otherwise.
inline QBoxLayout* newButtonBox()
{
    if (App::isSmallScreen())
        return new QVBoxLayout;
    return new QHBoxLayout;
}

} // namespace QMWidgets
