<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>gq::CountText</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 ч %2 мин %3 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
</context>
<context>
    <name>gq::TConsoleBufferCommand</name>
    <message>
        <source>Classic (%1 bytes)</source>
        <translation>&amp;Классический (%1 байта)</translation>
    </message>
    <message>
        <source>Modern (%1 bytes)</source>
        <translation>&amp;Современный (%1 байта)</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>&amp;Без ограничения</translation>
    </message>
    <message>
        <source>Console buffer</source>
        <translation>&amp;Буфер консоли</translation>
    </message>
    <message>
        <source>%1: the game&apos;s console runs a script only when all of it, and a byte more, fits in its buffer of %2 bytes (Options &gt; Console buffer): this one would do nothing there. Save offers to save it as scripts that run one after the other.</source>
        <translation>%1: консоль игры выполняет скрипт, только если он весь, и ещё один байт, умещается в её буфер (байт: %2; Настройки &gt; Буфер консоли): этот скрипт там ничего не сделает. «Сохранить» предложит сохранить его как несколько скриптов, которые выполняются один за другим.</translation>
    </message>
    <message>
        <source>%1: the size of the script when saved</source>
        <translation>%1: размер скрипта при сохранении</translation>
    </message>
    <message>
        <source>%1: the size of the script when saved; the game&apos;s console runs at most %2 bytes at a time</source>
        <translation>%1: размер скрипта при сохранении; консоль игры выполняет за раз не больше, чем байт: %2</translation>
    </message>
</context>
<context>
    <name>gq::TDocument</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Insert effect %1 (%2)</source>
        <translation>вставку эффекта %1 (%2)</translation>
    </message>
    <message>
        <source>Modify delay of %1</source>
        <translation>изменение задержки: %1</translation>
    </message>
    <message>
        <source>New duration of %1</source>
        <translation>новую длительность: %1</translation>
    </message>
    <message>
        <source>Config files (*.cfg);;All files (*)</source>
        <translation>Файлы конфигурации (*.cfg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>File was modified. Do you want save changes?</source>
        <translation>Файл изменён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>noname</source>
        <translation>безымянный</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Unknown command: %1

Do you want ignore all unknown commands?</source>
        <translation>Неизвестная команда: %1

Пропускать все неизвестные команды?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot; again, which was read already: the animation is read up to there.</source>
        <translation>Скрипт «%1» снова запускает «%2», который уже прочитан: анимация прочитана до этого места.</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs %2 from the game&apos;s script folder, not from %3/: the game stops there. Saved in parts again, the animation runs whole from %3/.</source>
        <translation>Скрипт «%1» запускает %2 из папки скриптов игры, а не из %3/: игра там остановится. Если снова сохранить по частям, анимация будет целиком выполняться из %3/.</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, a name longer than the %3 characters the game&apos;s console takes: the game stops there, and so does the animation read.</source>
        <translation>Скрипт «%1» запускает «%2» — имя длиннее, чем принимает консоль игры (символов: %3): игра там остановится, и анимация прочитана только до этого места.</translation>
    </message>
    <message>
        <source>The clipboard holds no frames of a script: no name command to make one of.</source>
        <translation>В буфере обмена нет кадров скрипта: нет ни одной команды name, из которой можно сделать кадр.</translation>
    </message>
    <message>
        <source>Paste script (%1)</source>
        <translation>вставку скрипта (%1)</translation>
    </message>
    <message>
        <source>A save of this script did not finish: it may hold only the start of what was saved. The script as it was before that save is in &quot;%1&quot;.</source>
        <translation>Сохранение этого скрипта не завершилось: в нём может быть только начало сохранённого. Скрипт в том виде, каким он был до этого сохранения, лежит в «%1».</translation>
    </message>
    <message>
        <source>This script is %1 bytes; the game&apos;s console runs at most %2 bytes at a time. Save it as %3 scripts that run one after the other?</source>
        <translation>Этот скрипт занимает %1 Б, а консоль игры выполняет за раз не больше %2 Б. Сохранить его как несколько скриптов (%3), которые выполняются один за другим?</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose a shorter name.</source>
        <translation>Не удаётся сохранить «%1» по частям: %2.

Выберите имя покороче.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose another name.</source>
        <translation>Не удаётся сохранить «%1» по частям: %2.

Выберите другое имя.</translation>
    </message>
    <message>
        <source>The parts of &quot;%1&quot; take the names of a file that is no part of the animation saved there:

%2

Replace it?</source>
        <translation>Части «%1» получат имя файла, который не относится к сохранённой там анимации:

%2

Заменить его?</translation>
    </message>
    <message numerus="yes">
        <source>The parts of &quot;%1&quot; take the names of files that are no part of the animation saved there:

%2

Replace them?</source>
        <translation>
            <numerusform>Части «%1» получат имена файлов, которые не относятся к сохранённой там анимации:

%2

Заменить их?</numerusform>
            <numerusform>Части «%1» получат имена файлов, которые не относятся к сохранённой там анимации:

%2

Заменить их?</numerusform>
            <numerusform>Части «%1» получат имена файлов, которые не относятся к сохранённой там анимации:

%2

Заменить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your config file containts non-supported commands.
All of them will be deleted.
Do you really wish rewrite this config?</source>
        <translation>В вашем файле конфигурации есть неподдерживаемые команды.
Все они будут удалены.
Вы действительно хотите перезаписать этот файл?</translation>
    </message>
    <message>
        <source>, and removed %1, left from the earlier save</source>
        <translation>, и удалено: %1 — осталось от прошлого сохранения</translation>
    </message>
    <message>
        <source>Saved as %1 scripts that run one after the other: %2%3. They run from %4: keep them there and run exec %5.</source>
        <translation>Сохранено как несколько скриптов (%1), которые выполняются один за другим: %2%3. Они запускаются из %4: держите их там и выполняйте exec %5.</translation>
    </message>
    <message>
        <source>Saved %1 as one script%2.</source>
        <translation>%1 сохранён одним скриптом%2.</translation>
    </message>
    <message>
        <source>, and kept %1, parts of an earlier save that changed since this save began</source>
        <translation>; оставлено: %1 — части прошлого сохранения, изменённые после начала этого</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, which is not read: %3. The animation is read up to there.</source>
        <translation>Скрипт «%1» запускает «%2», который не читается: %3. Анимация прочитана до этого места.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs scripts that are not parts this program wrote:

%2

Their frames are read as part of the animation. A save keeps these files as they are and no longer runs them.</source>
        <translation>«%1» запускает скрипты, которые не являются частями, записанными этой программой:

%2

Их кадры прочитаны как часть анимации. Сохранение оставит эти файлы как есть и больше не будет их запускать.</translation>
    </message>
</context>
<context>
    <name>gq::TEditPanel</name>
    <message>
        <source>Cut</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Add symbol...</source>
        <translation>Добавить &amp;символ...</translation>
    </message>
</context>
<context>
    <name>gq::TEffectOptionsPanel</name>
    <message>
        <source>Palette:</source>
        <translation>Палитра:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Run back again</source>
        <translation>Бежать обратно</translation>
    </message>
    <message>
        <source>Bounce:</source>
        <translation>Отскок:</translation>
    </message>
    <message>
        <source>Colours run toward the start</source>
        <translation>Цвета бегут к началу</translation>
    </message>
    <message>
        <source>Reverse:</source>
        <translation>Обратно:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Курсор:</translation>
    </message>
    <message>
        <source>Blinks:</source>
        <translation>Мигания:</translation>
    </message>
    <message>
        <source>Times the cursor blinks once the name is typed</source>
        <translation>Сколько раз мигает курсор, когда имя напечатано</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Последний кадр:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>Промежуток:</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Кадры:</translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation>Круги:</translation>
    </message>
    <message>
        <source>Times the palette goes round</source>
        <translation>Сколько раз палитра проходит по кругу</translation>
    </message>
    <message>
        <source>Hold each:</source>
        <translation>Держать каждый:</translation>
    </message>
    <message>
        <source>Frames each colour stays</source>
        <translation>Сколько кадров держится каждый цвет</translation>
    </message>
    <message>
        <source>Chance:</source>
        <translation>Вероятность:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>Another random sparkle</source>
        <translation>Другое случайное мерцание</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>whole name</source>
        <translation>всё имя</translation>
    </message>
    <message>
        <source>one a character (%1)</source>
        <translation>по одному на символ (%1)</translation>
    </message>
    <message>
        <source>default (%1)</source>
        <translation>по умолчанию (%1)</translation>
    </message>
</context>
<context>
    <name>gq::TEffectPreview</name>
    <message>
        <source>longest name %1 characters (%2 bytes in caret codes)</source>
        <translation>самое длинное имя: символов — %1, байт в кодах с ^ — %2</translation>
    </message>
    <message numerus="yes">
        <source>adds %1 bytes to the script (%2 bytes in all</source>
        <translation>
            <numerusform>добавит к скрипту %1 байт (всего байт: %2</numerusform>
            <numerusform>добавит к скрипту %1 байта (всего байт: %2</numerusform>
            <numerusform>добавит к скрипту %1 байт (всего байт: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1, so Save offers %2 parts</source>
        <translation>: больше, чем вмещает консоль (%1), поэтому «Сохранить» предложит разбить на части (%2)</translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1</source>
        <translation>: больше, чем вмещает консоль (%1)</translation>
    </message>
</context>
<context>
    <name>gq::TEffectStepList</name>
    <message>
        <source>Steps:</source>
        <translation>Шаги:</translation>
    </message>
    <message>
        <source>Then...</source>
        <translation>Затем...</translation>
    </message>
    <message>
        <source>Add another step after this one</source>
        <translation>Добавить ещё один шаг после этого</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove this step</source>
        <translation>Убрать этот шаг</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Play this step earlier</source>
        <translation>Играть этот шаг раньше</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Play this step later</source>
        <translation>Играть этот шаг позже</translation>
    </message>
</context>
<context>
    <name>gq::TEffectTexts</name>
    <message>
        <source>Rainbow cycle</source>
        <translation>Радужный круг</translation>
    </message>
    <message>
        <source>Typed with a blinking cursor</source>
        <translation>Набор с мигающим курсором</translation>
    </message>
    <message>
        <source>Bouncing sweep</source>
        <translation>Блик туда и обратно</translation>
    </message>
    <message>
        <source>Slow glow</source>
        <translation>Медленное сияние</translation>
    </message>
    <message>
        <source>Gradient wave</source>
        <translation>Волна градиента</translation>
    </message>
    <message>
        <source>Grand entrance</source>
        <translation>Торжественный выход</translation>
    </message>
    <message>
        <source>the palette&apos;s colours run along the name</source>
        <translation>цвета палитры бегут вдоль имени</translation>
    </message>
    <message>
        <source>a highlight runs across the name</source>
        <translation>блик пробегает по имени</translation>
    </message>
    <message>
        <source>the whole name takes each palette colour in turn</source>
        <translation>всё имя по очереди принимает каждый цвет палитры</translation>
    </message>
    <message>
        <source>the name is typed letter by letter</source>
        <translation>имя набирается буква за буквой</translation>
    </message>
    <message>
        <source>the name scrolls through a window</source>
        <translation>имя прокручивается в окошке</translation>
    </message>
    <message>
        <source>the name flashes in one colour</source>
        <translation>имя вспыхивает одним цветом</translation>
    </message>
    <message>
        <source>characters light up in random palette colours</source>
        <translation>символы вспыхивают случайными цветами палитры</translation>
    </message>
    <message>
        <source>the palette is spread over the name in even runs that move along it</source>
        <translation>палитра ложится на имя ровными полосами, которые движутся вдоль него</translation>
    </message>
</context>
<context>
    <name>gq::TFrameGrid</name>
    <message>
        <source>Cut</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Modify delay...</source>
        <translation>Изменить &amp;задержку...</translation>
    </message>
    <message>
        <source>New duration...</source>
        <translation>Новая &amp;длительность...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выд&amp;елить всё</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
</context>
<context>
    <name>gq::TGifExportCommand</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Export GIF...</source>
        <translation>&amp;Экспорт в GIF...</translation>
    </message>
    <message>
        <source>Save GIF</source>
        <translation>Сохранить GIF</translation>
    </message>
    <message>
        <source>GIF images (*.gif)</source>
        <translation>Изображения GIF (*.gif)</translation>
    </message>
    <message>
        <source>Writing the GIF...</source>
        <translation>Запись GIF...</translation>
    </message>
    <message>
        <source>Saved %1: %2 × %3, 1 frame, %4</source>
        <translation>Сохранено %1: %2 × %3, 1 кадр, %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %2 × %3, %n frames, %4</source>
        <translation>
            <numerusform>Сохранено %1: %2 × %3, %n кадр, %4</numerusform>
            <numerusform>Сохранено %1: %2 × %3, %n кадра, %4</numerusform>
            <numerusform>Сохранено %1: %2 × %3, %n кадров, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Экспорт в GIF</translation>
    </message>
</context>
<context>
    <name>gq::TLanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Вступит в силу при следующем запуске</translation>
    </message>
</context>
<context>
    <name>gq::TPaletteEditor</name>
    <message>
        <source>Add:</source>
        <translation>Добавить:</translation>
    </message>
    <message>
        <source>Add colour %1</source>
        <translation>Добавить цвет %1</translation>
    </message>
    <message>
        <source>Move the chosen colour left</source>
        <translation>Сдвинуть выбранный цвет влево</translation>
    </message>
    <message>
        <source>Move the chosen colour right</source>
        <translation>Сдвинуть выбранный цвет вправо</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove the chosen colour</source>
        <translation>Убрать выбранный цвет</translation>
    </message>
    <message>
        <source>Colour %1: click to choose; on the chosen colour the arrow keys choose another, 0 to 9 add one after it and Delete removes it</source>
        <translation>Цвет %1: щелчок выбирает его; на выбранном цвете стрелки выбирают другой, клавиши 0–9 добавляют цвет после него, а Delete убирает его</translation>
    </message>
</context>
<context>
    <name>gq::TPreviewStrip</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>По кругу</translation>
    </message>
</context>
<context>
    <name>gq::TProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gq::TQtPrompts</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>gq::TReplaceFramesCommand</name>
    <message>
        <source>1 frame</source>
        <translation>1 кадр</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>Add frame</source>
        <translation>добавление кадра</translation>
    </message>
    <message>
        <source>Take back frame</source>
        <translation>возврат кадра в редактор</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>удаление: %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>вырезание: %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>вставку: %1</translation>
    </message>
</context>
<context>
    <name>gq::TSwatch</name>
    <message>
        <source>Colour %1</source>
        <translation>Цвет %1</translation>
    </message>
</context>
<context>
    <name>gq::TfmAbout</name>
    <message>
        <source>About...</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Лицензия MIT</translation>
    </message>
    <message>
        <source>by the Glimmerquill makers</source>
        <translation>от создателей Glimmerquill</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>gq::TfmDelay</name>
    <message>
        <source>Modify delay</source>
        <translation>Изменить задержку</translation>
    </message>
    <message>
        <source>Modify delay of selected elements:</source>
        <translation>Изменить задержку выбранных кадров:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gq::TfmDuration</name>
    <message>
        <source>New duration</source>
        <translation>Новая длительность</translation>
    </message>
    <message>
        <source>Set time duration for selected elements:</source>
        <translation>Задать общую длительность выбранных кадров:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gq::TfmEffect</name>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Эффект:</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Сохранить как набор...</translation>
    </message>
    <message>
        <source>Keep these steps under a name in the effect list</source>
        <translation>Сохранить эти шаги под именем в списке эффектов</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Удалить набор</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;</source>
        <translation>Удалить набор «%1»</translation>
    </message>
    <message>
        <source>Delete the preset chosen in the effect list</source>
        <translation>Удалить набор, выбранный в списке эффектов</translation>
    </message>
    <message>
        <source>Making the frames...</source>
        <translation>Создание кадров...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Заменить набор «%1»?</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Удалить набор «%1»?</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, затем %2</translation>
    </message>
</context>
<context>
    <name>gq::TfmExportGif</name>
    <message>
        <source>Export GIF</source>
        <translation>Экспорт в GIF</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Кадры:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Fit the names</source>
        <translation>По именам</translation>
    </message>
    <message>
        <source>Preview strip</source>
        <translation>Как полоса просмотра</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Preview &amp;grey</source>
        <translation>&amp;Серый, как в просмотре</translation>
    </message>
    <message>
        <source>Scoreboard &amp;dark</source>
        <translation>&amp;Тёмный, как таблица счёта</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Прозрачный</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>held for</source>
        <translation>держать</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>as its own delay</source>
        <translation>своя задержка кадра</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Последний кадр:</translation>
    </message>
    <message>
        <source>The pause before the loop starts again, as Play makes it</source>
        <translation>Пауза перед тем, как круг начнётся снова, как её делает «Играть»</translation>
    </message>
    <message>
        <source>No pause: the loop goes on without a break</source>
        <translation>Без паузы: круг идёт без перерыва</translation>
    </message>
    <message>
        <source>First frame:</source>
        <translation>Первый кадр:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The selection: frame %1</source>
        <translation>Выделенное: кадр %1</translation>
    </message>
    <message>
        <source>The selection: frames %1 to %2</source>
        <translation>Выделенное: кадры с %1 по %2</translation>
    </message>
    <message>
        <source>The one frame</source>
        <translation>Единственный кадр</translation>
    </message>
    <message numerus="yes">
        <source>All %n frames</source>
        <translation>
            <numerusform>Все %n кадр</numerusform>
            <numerusform>Все %n кадра</numerusform>
            <numerusform>Все %n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2 pixels, 1 frame</source>
        <translation>%1 × %2 пикселей, 1 кадр</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 pixels, %n frames</source>
        <translation>
            <numerusform>%1 × %2 пикселей, %n кадр</numerusform>
            <numerusform>%1 × %2 пикселей, %n кадра</numerusform>
            <numerusform>%1 × %2 пикселей, %n кадров</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gq::TfmFPS</name>
    <message>
        <source>Game FPS</source>
        <translation>Частота кадров игры</translation>
    </message>
    <message>
        <source>Enter your game FPS:</source>
        <translation>Ваша частота кадров в игре:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gq::TfmGameFolder</name>
    <message>
        <source>Game folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>The game&apos;s console opens every script a part runs by its path from the game&apos;s folder for scripts. Where does the game find the scripts saved in
%1?</source>
        <translation>Консоль игры открывает каждый скрипт, который запускает часть, по пути от папки скриптов игры. Где игра находит скрипты, сохранённые в
%1?</translation>
    </message>
    <message>
        <source>Run from the game&apos;s script folder itself</source>
        <translation>Запускаются из самой папки скриптов игры</translation>
    </message>
    <message>
        <source>from its subfolder:</source>
        <translation>из её подпапки:</translation>
    </message>
    <message>
        <source>type the subfolder&apos;s path, such as names</source>
        <translation>введите путь подпапки, например names</translation>
    </message>
    <message>
        <source>the game&apos;s console takes at most %1 characters of a script&apos;s path after exec</source>
        <translation>консоль игры принимает после exec путь скрипта не длиннее %1 символа</translation>
    </message>
</context>
<context>
    <name>gq::TfmMain</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Add Symbol...</source>
        <translation>Добавить символ...</translation>
    </message>
    <message>
        <source>Delay (ms):</source>
        <translation>Задержка (мс):</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Добавить имя</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy as script</source>
        <translation>Копировать как &amp;скрипт</translation>
    </message>
    <message>
        <source>Paste script</source>
        <translation>Вставить ск&amp;рипт</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Game FPS</source>
        <translation>&amp;Частота кадров игры</translation>
    </message>
    <message>
        <source>Game folder...</source>
        <translation>&amp;Папка игры...</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>&amp;Кадры</translation>
    </message>
    <message>
        <source>Effect...</source>
        <translation>&amp;Эффект...</translation>
    </message>
    <message>
        <source>Colour as gradient</source>
        <translation>Раскрасить &amp;градиентом</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the recent files.</source>
        <translation>«%1» больше нет; он убран из недавних файлов.</translation>
    </message>
    <message>
        <source>frame %1 of %2 at %3 </source>
        <translation>кадр %1 из %2 на %3 </translation>
    </message>
    <message>
        <source>%1 of %2 at %3 </source>
        <translation>%1 из %2 на %3 </translation>
    </message>
    <message>
        <source>%1 at %2 </source>
        <translation>%1 на %2 </translation>
    </message>
</context>
<context>
    <name>gq::TfmPresetName</name>
    <message>
        <source>Save as preset</source>
        <translation>Сохранить как набор</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gq::TfmSymbol</name>
    <message>
        <source>Add Symbol</source>
        <translation>Добавить символ</translation>
    </message>
</context>
</TS>
