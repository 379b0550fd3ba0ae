<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>gq::CountText</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>gq::TConsoleBufferCommand</name>
    <message>
        <source>Classic (%1 bytes)</source>
        <translation>&amp;Klassisch (%1 Bytes)</translation>
    </message>
    <message>
        <source>Modern (%1 bytes)</source>
        <translation>&amp;Modern (%1 Bytes)</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>&amp;Unbegrenzt</translation>
    </message>
    <message>
        <source>Console buffer</source>
        <translation>&amp;Konsolenpuffer</translation>
    </message>
    <message>
        <source>%1: the game&apos;s console runs a script only when all of it, and a byte more, fits in its buffer of %2 bytes (Options &gt; Console buffer): this one would do nothing there. Save offers to save it as scripts that run one after the other.</source>
        <translation>%1: Die Konsole des Spiels führt ein Skript nur aus, wenn es ganz und noch ein Byte mehr in ihren Puffer von %2 Bytes passt (Optionen &gt; Konsolenpuffer): Dieses hier würde dort nichts tun. Speichern bietet an, es als Skripte zu speichern, die nacheinander laufen.</translation>
    </message>
    <message>
        <source>%1: the size of the script when saved</source>
        <translation>%1: die Größe des Skripts beim Speichern</translation>
    </message>
    <message>
        <source>%1: the size of the script when saved; the game&apos;s console runs at most %2 bytes at a time</source>
        <translation>%1: die Größe des Skripts beim Speichern; die Konsole des Spiels führt höchstens %2 Bytes auf einmal aus</translation>
    </message>
</context>
<context>
    <name>gq::TDocument</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Insert effect %1 (%2)</source>
        <translation>Effekt %1 einfügen (%2)</translation>
    </message>
    <message>
        <source>Modify delay of %1</source>
        <translation>Verzögerung von %1 ändern</translation>
    </message>
    <message>
        <source>New duration of %1</source>
        <translation>Neue Dauer von %1</translation>
    </message>
    <message>
        <source>Config files (*.cfg);;All files (*)</source>
        <translation>Konfigurationsdateien (*.cfg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File was modified. Do you want save changes?</source>
        <translation>Die Datei wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>noname</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Unknown command: %1

Do you want ignore all unknown commands?</source>
        <translation>Unbekannter Befehl: %1

Alle unbekannten Befehle überspringen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot; again, which was read already: the animation is read up to there.</source>
        <translation>Das Skript „%1“ führt „%2“ erneut aus, das schon gelesen wurde: Die Animation wird bis dorthin gelesen.</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs %2 from the game&apos;s script folder, not from %3/: the game stops there. Saved in parts again, the animation runs whole from %3/.</source>
        <translation>Das Skript „%1“ führt %2 aus dem Skriptordner des Spiels aus, nicht aus %3/: Das Spiel hält dort an. Erneut in Teilen gespeichert, läuft die Animation ganz aus %3/.</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, a name longer than the %3 characters the game&apos;s console takes: the game stops there, and so does the animation read.</source>
        <translation>Das Skript „%1“ führt „%2“ aus, einen Namen, der länger ist als die %3 Zeichen, die die Konsole des Spiels annimmt: Das Spiel hält dort an, und die gelesene Animation endet dort auch.</translation>
    </message>
    <message>
        <source>The clipboard holds no frames of a script: no name command to make one of.</source>
        <translation>Die Zwischenablage enthält keine Frames eines Skripts: keinen name-Befehl, aus dem einer würde.</translation>
    </message>
    <message>
        <source>Paste script (%1)</source>
        <translation>Skript einfügen (%1)</translation>
    </message>
    <message>
        <source>A save of this script did not finish: it may hold only the start of what was saved. The script as it was before that save is in &quot;%1&quot;.</source>
        <translation>Ein Speichern dieses Skripts wurde nicht beendet: Es enthält vielleicht nur den Anfang des Gespeicherten. Das Skript, wie es vor diesem Speichern war, liegt in „%1“.</translation>
    </message>
    <message>
        <source>This script is %1 bytes; the game&apos;s console runs at most %2 bytes at a time. Save it as %3 scripts that run one after the other?</source>
        <translation>Dieses Skript hat %1 Bytes; die Konsole des Spiels führt höchstens %2 Bytes auf einmal aus. Als %3 Skripte speichern, die nacheinander laufen?</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose a shorter name.</source>
        <translation>„%1“ kann nicht in Teilen gespeichert werden: %2.

Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose another name.</source>
        <translation>„%1“ kann nicht in Teilen gespeichert werden: %2.

Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The parts of &quot;%1&quot; take the names of a file that is no part of the animation saved there:

%2

Replace it?</source>
        <translation>Die Teile von „%1“ nehmen den Namen einer Datei an, die zu keinem Teil der dort gespeicherten Animation gehört:

%2

Sie ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>The parts of &quot;%1&quot; take the names of files that are no part of the animation saved there:

%2

Replace them?</source>
        <translation>
            <numerusform>Die Teile von „%1“ nehmen die Namen von Dateien an, die zu keinem Teil der dort gespeicherten Animation gehören:

%2

Sie ersetzen?</numerusform>
            <numerusform>Die Teile von „%1“ nehmen die Namen von Dateien an, die zu keinem Teil der dort gespeicherten Animation gehören:

%2

Sie ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your config file containts non-supported commands.
All of them will be deleted.
Do you really wish rewrite this config?</source>
        <translation>Ihre Konfigurationsdatei enthält nicht unterstützte Befehle.
Sie werden alle gelöscht.
Diese Konfiguration wirklich überschreiben?</translation>
    </message>
    <message>
        <source>, and removed %1, left from the earlier save</source>
        <translation> und %1 entfernt, übrig vom früheren Speichern</translation>
    </message>
    <message>
        <source>Saved as %1 scripts that run one after the other: %2%3. They run from %4: keep them there and run exec %5.</source>
        <translation>Als %1 Skripte gespeichert, die nacheinander laufen: %2%3. Sie laufen aus %4: Lassen Sie sie dort und führen Sie exec %5 aus.</translation>
    </message>
    <message>
        <source>Saved %1 as one script%2.</source>
        <translation>%1 als ein Skript gespeichert%2.</translation>
    </message>
    <message>
        <source>, and kept %1, parts of an earlier save that changed since this save began</source>
        <translation> und %1 behalten, Teile eines früheren Speicherns, die sich seit Beginn dieses Speicherns geändert haben</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, which is not read: %3. The animation is read up to there.</source>
        <translation>Das Skript „%1“ führt „%2“ aus, das nicht gelesen wird: %3. Die Animation wird bis dorthin gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs scripts that are not parts this program wrote:

%2

Their frames are read as part of the animation. A save keeps these files as they are and no longer runs them.</source>
        <translation>„%1“ führt Skripte aus, die keine von diesem Programm geschriebenen Teile sind:

%2

Ihre Bilder werden als Teil der Animation gelesen. Ein Speichern lässt diese Dateien, wie sie sind, und führt sie nicht mehr aus.</translation>
    </message>
</context>
<context>
    <name>gq::TEditPanel</name>
    <message>
        <source>Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Add symbol...</source>
        <translation>&amp;Symbol einfügen...</translation>
    </message>
</context>
<context>
    <name>gq::TEffectOptionsPanel</name>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Run back again</source>
        <translation>Wieder zurücklaufen</translation>
    </message>
    <message>
        <source>Bounce:</source>
        <translation>Hin und her:</translation>
    </message>
    <message>
        <source>Colours run toward the start</source>
        <translation>Farben laufen zum Anfang</translation>
    </message>
    <message>
        <source>Reverse:</source>
        <translation>Umgekehrt:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Blinks:</source>
        <translation>Blinken:</translation>
    </message>
    <message>
        <source>Times the cursor blinks once the name is typed</source>
        <translation>Wie oft der Cursor blinkt, wenn der Name getippt ist</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Letzter Frame:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Times the palette goes round</source>
        <translation>Wie oft die Palette herumläuft</translation>
    </message>
    <message>
        <source>Hold each:</source>
        <translation>Jede halten:</translation>
    </message>
    <message>
        <source>Frames each colour stays</source>
        <translation>Frames, die jede Farbe bleibt</translation>
    </message>
    <message>
        <source>Chance:</source>
        <translation>Chance:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Another random sparkle</source>
        <translation>Ein anderes zufälliges Funkeln</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>whole name</source>
        <translation>ganzer Name</translation>
    </message>
    <message>
        <source>one a character (%1)</source>
        <translation>einer je Zeichen (%1)</translation>
    </message>
    <message>
        <source>default (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
</context>
<context>
    <name>gq::TEffectPreview</name>
    <message>
        <source>longest name %1 characters (%2 bytes in caret codes)</source>
        <translation>längster Name %1 Zeichen (%2 Bytes in Caret-Codes)</translation>
    </message>
    <message numerus="yes">
        <source>adds %1 bytes to the script (%2 bytes in all</source>
        <translation>
            <numerusform>fügt dem Skript %1 Byte hinzu (insgesamt %2 Bytes</numerusform>
            <numerusform>fügt dem Skript %1 Bytes hinzu (insgesamt %2 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1, so Save offers %2 parts</source>
        <translation>: mehr als die %1 der Konsole, daher bietet Speichern %2 Teile an</translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1</source>
        <translation>: mehr als die %1 der Konsole</translation>
    </message>
</context>
<context>
    <name>gq::TEffectStepList</name>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Then...</source>
        <translation>Danach...</translation>
    </message>
    <message>
        <source>Add another step after this one</source>
        <translation>Nach diesem einen weiteren Schritt anfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this step</source>
        <translation>Diesen Schritt entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Play this step earlier</source>
        <translation>Diesen Schritt früher abspielen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Play this step later</source>
        <translation>Diesen Schritt später abspielen</translation>
    </message>
</context>
<context>
    <name>gq::TEffectTexts</name>
    <message>
        <source>Rainbow cycle</source>
        <translation>Regenbogenkreis</translation>
    </message>
    <message>
        <source>Typed with a blinking cursor</source>
        <translation>Getippt mit blinkendem Cursor</translation>
    </message>
    <message>
        <source>Bouncing sweep</source>
        <translation>Hin- und herlaufender Glanz</translation>
    </message>
    <message>
        <source>Slow glow</source>
        <translation>Langsames Glühen</translation>
    </message>
    <message>
        <source>Gradient wave</source>
        <translation>Farbverlaufswelle</translation>
    </message>
    <message>
        <source>Grand entrance</source>
        <translation>Großer Auftritt</translation>
    </message>
    <message>
        <source>the palette&apos;s colours run along the name</source>
        <translation>die Farben der Palette laufen den Namen entlang</translation>
    </message>
    <message>
        <source>a highlight runs across the name</source>
        <translation>ein Glanzlicht läuft über den Namen</translation>
    </message>
    <message>
        <source>the whole name takes each palette colour in turn</source>
        <translation>der ganze Name nimmt der Reihe nach jede Farbe der Palette an</translation>
    </message>
    <message>
        <source>the name is typed letter by letter</source>
        <translation>der Name wird Buchstabe für Buchstabe getippt</translation>
    </message>
    <message>
        <source>the name scrolls through a window</source>
        <translation>der Name läuft durch ein Fenster</translation>
    </message>
    <message>
        <source>the name flashes in one colour</source>
        <translation>der Name blitzt in einer Farbe auf</translation>
    </message>
    <message>
        <source>characters light up in random palette colours</source>
        <translation>Zeichen leuchten in zufälligen Farben der Palette auf</translation>
    </message>
    <message>
        <source>the palette is spread over the name in even runs that move along it</source>
        <translation>die Palette wird in gleichen Abschnitten über den Namen verteilt, die an ihm entlangwandern</translation>
    </message>
</context>
<context>
    <name>gq::TFrameGrid</name>
    <message>
        <source>Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Modify delay...</source>
        <translation>&amp;Verzögerung ändern...</translation>
    </message>
    <message>
        <source>New duration...</source>
        <translation>Neue &amp;Dauer...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>gq::TGifExportCommand</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Export GIF...</source>
        <translation>Als GIF &amp;exportieren...</translation>
    </message>
    <message>
        <source>Save GIF</source>
        <translation>GIF speichern</translation>
    </message>
    <message>
        <source>GIF images (*.gif)</source>
        <translation>GIF-Bilder (*.gif)</translation>
    </message>
    <message>
        <source>Writing the GIF...</source>
        <translation>GIF wird geschrieben...</translation>
    </message>
    <message>
        <source>Saved %1: %2 × %3, 1 frame, %4</source>
        <translation>%1 gespeichert: %2 × %3, 1 Frame, %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %2 × %3, %n frames, %4</source>
        <translation>
            <numerusform>%1 gespeichert: %2 × %3, %n Frame, %4</numerusform>
            <numerusform>%1 gespeichert: %2 × %3, %n Frames, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF exportieren</translation>
    </message>
</context>
<context>
    <name>gq::TLanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Wirkt ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>gq::TPaletteEditor</name>
    <message>
        <source>Add:</source>
        <translation>Hinzufügen:</translation>
    </message>
    <message>
        <source>Add colour %1</source>
        <translation>Farbe %1 hinzufügen</translation>
    </message>
    <message>
        <source>Move the chosen colour left</source>
        <translation>Die gewählte Farbe nach links schieben</translation>
    </message>
    <message>
        <source>Move the chosen colour right</source>
        <translation>Die gewählte Farbe nach rechts schieben</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen colour</source>
        <translation>Die gewählte Farbe entfernen</translation>
    </message>
    <message>
        <source>Colour %1: click to choose; on the chosen colour the arrow keys choose another, 0 to 9 add one after it and Delete removes it</source>
        <translation>Farbe %1: Klicken wählt sie; auf der gewählten Farbe wählen die Pfeiltasten eine andere, 0 bis 9 fügen eine dahinter an und Entf entfernt sie</translation>
    </message>
</context>
<context>
    <name>gq::TPreviewStrip</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
</context>
<context>
    <name>gq::TProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gq::TQtPrompts</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>gq::TReplaceFramesCommand</name>
    <message>
        <source>1 frame</source>
        <translation>1 Frame</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Frame</numerusform>
            <numerusform>%n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Add frame</source>
        <translation>Frame hinzufügen</translation>
    </message>
    <message>
        <source>Take back frame</source>
        <translation>Frame zurücknehmen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>%1 einfügen</translation>
    </message>
</context>
<context>
    <name>gq::TSwatch</name>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>gq::TfmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>by the Glimmerquill makers</source>
        <translation>von den Glimmerquill-Machern</translation>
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
        <translation>Verzögerung ändern</translation>
    </message>
    <message>
        <source>Modify delay of selected elements:</source>
        <translation>Verzögerung der gewählten Frames ändern:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gq::TfmDuration</name>
    <message>
        <source>New duration</source>
        <translation>Neue Dauer</translation>
    </message>
    <message>
        <source>Set time duration for selected elements:</source>
        <translation>Gesamtdauer der gewählten Frames festlegen:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gq::TfmEffect</name>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Effekt:</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Keep these steps under a name in the effect list</source>
        <translation>Diese Schritte unter einem Namen in der Effektliste behalten</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;</source>
        <translation>Die Vorlage „%1“ löschen</translation>
    </message>
    <message>
        <source>Delete the preset chosen in the effect list</source>
        <translation>Die in der Effektliste gewählte Vorlage löschen</translation>
    </message>
    <message>
        <source>Making the frames...</source>
        <translation>Frames werden erzeugt...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, dann %2</translation>
    </message>
</context>
<context>
    <name>gq::TfmExportGif</name>
    <message>
        <source>Export GIF</source>
        <translation>GIF exportieren</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Fit the names</source>
        <translation>Passend zu den Namen</translation>
    </message>
    <message>
        <source>Preview strip</source>
        <translation>Wie der Vorschaustreifen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Preview &amp;grey</source>
        <translation>&amp;Grau wie die Vorschau</translation>
    </message>
    <message>
        <source>Scoreboard &amp;dark</source>
        <translation>&amp;Dunkel wie die Punktetafel</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>held for</source>
        <translation>gehalten für</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>as its own delay</source>
        <translation>so lange wie seine Verzögerung</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Letzter Frame:</translation>
    </message>
    <message>
        <source>The pause before the loop starts again, as Play makes it</source>
        <translation>Die Pause, bevor die Schleife von vorn beginnt, wie Abspielen sie macht</translation>
    </message>
    <message>
        <source>No pause: the loop goes on without a break</source>
        <translation>Keine Pause: Die Schleife läuft ohne Unterbrechung weiter</translation>
    </message>
    <message>
        <source>First frame:</source>
        <translation>Erster Frame:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The selection: frame %1</source>
        <translation>Die Auswahl: Frame %1</translation>
    </message>
    <message>
        <source>The selection: frames %1 to %2</source>
        <translation>Die Auswahl: Frames %1 bis %2</translation>
    </message>
    <message>
        <source>The one frame</source>
        <translation>Der eine Frame</translation>
    </message>
    <message numerus="yes">
        <source>All %n frames</source>
        <translation>
            <numerusform>Alle %n Frames</numerusform>
            <numerusform>Alle %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2 pixels, 1 frame</source>
        <translation>%1 × %2 Pixel, 1 Frame</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 pixels, %n frames</source>
        <translation>
            <numerusform>%1 × %2 Pixel, %n Frame</numerusform>
            <numerusform>%1 × %2 Pixel, %n Frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gq::TfmFPS</name>
    <message>
        <source>Game FPS</source>
        <translation>Spiel-FPS</translation>
    </message>
    <message>
        <source>Enter your game FPS:</source>
        <translation>Ihre FPS im Spiel:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gq::TfmGameFolder</name>
    <message>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>The game&apos;s console opens every script a part runs by its path from the game&apos;s folder for scripts. Where does the game find the scripts saved in
%1?</source>
        <translation>Die Konsole des Spiels öffnet jedes Skript, das ein Teil ausführt, über seinen Pfad vom Skriptordner des Spiels aus. Wo findet das Spiel die Skripte, die hier gespeichert sind:
%1?</translation>
    </message>
    <message>
        <source>Run from the game&apos;s script folder itself</source>
        <translation>Aus dem Skriptordner des Spiels selbst ausgeführt</translation>
    </message>
    <message>
        <source>from its subfolder:</source>
        <translation>aus seinem Unterordner:</translation>
    </message>
    <message>
        <source>type the subfolder&apos;s path, such as names</source>
        <translation>geben Sie den Pfad des Unterordners ein, etwa names</translation>
    </message>
    <message>
        <source>the game&apos;s console takes at most %1 characters of a script&apos;s path after exec</source>
        <translation>die Konsole des Spiels nimmt nach exec höchstens %1 Zeichen Skriptpfad an</translation>
    </message>
</context>
<context>
    <name>gq::TfmMain</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Add Symbol...</source>
        <translation>Symbol einfügen...</translation>
    </message>
    <message>
        <source>Delay (ms):</source>
        <translation>Verzögerung (ms):</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Namen hinzufügen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy as script</source>
        <translation>Als &amp;Skript kopieren</translation>
    </message>
    <message>
        <source>Paste script</source>
        <translation>Skript ein&amp;fügen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Game FPS</source>
        <translation>Spiel-&amp;FPS</translation>
    </message>
    <message>
        <source>Game folder...</source>
        <translation>Spiel&amp;ordner...</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>&amp;Frames</translation>
    </message>
    <message>
        <source>Effect...</source>
        <translation>&amp;Effekt...</translation>
    </message>
    <message>
        <source>Colour as gradient</source>
        <translation>Als &amp;Farbverlauf färben</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the recent files.</source>
        <translation>„%1“ ist nicht mehr da; die Datei wird aus der Liste der zuletzt geöffneten entfernt.</translation>
    </message>
    <message>
        <source>frame %1 of %2 at %3 </source>
        <translation>Frame %1 von %2 bei %3 </translation>
    </message>
    <message>
        <source>%1 of %2 at %3 </source>
        <translation>%1 von %2 bei %3 </translation>
    </message>
    <message>
        <source>%1 at %2 </source>
        <translation>%1 bei %2 </translation>
    </message>
</context>
<context>
    <name>gq::TfmPresetName</name>
    <message>
        <source>Save as preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gq::TfmSymbol</name>
    <message>
        <source>Add Symbol</source>
        <translation>Symbol einfügen</translation>
    </message>
</context>
</TS>
