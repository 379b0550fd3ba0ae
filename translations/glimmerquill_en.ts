<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>gq::CountText</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bytes</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TConsoleBufferCommand</name>
    <message>
        <source>Classic (%1 bytes)</source>
        <translation>&amp;Classic (%1 bytes)</translation>
    </message>
    <message>
        <source>Modern (%1 bytes)</source>
        <translation>&amp;Modern (%1 bytes)</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>&amp;No limit</translation>
    </message>
    <message>
        <source>Console buffer</source>
        <translation>&amp;Console buffer</translation>
    </message>
    <message>
        <source>%1: the game&apos;s console runs a script only when all of it, and a byte more, fits in its buffer of %2 bytes (Options &gt; Console buffer): this one would do nothing there. Save offers to save it as scripts that run one after the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the size of the script when saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the size of the script when saved; the game&apos;s console runs at most %2 bytes at a time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TDocument</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert effect %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify delay of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New duration of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config files (*.cfg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File was modified. Do you want save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Unknown command: %1

Do you want ignore all unknown commands?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot; again, which was read already: the animation is read up to there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs %2 from the game&apos;s script folder, not from %3/: the game stops there. Saved in parts again, the animation runs whole from %3/.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, a name longer than the %3 characters the game&apos;s console takes: the game stops there, and so does the animation read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no frames of a script: no name command to make one of.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste script (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save of this script did not finish: it may hold only the start of what was saved. The script as it was before that save is in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This script is %1 bytes; the game&apos;s console runs at most %2 bytes at a time. Save it as %3 scripts that run one after the other?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose a shorter name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; in parts: %2.

Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts of &quot;%1&quot; take the names of a file that is no part of the animation saved there:

%2

Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The parts of &quot;%1&quot; take the names of files that are no part of the animation saved there:

%2

Replace them?</source>
        <translation>
            <numerusform>The parts of &quot;%1&quot; take the names of files that are no part of the animation saved there:

%2

Replace them?</numerusform>
            <numerusform>The parts of &quot;%1&quot; take the names of files that are no part of the animation saved there:

%2

Replace them?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your config file containts non-supported commands.
All of them will be deleted.
Do you really wish rewrite this config?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and removed %1, left from the earlier save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1 scripts that run one after the other: %2%3. They run from %4: keep them there and run exec %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 as one script%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and kept %1, parts of an earlier save that changed since this save began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; runs &quot;%2&quot;, which is not read: %3. The animation is read up to there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs scripts that are not parts this program wrote:

%2

Their frames are read as part of the animation. A save keeps these files as they are and no longer runs them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TEditPanel</name>
    <message>
        <source>Cut</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Add symbol...</source>
        <translation>Add &amp;symbol...</translation>
    </message>
</context>
<context>
    <name>gq::TEffectOptionsPanel</name>
    <message>
        <source>Palette:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours run toward the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the cursor blinks once the name is typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the palette goes round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold each:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames each colour stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Another random sparkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one a character (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TEffectPreview</name>
    <message>
        <source>longest name %1 characters (%2 bytes in caret codes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>adds %1 bytes to the script (%2 bytes in all</source>
        <translation>
            <numerusform>adds %1 bytes to the script (%2 bytes in all</numerusform>
            <numerusform>adds %1 bytes to the script (%2 bytes in all</numerusform>
        </translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1, so Save offers %2 parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: more than the console&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TEffectStepList</name>
    <message>
        <source>Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add another step after this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this step earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this step later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TEffectTexts</name>
    <message>
        <source>Rainbow cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed with a blinking cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bouncing sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand entrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the palette&apos;s colours run along the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a highlight runs across the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole name takes each palette colour in turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is typed letter by letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name scrolls through a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name flashes in one colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters light up in random palette colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the palette is spread over the name in even runs that move along it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TFrameGrid</name>
    <message>
        <source>Cut</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Modify delay...</source>
        <translation>&amp;Modify delay...</translation>
    </message>
    <message>
        <source>New duration...</source>
        <translation>&amp;New duration...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TGifExportCommand</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bytes</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GIF...</source>
        <translation>&amp;Export GIF...</translation>
    </message>
    <message>
        <source>Save GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF images (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the GIF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1: %2 × %3, 1 frame, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %2 × %3, %n frames, %4</source>
        <translation>
            <numerusform>Saved %1: %2 × %3, %n frames, %4</numerusform>
            <numerusform>Saved %1: %2 × %3, %n frames, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TLanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TPaletteEditor</name>
    <message>
        <source>Add:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the chosen colour left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the chosen colour right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the chosen colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1: click to choose; on the chosen colour the arrow keys choose another, 0 to 9 add one after it and Delete removes it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TPreviewStrip</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TQtPrompts</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TReplaceFramesCommand</name>
    <message>
        <source>1 frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frames</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>Add frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TSwatch</name>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmAbout</name>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Glimmerquill makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmDelay</name>
    <message>
        <source>Modify delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify delay of selected elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmDuration</name>
    <message>
        <source>New duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time duration for selected elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmEffect</name>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep these steps under a name in the effect list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset chosen in the effect list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the frames...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmExportGif</name>
    <message>
        <source>Export GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview &amp;grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard &amp;dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as its own delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pause before the loop starts again, as Play makes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pause: the loop goes on without a break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection: frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection: frames %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n frames</source>
        <translation>
            <numerusform>All %n frames</numerusform>
            <numerusform>All %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2 pixels, 1 frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2 pixels, %n frames</source>
        <translation>
            <numerusform>%1 × %2 pixels, %n frames</numerusform>
            <numerusform>%1 × %2 pixels, %n frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gq::TfmFPS</name>
    <message>
        <source>Game FPS</source>
        <translation>Game FPS</translation>
    </message>
    <message>
        <source>Enter your game FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmGameFolder</name>
    <message>
        <source>Game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s console opens every script a part runs by its path from the game&apos;s folder for scripts. Where does the game find the scripts saved in
%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run from the game&apos;s script folder itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from its subfolder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type the subfolder&apos;s path, such as names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s console takes at most %1 characters of a script&apos;s path after exec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmMain</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Symbol...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Copy as script</source>
        <translation>Copy as &amp;script</translation>
    </message>
    <message>
        <source>Paste script</source>
        <translation>Paste scr&amp;ipt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Game FPS</source>
        <translation>Game &amp;FPS</translation>
    </message>
    <message>
        <source>Game folder...</source>
        <translation>&amp;Game folder...</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>F&amp;rames</translation>
    </message>
    <message>
        <source>Effect...</source>
        <translation>&amp;Effect...</translation>
    </message>
    <message>
        <source>Colour as gradient</source>
        <translation>Colour as &amp;gradient</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there; it is taken off the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 of %2 at %3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 at %3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmPresetName</name>
    <message>
        <source>Save as preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gq::TfmSymbol</name>
    <message>
        <source>Add Symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
