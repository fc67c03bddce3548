<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send	Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freeze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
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
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No viewer for manual pages here: run &quot;man glowtag&quot; in a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glowtag %1

Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
