<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppUpdateDialog</name>
    <message>
        <source>%1 Updates Notification</source>
        <translation>%1 – Aktualisierungshinweis</translation>
    </message>
    <message>
        <source>Check for updates on start</source>
        <translation>Beim Start nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ChordsSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Rechtshänder</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Drag And Drop:</source>
        <translation>Ziehen und Ablegen:</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Kein Ton?</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::MediaSearchDialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;Searching for the media files.&lt;br&gt;Please, wait...&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Mediendateien werden gesucht.&lt;br&gt;Bitte warten...&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;H3&gt;Video Files: %1&lt;BR&gt;Audio Files: %2&lt;BR&gt;Image Files: %3&lt;BR&gt;Text Files: %4&lt;BR&gt;Other Files: %5&lt;BR&gt;&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Videodateien: %1&lt;BR&gt;Audiodateien: %2&lt;BR&gt;Bilddateien: %3&lt;BR&gt;Textdateien: %4&lt;BR&gt;Andere Dateien: %5&lt;BR&gt;&lt;/H3&gt;</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::MidiFile</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Akustischer Flügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Heller akustischer Flügel</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>E-Piano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>E-Piano 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Zugriegelorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustikgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustikgitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (mute)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarrenflageolett</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustischer Bass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synthesizer-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synthesizer-Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Bratsche</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo-Streicher</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synthesizer-Streicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synthesizer-Streicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor (Aah)</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme (Ooh)</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synthesizer-Stimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synthesizer-Blech 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synthesizer-Blech 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxofon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxofon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxofon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxofon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Flaschenblasen</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (Dampforgel)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (Bass und Lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (Regen)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (Filmmusik)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (Helligkeit)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (Echos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (Science-Fiction)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bag pipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodische Tomtom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synthesizer-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärtsbecken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::PlayListModel</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>QMMusic::BalalaikaTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BanjoTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BaseHarmolithMainPage</name>
    <message>
        <source> chord (</source>
        <translation> Akkord (</translation>
    </message>
    <message>
        <source> chords (</source>
        <translation> Akkorde (</translation>
    </message>
    <message>
        <source> position)</source>
        <translation> Lage)</translation>
    </message>
</context>
<context>
    <name>QMMusic::BaseMainPage</name>
    <message>
        <source>Must Have</source>
        <translation>Unverzichtbar</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Schön zu haben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Hören</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipedia</translation>
    </message>
</context>
<context>
    <name>QMMusic::BassGuitarTuner</name>
    <message>
        <source>5 Strings</source>
        <translation>5 Saiten</translation>
    </message>
    <message>
        <source>4 Strings</source>
        <translation>4 Saiten</translation>
    </message>
</context>
<context>
    <name>QMMusic::BassTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BoardBase</name>
    <message>
        <source>Find Note</source>
        <translation>Note finden</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>QMMusic::ChordBaseView</name>
    <message>
        <source>Drag&amp;Drop this picture to any editor</source>
        <translation>Ziehen Sie dieses Bild in einen beliebigen Editor</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
</context>
<context>
    <name>QMMusic::FavoritesDeleteDlg</name>
    <message>
        <source>Delete the chords</source>
        <translation>Akkorde löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>QMMusic::GuitarBoard</name>
    <message>
        <source>Find Note</source>
        <translation>Note finden</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>QMMusic::GuitarTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte zuerst auf Stopp klicken, bevor eine neue Aktion beginnt.</translation>
    </message>
</context>
<context>
    <name>QMMusic::HarmolithInversions</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source>III</source>
        <translation>III</translation>
    </message>
    <message>
        <source>IV</source>
        <translation>IV</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>VI</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Inversion: &lt;/H2&gt;</source>
        <translation>&lt;H2&gt;Umkehrung: &lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::HarmolithSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Rechtshänder</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Drag And Drop:</source>
        <translation>Ziehen und Ablegen:</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Kein Ton?</translation>
    </message>
</context>
<context>
    <name>QMMusic::MandolinTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::MetronomeControls</name>
    <message>
        <source>Visible Tick</source>
        <translation>Sichtbarer Schlag</translation>
    </message>
    <message>
        <source>Audiable Tick</source>
        <translation>Hörbarer Schlag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Largo</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Adagio</source>
        <translation>Adagio</translation>
    </message>
    <message>
        <source>Andante</source>
        <translation>Andante</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Moderato</translation>
    </message>
    <message>
        <source>Allegro</source>
        <translation>Allegro</translation>
    </message>
    <message>
        <source>Presto</source>
        <translation>Presto</translation>
    </message>
    <message>
        <source>38-56</source>
        <translation>38-56</translation>
    </message>
    <message>
        <source>57-70</source>
        <translation>57-70</translation>
    </message>
    <message>
        <source>71-96</source>
        <translation>71-96</translation>
    </message>
    <message>
        <source>97-108</source>
        <translation>97-108</translation>
    </message>
    <message>
        <source>109-168</source>
        <translation>109-168</translation>
    </message>
    <message>
        <source>169-208</source>
        <translation>169-208</translation>
    </message>
</context>
<context>
    <name>QMMusic::MetronomeSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Kein Ton?</translation>
    </message>
</context>
<context>
    <name>QMMusic::ModesPanel</name>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Must Have</source>
        <translation>Unverzichtbar</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Schön zu haben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Hören</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Wikipedia</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesLernReportDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;No report data is available&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Keine Auswertung vorhanden&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesLernStatistic</name>
    <message>
        <source>Full Report</source>
        <translation>Vollständige Auswertung</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesTrainerWidget</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesWidget</name>
    <message>
        <source>do</source>
        <translation>do</translation>
    </message>
    <message>
        <source>re</source>
        <translation>re</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>fa</source>
        <translation>fa</translation>
    </message>
    <message>
        <source>sol</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>la</source>
        <translation>la</translation>
    </message>
    <message>
        <source>si</source>
        <translation>si</translation>
    </message>
</context>
<context>
    <name>QMMusic::PianoCompassItem</name>
    <message>
        <source>Drag&amp;Drop this picture to any editor</source>
        <translation>Ziehen Sie dieses Bild in einen beliebigen Editor</translation>
    </message>
</context>
<context>
    <name>QMMusic::StringsRangeWidget</name>
    <message>
        <source>Strings:</source>
        <translation>Saiten:</translation>
    </message>
</context>
<context>
    <name>QMMusic::TonespySettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Rechtshänder</translation>
    </message>
    <message>
        <source>Guitar:</source>
        <translation>Gitarre:</translation>
    </message>
    <message>
        <source>Bass Guitar:</source>
        <translation>Bassgitarre:</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Vocal Tenor Clef</source>
        <translation>Oktavierter Violinschlüssel</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Octave Down Bass Clef</source>
        <translation>Oktavierter Bassschlüssel</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Kein Ton?</translation>
    </message>
</context>
<context>
    <name>QMMusic::Transposer</name>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Add chord</source>
        <translation>Akkord hinzufügen</translation>
    </message>
    <message>
        <source>Remove selected chord</source>
        <translation>Gewählten Akkord entfernen</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Save Favorite</source>
        <translation>Favorit speichern</translation>
    </message>
    <message>
        <source>Favorite&apos;s Name:</source>
        <translation>Name des Favoriten:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can not create the favorite without name</source>
        <translation>Ein Favorit ohne Namen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Remove the favorite:
 &quot;%1&quot;?</source>
        <translation>Den Favoriten entfernen:
 „%1“?</translation>
    </message>
</context>
<context>
    <name>QMMusic::TunersCommonPanel</name>
    <message>
        <source>Pitch</source>
        <translation>Stimmton</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>A4:415Hz (Baroque)</source>
        <translation>A4:415Hz (Barock)</translation>
    </message>
    <message>
        <source>A4:430Hz (Scientific)</source>
        <translation>A4:430Hz (Wissenschaftlich)</translation>
    </message>
    <message>
        <source>A4:435Hz (France1859)</source>
        <translation>A4:435Hz (Frankreich 1859)</translation>
    </message>
    <message>
        <source>A4:439Hz (New Philharmonic)</source>
        <translation>A4:439Hz (Neue Philharmonie)</translation>
    </message>
    <message>
        <source>A4:440Hz (Concert)</source>
        <translation>A4:440Hz (Konzert)</translation>
    </message>
    <message>
        <source>A4:442Hz (Boston Symphony Orchestra)</source>
        <translation>A4:442Hz (Boston Symphony Orchestra)</translation>
    </message>
    <message>
        <source>A4:443Hz (New Berliner Philharmonic)</source>
        <translation>A4:443Hz (Neue Berliner Philharmonie)</translation>
    </message>
    <message>
        <source>A4:444Hz (Moscow Theater)</source>
        <translation>A4:444Hz (Moskauer Theater)</translation>
    </message>
    <message>
        <source>A4:445Hz (Old Berliner Philharmonic)</source>
        <translation>A4:445Hz (Alte Berliner Philharmonie)</translation>
    </message>
    <message>
        <source>A4:452Hz (Old Philharmonic)</source>
        <translation>A4:452Hz (Alte Philharmonie)</translation>
    </message>
    <message>
        <source>A4:460Hz (Renaissance)</source>
        <translation>A4:460Hz (Renaissance)</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Support-Seite</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QMMusic::TunersExplorer</name>
    <message>
        <source>&lt;center&gt;Violin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Violine&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Viola&lt;/center&gt;</source>
        <translation>&lt;center&gt;Bratsche&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Cello&lt;/center&gt;</source>
        <translation>&lt;center&gt;Cello&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Double Bass&lt;/center&gt;</source>
        <translation>&lt;center&gt;Kontrabass&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Guitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;Gitarre&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;BassGuitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;E-Bass&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Ukulele&lt;/center&gt;</source>
        <translation>&lt;center&gt;Ukulele&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Banjo&lt;/center&gt;</source>
        <translation>&lt;center&gt;Banjo&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Mandolin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Mandoline&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Balalaika&lt;/center&gt;</source>
        <translation>&lt;center&gt;Balalaika&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Dombra&lt;/center&gt;</source>
        <translation>&lt;center&gt;Dombra&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::UkuleleTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::ViolaTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMMusic::ViolinTonespy</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Bitte klicke auf Stopp, bevor du etwas Neues beginnst.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AboutDialog</name>
    <message>
        <source>%1 Info</source>
        <translation>%1 – Info</translation>
    </message>
    <message>
        <source>%1 v%2 Build: %3</source>
        <translation>%1 v%2 Build: %3</translation>
    </message>
    <message>
        <source>&amp;Legal Notices</source>
        <translation>&amp;Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>QMWidgets::App</name>
    <message>
        <source>&lt;H3&gt;This Application Uses:&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Diese Anwendung verwendet:&lt;/H3&gt;</translation>
    </message>
    <message>
        <source>Check out the cool %1 app!</source>
        <translation>Sieh dir die coole App %1 an!</translation>
    </message>
    <message>
        <source>Qt %1 Toolkit&lt;BR&gt;under LGPLv3 &lt;A HREF=&quot;%2&quot;&gt;(more)&lt;/A&gt;&lt;BR&gt;the Qt source code is available on&lt;br&gt;&lt;A HREF=&quot;%3&quot;&gt;%3&lt;/A&gt;&lt;BR&gt;</source>
        <translation>Qt %1 Toolkit&lt;BR&gt;unter LGPLv3 &lt;A HREF=&quot;%2&quot;&gt;(mehr)&lt;/A&gt;&lt;BR&gt;den Quellcode von Qt gibt es unter&lt;br&gt;&lt;A HREF=&quot;%3&quot;&gt;%3&lt;/A&gt;&lt;BR&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AppMenu</name>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Folge uns</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Support-Seite</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ComboProgress</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CommunityButton</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CssEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;SetInfo</source>
        <translation>&amp;Info setzen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>S&amp;ave As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>CSS Style Editor</source>
        <translation>CSS-Stileditor</translation>
    </message>
</context>
<context>
    <name>QMWidgets::DirView</name>
    <message>
        <source>Dir View</source>
        <translation>Ordneransicht</translation>
    </message>
</context>
<context>
    <name>QMWidgets::DropWidget</name>
    <message>
        <source>&lt;H1&gt;Drop the photos here&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;Fotos hier ablegen&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Click to open the photos</source>
        <translation>Klicken, um Fotos zu öffnen</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::EmailEdit</name>
    <message>
        <source>Send an ecard</source>
        <translation>Eine E-Card senden</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Eine E-Mail senden</translation>
    </message>
</context>
<context>
    <name>QMWidgets::HelpDialog</name>
    <message>
        <source>%1 Introduction</source>
        <translation>%1 – Einführung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Always skip intro</source>
        <translation>Einführung &amp;immer überspringen</translation>
    </message>
    <message>
        <source>&amp;Watch videos</source>
        <translation>&amp;Videos ansehen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageArea</name>
    <message>
        <source>&lt;H1&gt;Fit to Window&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;An Fenster anpassen&lt;/H1&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteEditor</name>
    <message>
        <source>Drag&amp;Drop this into Skype, Mail, GoogleDrive-Folder etc.</source>
        <translation>Hierher ziehen und in Skype, Mail, einen GoogleDrive-Ordner usw. ablegen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>MoreApps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Filled Oval</source>
        <translation>Gefülltes Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
After creation of the new screen shot these changes will be lost.
Continue?</source>
        <translation>Die Änderungen am aktuellen Bild sind nicht gespeichert.
Nach dem neuen Bildschirmfoto sind diese Änderungen verloren.
Fortfahren?</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
Quit anyway?</source>
        <translation>Die Änderungen am aktuellen Bild sind nicht gespeichert.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Do you want to save the current changes to the file?</source>
        <translation>Möchten Sie die aktuellen Änderungen in der Datei speichern?</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteWorkArea</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageViewer</name>
    <message>
        <source>Fit To Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual Pixels</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Open with Preview</source>
        <translation>In Vorschau öffnen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinDialog</name>
    <message>
        <source>Join us</source>
        <translation>Folgen Sie uns</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinReminderDialog</name>
    <message>
        <source>Join Us</source>
        <translation>Folgen Sie uns</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinWidget</name>
    <message>
        <source>&lt;%1&gt;Follow us and stay informed&lt;br&gt;about our&lt;/%1&gt;&lt;%2&gt;   1. Important News&lt;br&gt;   2. New APPs&lt;br&gt;   3. APP Updates&lt;br&gt;   and more...&lt;/%2&gt;</source>
        <translation>&lt;%1&gt;Folgen Sie uns und bleiben Sie informiert&lt;br&gt;über unsere&lt;/%1&gt;&lt;%2&gt;   1. wichtigen Neuigkeiten&lt;br&gt;   2. neuen Apps&lt;br&gt;   3. App-Updates&lt;br&gt;   und mehr...&lt;/%2&gt;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;H3&gt;&quot;Like&quot; Tobrine on Facebook to join us!&lt;br&gt;Thank you!&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Geben Sie Tobrine auf Facebook ein „Gefällt mir“, um uns zu folgen!&lt;br&gt;Vielen Dank!&lt;/H3&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LicenseDialog</name>
    <message>
        <source>%1 License Agreement</source>
        <translation>%1 – Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;Agree</source>
        <translation>&amp;Zustimmen</translation>
    </message>
    <message>
        <source>&amp;Disagree</source>
        <translation>&amp;Ablehnen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LinkDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 – Information</translation>
    </message>
    <message>
        <source>Would you like to see what you can do&lt;BR&gt;with %1?&lt;BR&gt;(Watch the Video Introduction)</source>
        <translation>Möchten Sie sehen, was Sie&lt;BR&gt;mit %1 machen können?&lt;BR&gt;(Video-Einführung ansehen)</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Diesen Dialog nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>YesAll</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>NoAll</source>
        <translation>Nein, keine</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoScreenShotWidget</name>
    <message>
        <source>No!</source>
        <translation>Nein!</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditDragPreview</name>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditWidget</name>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Kleiner</translation>
    </message>
</context>
<context>
    <name>QMWidgets::PromoAdsBar</name>
    <message>
        <source>Close the banner</source>
        <translation>Banner schließen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::PromoMenuBar</name>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Folge uns</translation>
    </message>
    <message>
        <source>App Menu</source>
        <translation>App-Menü</translation>
    </message>
</context>
<context>
    <name>QMWidgets::RateAppStoreDialog</name>
    <message>
        <source>Rate &quot;%1&quot;</source>
        <translation>Bewerten Sie „%1“</translation>
    </message>
    <message>
        <source>Enjoying &quot;%1&quot; ?</source>
        <translation>Gefällt Ihnen „%1“?</translation>
    </message>
    <message>
        <source>&amp;Rate It Now</source>
        <translation>&amp;Jetzt bewerten</translation>
    </message>
    <message>
        <source>Please rate the app on the App Store.&lt;br&gt;This will help us improve &lt;br&gt;the app&apos;s features in the future.</source>
        <translation>Bitte bewerten Sie die App im App Store.&lt;br&gt;Das hilft uns, die Funktionen &lt;br&gt;der App künftig zu verbessern.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::RateMailDialog</name>
    <message>
        <source>Feedback about &quot;%1&quot;</source>
        <translation>Rückmeldung zu „%1“</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Bewerten</translation>
    </message>
    <message>
        <source>&amp;Write email</source>
        <translation>E-Mail &amp;schreiben</translation>
    </message>
    <message>
        <source>Please rate it on the app store or send us a quick e-mail&lt;br&gt;and tell us what you didn&apos;t enjoy. &lt;br&gt;Your feedback will help us improve this app.</source>
        <translation>Bitte bewerten Sie sie im App Store oder schreiben Sie uns kurz,&lt;br&gt;was Ihnen nicht gefallen hat. &lt;br&gt;Ihre Rückmeldung hilft uns, diese App zu verbessern.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ReminderDialog</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Bewerten</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask me again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ResolutionSetupWidget</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ScreenCropper</name>
    <message>
        <source>Select the area you want to crop.
The image file will be saved %1
Hold [ALT] to go, after screenshot is done, to its location
Press [A] to see about dialog
Press [ESC] to cancel this operation</source>
        <translation>Wählen Sie den Bereich aus, den Sie ausschneiden möchten.
Die Bilddatei wird %1 gespeichert
Halten Sie [ALT] gedrückt, um nach der Aufnahme zum Speicherort zu wechseln
Drücken Sie [A] für den Info-Dialog
Drücken Sie [ESC], um den Vorgang abzubrechen</translation>
    </message>
    <message>
        <source>Select the area you want to crop. 
(to cancel this operation press ESC button)</source>
        <translation>Wählen Sie den Bereich aus, den Sie ausschneiden möchten. 
(zum Abbrechen drücken Sie die ESC-Taste)</translation>
    </message>
    <message>
        <source>on Desktop</source>
        <translation>auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>in Home Location</source>
        <translation>im persönlichen Ordner</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ScreenLocker</name>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SearchFilter</name>
    <message>
        <source>Search Filter</source>
        <translation>Suchfilter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save the Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load the Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>%1 already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.&lt;br&gt;Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings could not be loaded from %1.</source>
        <translation>Die Einstellungen konnten nicht aus %1 geladen werden.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellDialog</name>
    <message>
        <source>Share %1</source>
        <translation>%1 teilen</translation>
    </message>
    <message>
        <source>If you like the app&lt;br&gt;please share it with&lt;br&gt;your friends.&lt;br&gt;Thanks!</source>
        <translation>Wenn Ihnen die App gefällt,&lt;br&gt;empfehlen Sie sie bitte&lt;br&gt;Ihren Freunden.&lt;br&gt;Danke!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellReminderDialog</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TopWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>QMWidgets::UpdateCheck</name>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;The newer version %1 of %2 is available.&lt;br&gt;Get the newest version?&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Die neuere Version %1 von %2 ist verfügbar.&lt;br&gt;Die neueste Version holen?&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;You are using the latest version available.&lt;br&gt;Go to the app web page anyway?&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Sie verwenden die neueste verfügbare Version.&lt;br&gt;Trotzdem die Webseite der App öffnen?&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::VirtualResolutionDialog</name>
    <message>
        <source>OpenGL Acceleration</source>
        <translation>OpenGL-Beschleunigung</translation>
    </message>
    <message>
        <source>Virtual Resolution Mode</source>
        <translation>Modus virtuelle Auflösung</translation>
    </message>
    <message>
        <source>Normal Model</source>
        <translation>Normalmodus</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Virtuelle Auflösung</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>QMWidgets::WindowTitle</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open with default program</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Forward via chat</source>
        <translation>Per Chat weiterleiten</translation>
    </message>
    <message>
        <source>Forward via e-mail</source>
        <translation>Per E-Mail weiterleiten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>Der Widder</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>Der Stier</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>Die Zwillinge</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>Der Krebs</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>Der Löwe</translation>
    </message>
    <message>
        <source>The Maiden</source>
        <translation>Die Jungfrau</translation>
    </message>
    <message>
        <source>The Scales</source>
        <translation>Die Waage</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>Der Skorpion</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>Der Schütze</translation>
    </message>
    <message>
        <source>The Sea-Goat</source>
        <translation>Der Steinbock</translation>
    </message>
    <message>
        <source>The Water-Bearer</source>
        <translation>Der Wassermann</translation>
    </message>
    <message>
        <source>The Fishes</source>
        <translation>Die Fische</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TunerSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Kein Ton?</translation>
    </message>
</context>
</TS>
