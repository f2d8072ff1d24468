/*
 * Registers the chord-picture resource bundle once per process and builds the ":/" folder its
 * pictures are read from. Registration waits for the application object, which also supplies the
 * bundle's folder and the resource prefix.
 */
#include "music/chords/views/ChordArt.h"

#include "music/chords/views/ChordViewsLogging.h"
#include "widgets/App.h"

#include <QResource>

namespace QMMusic {

bool registerChordArt()
{
    static bool tried = false;
    static bool registered = false;
    // Tried is set only after an application object was found, so a call made before that returns
    // false without latching and a later call tries again.
    if (tried)
        return registered;
    QMWidgets::App* app = QMWidgets::App::instance();
    if (!app)
        return false; // tried again once the application object exists
    tried = true;
    const QString bundle = app->resourcesPath() + "chordart.rcc";
    registered = QResource::registerResource(bundle);
    if (!registered)
        qCWarning(lcChordViews) << "the chord pictures could not be registered from" << bundle;
    return registered;
}

QString chordArtFolder()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    const QString prefix = app ? app->resourcePrefix() : QString();
    return ":/" + prefix + "_resources/imgs/Chords/";
}

} // namespace QMMusic
