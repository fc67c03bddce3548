<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation>die Verknüpfung zeigt auf keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>BadgeDiagnosis</name>
    <message>
        <source>%1 is in use by %2: close it, or choose another badge</source>
        <translation>%1 wird von %2 benutzt: das Programm schließen oder ein anderes Badge wählen</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Message %1 text</source>
        <translation>Text von Nachricht %1</translation>
    </message>
    <message>
        <source>Message %1 picture</source>
        <translation>Bild von Nachricht %1</translation>
    </message>
    <message>
        <source>Mode of message %1</source>
        <translation>Modus von Nachricht %1</translation>
    </message>
    <message>
        <source>Message %1 icon</source>
        <translation>Symbol von Nachricht %1</translation>
    </message>
    <message>
        <source>A click edits the message and plays it alone in the preview</source>
        <translation>Ein Klick bearbeitet die Nachricht und spielt nur sie in der Vorschau ab</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Writes the brightness and all six messages to the badge</source>
        <translation>Schreibt die Helligkeit und alle sechs Nachrichten auf das Badge</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Fortschritt des Sendens</translation>
    </message>
    <message>
        <source>Follows the badge being read or written</source>
        <translation>Zeigt, wie weit das Badge gelesen oder beschrieben ist</translation>
    </message>
    <message>
        <source>What holds now</source>
        <translation>Der aktuelle Stand</translation>
    </message>
    <message>
        <source>Speed of message %1, 1 to %2</source>
        <translation>Tempo von Nachricht %1, 1 bis %2</translation>
    </message>
    <message>
        <source>1 is the slowest</source>
        <translation>1 ist am langsamsten</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 bis %1</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Bis zu %1 Zeichen</translation>
    </message>
    <message>
        <source>Dots of message %1</source>
        <translation>Punkte von Nachricht %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation>Nachricht %1: Bild</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation>Das Bild ist %1 x %2 Pixel groß; das Badge ist 7 Zeilen hoch.</translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation>Punkte leuchten, wo das Bild dunkler ist als dieser Wert (0 bis 255); anfangs aus dem Bild gewählt</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Schwelle:</translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation>&amp;Umkehren: helle Teile leuchten</translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation>Auf 7 Zeilen &amp;einpassen</translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation>Unverändert &amp;abschneiden</translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation>Die obersten 7 Zeilen, wie sie sind, nie skaliert</translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation>%1 von %2 Spalten passen</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>das Bild</translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation>%1, so wie es ankommt</translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation>Nachricht %1</translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation>Tempo: 1 (am langsamsten) bis %1</translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation>Wie das Badge die Nachricht zeigt</translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation>Helligkeit: 1 bis %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Lum</source>
        <translation>Hell.</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation>Von &amp;Hand bearbeiten</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>&amp;Text einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation>&amp;Bild einfügen</translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation>&amp;Symbol einfügen</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation>Ungesendete Änderungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation>Ungesendete Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation>&amp;Badge</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Neu lesen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation>Badge-&amp;Vorschau</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>Schrif&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation>Ü&amp;ber Glowtag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>A&amp;lles auswählen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation>Nachricht %1 ist voll (%2 von %2 Spalten belegt): der Rest wurde weggelassen</translation>
    </message>
    <message>
        <source>%1 of %2 columns</source>
        <translation>%1 von %2 Spalten</translation>
    </message>
    <message>
        <source>%1, columns %2 to %3 selected</source>
        <translation>%1, Spalten %2 bis %3 ausgewählt</translation>
    </message>
    <message>
        <source>%1, caret before column %2</source>
        <translation>%1, Einfügemarke vor Spalte %2</translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation>Nachricht %1: Punkte</translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation>Nachricht %1: %2 von %3 Spalten%4</translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation>; seit dem letzten Senden geändert</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glowtag Manual</source>
        <translation>Glowtag-Handbuch</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Nächstes suchen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Inhalt des Handbuchs</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Badge display</source>
        <translation>Badge-Anzeige</translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation>Nachricht %1 hat %2 frei: das Symbol „%3“ (%4) passt nicht</translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation>Nachrichtendateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation>Nachrichten öffnen</translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation>Nachrichtendateien (*.json)</translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder für Nachricht 5 oder 6 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation>%1: ein Bild kommt auf Nachricht 5 oder 6, sobald ein Badge gelesen ist</translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation>Nachrichten speichern</translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation>%1 wird geöffnet, sobald ein Badge gelesen ist, und an ihm geprüft</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation>%1 gespeichert; %2</translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation>%1: ein Bild gehört auf Nachricht 5 oder 6; dort ablegen</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation>%1: nur Dateien auf diesem Rechner können geöffnet werden</translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation>Die ungesendeten Änderungen von %1 werden wiederhergestellt</translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation>Es gibt keine ungesendeten Änderungen zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation>Die ungesendeten Änderungen von %1 bleiben aufbewahrt, bis ein Badge gelesen ist; dann stellt Strg+Umschalt+O sie wieder her.</translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Nachricht %1: Bild, %n Spalte</numerusform>
            <numerusform>Nachricht %1: Bild, %n Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Message %1: %2</source>
        <translation>Nachricht %1: %2</translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation>Nachricht %1: %2: weggelassen</translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation>Das Bild wurde nicht platziert: das Badge ist weg.</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>das Bild</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation>Badge-Vorschau</translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation>Die Anzeige des Badges in LED-Spalten; das Badge meldet sie nicht</translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation>Texte ungefähr: das Badge zeichnet sie mit seiner eigenen Schrift.</translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation>Anzeigebreite:</translation>
    </message>
    <message>
        <source>Display width</source>
        <translation>Anzeigebreite</translation>
    </message>
    <message>
        <source>LED columns, 1 to %1</source>
        <translation>LED-Spalten, 1 bis %1</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: dark, no message to play</source>
        <translation>Die LED-Anzeige des Badges, %1 Spalten: dunkel, keine Nachricht abzuspielen</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: plays the messages as the badge will</source>
        <translation>Die LED-Anzeige des Badges, %1 Spalten: spielt die Nachrichten so ab, wie das Badge sie zeigen wird</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause the preview</source>
        <translation>Vorschau anhalten</translation>
    </message>
    <message>
        <source>Nothing to play: every message is empty</source>
        <translation>Nichts abzuspielen: alle Nachrichten sind leer</translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation>glowtag: %1 kann nicht angelegt werden; ein zweites Fenster darauf wird nicht verhindert</translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation>glowtag: %1 kann nicht gesperrt werden; ein zweites Fenster darauf wird nicht verhindert</translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation>glowtag: das Fenster zu %1 ist schon offen und wurde nach vorn geholt</translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation>glowtag: ein Fenster zu %1 ist schon offen, antwortet aber nicht; über seinen Änderungen wird kein zweites Fenster geöffnet</translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation>glowtag: ein zweiter Start erreicht dieses Fenster nicht (%1) und endet mit einer Meldung</translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation>Blinken, Lauf</translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>Stehend</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation>Kein Badge eingesteckt.</translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation>Das Badge an %1 wird gelesen ...</translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation>Bereit: %1, ISO-8859-%2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation>%1: das Badge antwortet nicht; abziehen und wieder einstecken.</translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation>%1: %2; Senden schreibt es neu.</translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation>Senden: die Nachrichten sind bis zum Ende der Übertragung nicht bearbeitbar.</translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation>Gesendet um %1.</translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation>Senden wird vor dem Schließen beendet, damit keine Nachricht halb geschrieben bleibt.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>der Kopf</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>Nachricht %1</translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation>Senden scheiterte bei %1: %2.</translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation>%1 geöffnet; Senden schreibt es auf das Badge.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation>%1: seit dem letzten Senden geändert.</translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation>Kein Badge eingesteckt. Die ungesendeten Änderungen wurden aufbewahrt (%1): Strg+Umschalt+O stellt sie wieder her, sobald ein Badge gelesen ist.</translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation>%1: bereit. Ungesendete Änderungen von %2: Strg+Umschalt+O stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation>Die ungesendeten Änderungen von %1 sind zurück; Senden schreibt sie auf das Badge.</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation>Die ungesendeten Änderungen konnten nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation>Die ungesendeten Änderungen konnten nicht aufbewahrt werden und bleiben hier, bis Speichern unter sie sichert oder Datei &gt; Ungesendete Änderungen verwerfen sie verwirft: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation>die Verknüpfung dort kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <source>Dots of the picture</source>
        <translation>Punkte des Bildes</translation>
    </message>
    <message>
        <source>Row %1 of %2, column %3 of %4</source>
        <translation>Zeile %1 von %2, Spalte %3 von %4</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, leuchtet</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, dunkel</translation>
    </message>
</context>
<context>
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Zch.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation>Die Schrift „Custom“ ist nicht gespeichert: %1.

Ihre Zeichen bleiben erhalten, solange Glowtag läuft, und werden erneut gespeichert, wenn der Schrifteditor schließt und wenn Glowtag endet.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>A click opens the chooser of the character to draw</source>
        <translation>Ein Klick öffnet die Auswahl des zu zeichnenden Zeichens</translation>
    </message>
    <message>
        <source>Width of the character</source>
        <translation>Breite des Zeichens</translation>
    </message>
    <message>
        <source>In columns, 0 to %1</source>
        <translation>In Spalten, 0 bis %1</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Punkte des Zeichens</translation>
    </message>
    <message>
        <source>Characters of the code page</source>
        <translation>Zeichen der Codepage</translation>
    </message>
    <message>
        <source>The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End choose another, Space opens the table of characters</source>
        <translation>Das Zeichen, dessen Glyphe gezeigt wird: die Pfeiltasten, Bild auf, Bild ab, Pos1 und Ende wählen ein anderes, die Leertaste öffnet die Zeichentabelle</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Only &quot;Custom&quot; can be painted.</source>
        <translation>Nur „Custom“ ist bemalbar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation>Nachricht %1: %2 von %3 Zeichen behalten</translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation>Die Nachrichten wurden seit dem letzten Senden geändert. Auf das Badge senden, als Nachrichtendatei speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation>%1 ersetzt die seit dem letzten Senden geänderten Nachrichten. Erst als Nachrichtendatei speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation>Ungesendete Änderungen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation>Schrift&amp;editor...</translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation>Über Glowtag</translation>
    </message>
    <message>
        <source>Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation>Programmiert USB-LED-Namensschilder (04d9:e002): vier Texte, zwei Grafiken, ihre Geschwindigkeiten, Modi und die Helligkeit.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Homepage: %1</translation>
    </message>
</context>
</TS>
