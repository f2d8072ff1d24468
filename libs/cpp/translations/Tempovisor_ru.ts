<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppUpdateDialog</name>
    <message>
        <source>%1 Updates Notification</source>
        <translation>%1 — уведомление об обновлениях</translation>
    </message>
    <message>
        <source>Check for updates on start</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ChordsSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>Настройки %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Левша</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Правша</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Drag And Drop:</source>
        <translation>Перетаскивание:</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Нет звука?</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::MediaSearchDialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;Searching for the media files.&lt;br&gt;Please, wait...&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Идёт поиск медиафайлов.&lt;br&gt;Пожалуйста, подождите...&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;H3&gt;Video Files: %1&lt;BR&gt;Audio Files: %2&lt;BR&gt;Image Files: %3&lt;BR&gt;Text Files: %4&lt;BR&gt;Other Files: %5&lt;BR&gt;&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Видеофайлы: %1&lt;BR&gt;Аудиофайлы: %2&lt;BR&gt;Изображения: %3&lt;BR&gt;Текстовые файлы: %4&lt;BR&gt;Другие файлы: %5&lt;BR&gt;&lt;/H3&gt;</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::MidiFile</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Акустический рояль</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Яркий акустический рояль</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Электрический рояль</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Расстроенное фортепиано (хонки-тонк)</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Электропиано 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Электропиано 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Клавесин</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Клавинет</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Челеста</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Колокольчики</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Музыкальная шкатулка</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Вибрафон</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Маримба</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Ксилофон</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Трубчатые колокола</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Цимбалы</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Орган с регистрами</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Перкуссионный орган</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Рок-орган</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Церковный орган</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Фисгармония</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Аккордеон</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Губная гармоника</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Бандонеон</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Акустическая гитара (нейлон)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Акустическая гитара (сталь)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Электрогитара (джаз)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Электрогитара (чистый звук)</translation>
    </message>
    <message>
        <source>Electric Guitar (mute)</source>
        <translation>Электрогитара (приглушённая)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Гитара с перегрузом</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Гитара с дисторшном</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Гитарные флажолеты</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Акустический бас</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Бас-гитара (пальцы)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Бас-гитара (медиатор)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Безладовый бас</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Слэп-бас 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Слэп-бас 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Синтезаторный бас 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Синтезаторный бас 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Скрипка</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Альт</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Виолончель</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Контрабас</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Струнные тремоло</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Струнные пиццикато</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Арфа</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Литавры</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Струнный ансамбль 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Струнный ансамбль 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Синтезаторные струнные 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Синтезаторные струнные 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Хор «а»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Голос «у»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Синтезаторный голос</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Оркестровый удар</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Труба</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Тромбон</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Туба</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Труба с сурдиной</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Валторна</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Медные духовые</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Синтезаторные медные 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Синтезаторные медные 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Сопрано-саксофон</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Альт-саксофон</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Тенор-саксофон</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Баритон-саксофон</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Гобой</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Английский рожок</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Фагот</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Кларнет</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Флейта-пикколо</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Флейта</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Блокфлейта</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Пан-флейта</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Бутылка</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Сякухати</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Свист</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Окарина</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Лид 1 (меандр)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Лид 2 (пила)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Лид 3 (каллиопа)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Лид 4 (чифф)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Лид 5 (чаранг)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Лид 6 (голос)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Лид 7 (квинты)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Лид 8 (бас и лид)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Пэд 1 (нью-эйдж)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Пэд 2 (тёплый)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Пэд 3 (полисинтезатор)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Пэд 4 (хор)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Пэд 5 (смычковый)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Пэд 6 (металлический)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Пэд 7 (ореол)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Пэд 8 (свип)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Эффект 1 (дождь)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Эффект 2 (саундтрек)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Эффект 3 (кристалл)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Эффект 4 (атмосфера)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Эффект 5 (яркость)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Эффект 6 (гоблины)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Эффект 7 (эхо)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Эффект 8 (фантастика)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Ситар</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Банджо</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Сямисэн</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Кото</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Калимба</translation>
    </message>
    <message>
        <source>Bag pipe</source>
        <translation>Волынка</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Фидл</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Шехнай</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Агого</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Стил-драм</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Вуд-блок</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Тайко</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Мелодический том</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Синтезаторный барабан</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Обратная тарелка</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Шум ладов гитары</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Шум дыхания</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Морской берег</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Щебет птиц</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Телефонный звонок</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Вертолёт</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Аплодисменты</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Выстрел</translation>
    </message>
</context>
<context>
    <name>QMMultiMedia::PlayListModel</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>QMMusic::BalalaikaTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BanjoTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BaseHarmolithMainPage</name>
    <message>
        <source> chord (</source>
        <translation> аккорд (</translation>
    </message>
    <message>
        <source> chords (</source>
        <translation> аккордов (</translation>
    </message>
    <message>
        <source> position)</source>
        <translation> позиция)</translation>
    </message>
</context>
<context>
    <name>QMMusic::BaseMainPage</name>
    <message>
        <source>Must Have</source>
        <translation>Необходимое</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Полезное</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Википедия</translation>
    </message>
</context>
<context>
    <name>QMMusic::BassGuitarTuner</name>
    <message>
        <source>5 Strings</source>
        <translation>5 струн</translation>
    </message>
    <message>
        <source>4 Strings</source>
        <translation>4 струны</translation>
    </message>
</context>
<context>
    <name>QMMusic::BassTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::BoardBase</name>
    <message>
        <source>Find Note</source>
        <translation>Найти ноту</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>QMMusic::ChordBaseView</name>
    <message>
        <source>Drag&amp;Drop this picture to any editor</source>
        <translation>Перетащите это изображение в любой редактор</translation>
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
        <translation>Удалить аккорды</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
</context>
<context>
    <name>QMMusic::GuitarBoard</name>
    <message>
        <source>Find Note</source>
        <translation>Найти ноту</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>QMMusic::GuitarTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Сначала нажмите «Стоп», а затем начинайте новое действие.</translation>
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
        <translation>&lt;H2&gt;Обращение: &lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::HarmolithSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>Настройки %1</translation>
    </message>
    <message>
        <source>US</source>
        <translation>США</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкая</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянская</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Строй</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Левша</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Правша</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Drag And Drop:</source>
        <translation>Перетаскивание:</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Нет звука?</translation>
    </message>
</context>
<context>
    <name>QMMusic::MandolinTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::MetronomeControls</name>
    <message>
        <source>Visible Tick</source>
        <translation>Видимый удар</translation>
    </message>
    <message>
        <source>Audiable Tick</source>
        <translation>Слышимый удар</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Largo</source>
        <translation>Ларго</translation>
    </message>
    <message>
        <source>Adagio</source>
        <translation>Адажио</translation>
    </message>
    <message>
        <source>Andante</source>
        <translation>Анданте</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Модерато</translation>
    </message>
    <message>
        <source>Allegro</source>
        <translation>Аллегро</translation>
    </message>
    <message>
        <source>Presto</source>
        <translation>Престо</translation>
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
        <translation>%1 — настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Нет звука?</translation>
    </message>
</context>
<context>
    <name>QMMusic::ModesPanel</name>
    <message>
        <source>Modes</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Must Have</source>
        <translation>Необходимое</translation>
    </message>
    <message>
        <source>Nice to Have</source>
        <translation>Полезное</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Wikipedia</source>
        <translation>Википедия</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesLernReportDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;No report data is available&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Нет данных для отчёта&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesLernStatistic</name>
    <message>
        <source>Full Report</source>
        <translation>Полный отчёт</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesTrainerWidget</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>QMMusic::NotesWidget</name>
    <message>
        <source>do</source>
        <translation>до</translation>
    </message>
    <message>
        <source>re</source>
        <translation>ре</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>ми</translation>
    </message>
    <message>
        <source>fa</source>
        <translation>фа</translation>
    </message>
    <message>
        <source>sol</source>
        <translation>соль</translation>
    </message>
    <message>
        <source>la</source>
        <translation>ля</translation>
    </message>
    <message>
        <source>si</source>
        <translation>си</translation>
    </message>
</context>
<context>
    <name>QMMusic::PianoCompassItem</name>
    <message>
        <source>Drag&amp;Drop this picture to any editor</source>
        <translation>Перетащите это изображение в любой редактор</translation>
    </message>
</context>
<context>
    <name>QMMusic::StringsRangeWidget</name>
    <message>
        <source>Strings:</source>
        <translation>Струны:</translation>
    </message>
</context>
<context>
    <name>QMMusic::TonespySettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 — настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Для левши</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Для правши</translation>
    </message>
    <message>
        <source>Guitar:</source>
        <translation>Гитара:</translation>
    </message>
    <message>
        <source>Bass Guitar:</source>
        <translation>Бас-гитара:</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Vocal Tenor Clef</source>
        <translation>Скрипичный ключ октавой ниже</translation>
    </message>
    <message>
        <source>Treble Clef</source>
        <translation>Скрипичный ключ</translation>
    </message>
    <message>
        <source>Octave Down Bass Clef</source>
        <translation>Басовый ключ октавой ниже</translation>
    </message>
    <message>
        <source>Bass Clef</source>
        <translation>Басовый ключ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Нет звука?</translation>
    </message>
</context>
<context>
    <name>QMMusic::Transposer</name>
    <message>
        <source>Sound On</source>
        <translation>Звук вкл.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонировать</translation>
    </message>
    <message>
        <source>Add chord</source>
        <translation>Добавить аккорд</translation>
    </message>
    <message>
        <source>Remove selected chord</source>
        <translation>Удалить выбранный аккорд</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Звук выкл.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>Save Favorite</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Favorite&apos;s Name:</source>
        <translation>Название избранного:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can not create the favorite without name</source>
        <translation>Нельзя создать избранное без названия</translation>
    </message>
    <message>
        <source>Remove the favorite:
 &quot;%1&quot;?</source>
        <translation>Удалить избранное:
 «%1»?</translation>
    </message>
</context>
<context>
    <name>QMMusic::TunersCommonPanel</name>
    <message>
        <source>Pitch</source>
        <translation>Строй</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>A4:415Hz (Baroque)</source>
        <translation>A4:415Hz (Барокко)</translation>
    </message>
    <message>
        <source>A4:430Hz (Scientific)</source>
        <translation>A4:430Hz (Научный)</translation>
    </message>
    <message>
        <source>A4:435Hz (France1859)</source>
        <translation>A4:435Hz (Франция 1859)</translation>
    </message>
    <message>
        <source>A4:439Hz (New Philharmonic)</source>
        <translation>A4:439Hz (Новая филармония)</translation>
    </message>
    <message>
        <source>A4:440Hz (Concert)</source>
        <translation>A4:440Hz (Концертный)</translation>
    </message>
    <message>
        <source>A4:442Hz (Boston Symphony Orchestra)</source>
        <translation>A4:442Hz (Бостонский симфонический оркестр)</translation>
    </message>
    <message>
        <source>A4:443Hz (New Berliner Philharmonic)</source>
        <translation>A4:443Hz (Новая Берлинская филармония)</translation>
    </message>
    <message>
        <source>A4:444Hz (Moscow Theater)</source>
        <translation>A4:444Hz (Московский театр)</translation>
    </message>
    <message>
        <source>A4:445Hz (Old Berliner Philharmonic)</source>
        <translation>A4:445Hz (Старая Берлинская филармония)</translation>
    </message>
    <message>
        <source>A4:452Hz (Old Philharmonic)</source>
        <translation>A4:452Hz (Старая филармония)</translation>
    </message>
    <message>
        <source>A4:460Hz (Renaissance)</source>
        <translation>A4:460Hz (Ренессанс)</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Страница поддержки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QMMusic::TunersExplorer</name>
    <message>
        <source>&lt;center&gt;Violin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Скрипка&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Viola&lt;/center&gt;</source>
        <translation>&lt;center&gt;Альт&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Cello&lt;/center&gt;</source>
        <translation>&lt;center&gt;Виолончель&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Double Bass&lt;/center&gt;</source>
        <translation>&lt;center&gt;Контрабас&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Guitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;Гитара&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;BassGuitar&lt;/center&gt;</source>
        <translation>&lt;center&gt;Бас-гитара&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Ukulele&lt;/center&gt;</source>
        <translation>&lt;center&gt;Укулеле&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Banjo&lt;/center&gt;</source>
        <translation>&lt;center&gt;Банджо&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Mandolin&lt;/center&gt;</source>
        <translation>&lt;center&gt;Мандолина&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Balalaika&lt;/center&gt;</source>
        <translation>&lt;center&gt;Балалайка&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Dombra&lt;/center&gt;</source>
        <translation>&lt;center&gt;Домбра&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QMMusic::UkuleleTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::ViolaTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMMusic::ViolinTonespy</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>please click Stop before initiatiing new actions.</source>
        <translation>Пожалуйста, нажмите «Стоп», прежде чем начинать что-то новое.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AboutDialog</name>
    <message>
        <source>%1 Info</source>
        <translation>%1 — сведения</translation>
    </message>
    <message>
        <source>%1 v%2 Build: %3</source>
        <translation>%1 v%2, сборка: %3</translation>
    </message>
    <message>
        <source>&amp;Legal Notices</source>
        <translation>&amp;Правовая информация</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
</context>
<context>
    <name>QMWidgets::App</name>
    <message>
        <source>&lt;H3&gt;This Application Uses:&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Это приложение использует:&lt;/H3&gt;</translation>
    </message>
    <message>
        <source>Check out the cool %1 app!</source>
        <translation>Посмотри классное приложение %1!</translation>
    </message>
    <message>
        <source>Qt %1 Toolkit&lt;BR&gt;under LGPLv3 &lt;A HREF=&quot;%2&quot;&gt;(more)&lt;/A&gt;&lt;BR&gt;the Qt source code is available on&lt;br&gt;&lt;A HREF=&quot;%3&quot;&gt;%3&lt;/A&gt;&lt;BR&gt;</source>
        <translation>Qt %1 Toolkit&lt;BR&gt;по лицензии LGPLv3 &lt;A HREF=&quot;%2&quot;&gt;(подробнее)&lt;/A&gt;&lt;BR&gt;исходный код Qt доступен на&lt;br&gt;&lt;A HREF=&quot;%3&quot;&gt;%3&lt;/A&gt;&lt;BR&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::AppMenu</name>
    <message>
        <source>Rate this App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Страница поддержки</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ComboProgress</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CommunityButton</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>QMWidgets::CssEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;SetInfo</source>
        <translation>&amp;Сведения в подсказки</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>S&amp;ave As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>CSS Style Editor</source>
        <translation>Редактор стилей CSS</translation>
    </message>
</context>
<context>
    <name>QMWidgets::DirView</name>
    <message>
        <source>Dir View</source>
        <translation>Просмотр папок</translation>
    </message>
</context>
<context>
    <name>QMWidgets::DropWidget</name>
    <message>
        <source>&lt;H1&gt;Drop the photos here&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;Перетащите фотографии сюда&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Click to open the photos</source>
        <translation>Нажмите, чтобы открыть фотографии</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>QMWidgets::EmailEdit</name>
    <message>
        <source>Send an ecard</source>
        <translation>Отправить открытку</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Отправить письмо</translation>
    </message>
</context>
<context>
    <name>QMWidgets::HelpDialog</name>
    <message>
        <source>%1 Introduction</source>
        <translation>%1 — введение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Always skip intro</source>
        <translation>&amp;Больше не показывать введение</translation>
    </message>
    <message>
        <source>&amp;Watch videos</source>
        <translation>&amp;Смотреть видео</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageArea</name>
    <message>
        <source>&lt;H1&gt;Fit to Window&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;По размеру окна&lt;/H1&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteEditor</name>
    <message>
        <source>Drag&amp;Drop this into Skype, Mail, GoogleDrive-Folder etc.</source>
        <translation>Перетащите это в Skype, почту, папку GoogleDrive и т. п.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>MoreApps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Filled Oval</source>
        <translation>Закрашенный овал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
After creation of the new screen shot these changes will be lost.
Continue?</source>
        <translation>Изменения текущего изображения не сохранены.
После создания нового снимка экрана они будут потеряны.
Продолжить?</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
Quit anyway?</source>
        <translation>Изменения текущего изображения не сохранены.
Всё равно выйти?</translation>
    </message>
    <message>
        <source>Do you want to save the current changes to the file?</source>
        <translation>Сохранить текущие изменения в файл?</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageNoteWorkArea</name>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить изображение</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ImageViewer</name>
    <message>
        <source>Fit To Window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Actual Pixels</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Open with Preview</source>
        <translation>Открыть в просмотрщике</translation>
    </message>
</context>
<context>
    <name>QMWidgets::InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinDialog</name>
    <message>
        <source>Join us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinReminderDialog</name>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::JoinWidget</name>
    <message>
        <source>&lt;%1&gt;Follow us and stay informed&lt;br&gt;about our&lt;/%1&gt;&lt;%2&gt;   1. Important News&lt;br&gt;   2. New APPs&lt;br&gt;   3. APP Updates&lt;br&gt;   and more...&lt;/%2&gt;</source>
        <translation>&lt;%1&gt;Подпишитесь на нас и узнавайте&lt;br&gt;первыми о наших&lt;/%1&gt;&lt;%2&gt;   1. Важных новостях&lt;br&gt;   2. Новых приложениях&lt;br&gt;   3. Обновлениях приложений&lt;br&gt;   и многом другом...&lt;/%2&gt;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&lt;H3&gt;&quot;Like&quot; Tobrine on Facebook to join us!&lt;br&gt;Thank you!&lt;/H3&gt;</source>
        <translation>&lt;H3&gt;Поставьте Tobrine «Нравится» на Facebook и будьте с нами!&lt;br&gt;Спасибо!&lt;/H3&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LicenseDialog</name>
    <message>
        <source>%1 License Agreement</source>
        <translation>%1 — лицензионное соглашение</translation>
    </message>
    <message>
        <source>&amp;Agree</source>
        <translation>&amp;Принимаю</translation>
    </message>
    <message>
        <source>&amp;Disagree</source>
        <translation>&amp;Не принимаю</translation>
    </message>
</context>
<context>
    <name>QMWidgets::LinkDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 — информация</translation>
    </message>
    <message>
        <source>Would you like to see what you can do&lt;BR&gt;with %1?&lt;BR&gt;(Watch the Video Introduction)</source>
        <translation>Хотите узнать, что можно делать&lt;BR&gt;с %1?&lt;BR&gt;(Посмотрите видеовведение)</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Больше не показывать это окно</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>YesAll</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>NoAll</source>
        <translation>Нет для всех</translation>
    </message>
</context>
<context>
    <name>QMWidgets::MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoScreenShotWidget</name>
    <message>
        <source>No!</source>
        <translation>Нет!</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditDragPreview</name>
    <message>
        <source>Drag</source>
        <translation>Тянуть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::NoteEditWidget</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Мельче</translation>
    </message>
</context>
<context>
    <name>QMWidgets::PromoAdsBar</name>
    <message>
        <source>Close the banner</source>
        <translation>Закрыть баннер</translation>
    </message>
</context>
<context>
    <name>QMWidgets::PromoMenuBar</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Join Us</source>
        <translation>Присоединяйтесь</translation>
    </message>
    <message>
        <source>App Menu</source>
        <translation>Меню приложения</translation>
    </message>
</context>
<context>
    <name>QMWidgets::RateAppStoreDialog</name>
    <message>
        <source>Rate &quot;%1&quot;</source>
        <translation>Оцените «%1»</translation>
    </message>
    <message>
        <source>Enjoying &quot;%1&quot; ?</source>
        <translation>Нравится «%1»?</translation>
    </message>
    <message>
        <source>&amp;Rate It Now</source>
        <translation>&amp;Оценить сейчас</translation>
    </message>
    <message>
        <source>Please rate the app on the App Store.&lt;br&gt;This will help us improve &lt;br&gt;the app&apos;s features in the future.</source>
        <translation>Пожалуйста, оцените приложение в магазине.&lt;br&gt;Это поможет нам улучшить &lt;br&gt;его возможности в будущем.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::RateMailDialog</name>
    <message>
        <source>Feedback about &quot;%1&quot;</source>
        <translation>Отзыв о «%1»</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Оценить</translation>
    </message>
    <message>
        <source>&amp;Write email</source>
        <translation>&amp;Написать письмо</translation>
    </message>
    <message>
        <source>Please rate it on the app store or send us a quick e-mail&lt;br&gt;and tell us what you didn&apos;t enjoy. &lt;br&gt;Your feedback will help us improve this app.</source>
        <translation>Пожалуйста, оцените его в магазине или напишите нам коротко&lt;br&gt;о том, что вам не понравилось. &lt;br&gt;Ваш отзыв поможет нам улучшить приложение.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ReminderDialog</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Оценить</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Письмо</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask me again</source>
        <translation>&amp;Больше не спрашивать</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ResolutionSetupWidget</name>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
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
        <translation>Выделите область, которую хотите вырезать.
Файл изображения будет сохранён %1
Удерживайте [ALT], чтобы после снимка перейти к месту его сохранения
Нажмите [A], чтобы открыть окно «О программе»
Нажмите [ESC], чтобы отменить операцию</translation>
    </message>
    <message>
        <source>Select the area you want to crop. 
(to cancel this operation press ESC button)</source>
        <translation>Выделите область, которую хотите вырезать. 
(для отмены нажмите клавишу ESC)</translation>
    </message>
    <message>
        <source>on Desktop</source>
        <translation>на рабочем столе</translation>
    </message>
    <message>
        <source>in Home Location</source>
        <translation>в домашней папке</translation>
    </message>
</context>
<context>
    <name>QMWidgets::ScreenLocker</name>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SearchFilter</name>
    <message>
        <source>Search Filter</source>
        <translation>Фильтр поиска</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
</context>
<context>
    <name>QMWidgets::SettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 — настройки</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Save the Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load the Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>%1 already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>%1 уже существует.&lt;br&gt;Заменить его?</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>The settings could not be loaded from %1.</source>
        <translation>Не удалось загрузить настройки из %1.</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellDialog</name>
    <message>
        <source>Share %1</source>
        <translation>Поделиться приложением %1</translation>
    </message>
    <message>
        <source>If you like the app&lt;br&gt;please share it with&lt;br&gt;your friends.&lt;br&gt;Thanks!</source>
        <translation>Если вам нравится приложение,&lt;br&gt;расскажите о нём&lt;br&gt;друзьям.&lt;br&gt;Спасибо!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TellReminderDialog</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>QMWidgets::TopWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>QMWidgets::UpdateCheck</name>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;The newer version %1 of %2 is available.&lt;br&gt;Get the newest version?&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;Доступна новая версия %1 программы %2.&lt;br&gt;Загрузить новую версию?&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H2&gt;You are using the latest version available.&lt;br&gt;Go to the app web page anyway?&lt;/H2&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;H2&gt;У вас последняя доступная версия.&lt;br&gt;Всё равно открыть страницу программы?&lt;/H2&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QMWidgets::VirtualResolutionDialog</name>
    <message>
        <source>OpenGL Acceleration</source>
        <translation>Ускорение OpenGL</translation>
    </message>
    <message>
        <source>Virtual Resolution Mode</source>
        <translation>Режим виртуального разрешения</translation>
    </message>
    <message>
        <source>Normal Model</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Виртуальное разрешение</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
</context>
<context>
    <name>QMWidgets::WindowTitle</name>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Open with default program</source>
        <translation>Открыть программой по умолчанию</translation>
    </message>
    <message>
        <source>Forward via chat</source>
        <translation>Переслать через чат</translation>
    </message>
    <message>
        <source>Forward via e-mail</source>
        <translation>Переслать по электронной почте</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>The Maiden</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>The Scales</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>The Sea-Goat</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>The Water-Bearer</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>The Fishes</source>
        <translation>Рыбы</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TunerSettingsDialog</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No Sound?</source>
        <translation>Нет звука?</translation>
    </message>
</context>
</TS>
