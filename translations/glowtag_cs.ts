<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation>odkaz neukazuje na žádný běžný soubor</translation>
    </message>
</context>
<context>
    <name>BadgeDiagnosis</name>
    <message>
        <source>%1 is in use by %2: close it, or choose another badge</source>
        <translation>%1 používá %2: zavřete ho, nebo zvolte jinou jmenovku</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Message %1 text</source>
        <translation>Text zprávy %1</translation>
    </message>
    <message>
        <source>Message %1 picture</source>
        <translation>Obrázek zprávy %1</translation>
    </message>
    <message>
        <source>Mode of message %1</source>
        <translation>Režim zprávy %1</translation>
    </message>
    <message>
        <source>Message %1 icon</source>
        <translation>Ikona zprávy %1</translation>
    </message>
    <message>
        <source>A click edits the message and plays it alone in the preview</source>
        <translation>Kliknutím zprávu upravíte a v náhledu se přehraje jen ona</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Writes the brightness and all six messages to the badge</source>
        <translation>Zapíše jas a všech šest zpráv do jmenovky</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Průběh odesílání</translation>
    </message>
    <message>
        <source>Follows the badge being read or written</source>
        <translation>Ukazuje průběh čtení nebo zápisu jmenovky</translation>
    </message>
    <message>
        <source>What holds now</source>
        <translation>Aktuální stav</translation>
    </message>
    <message>
        <source>Speed of message %1, 1 to %2</source>
        <translation>Rychlost zprávy %1, 1 až %2</translation>
    </message>
    <message>
        <source>1 is the slowest</source>
        <translation>1 je nejpomalejší</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 až %1</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Do %1 znaků</translation>
    </message>
    <message>
        <source>Dots of message %1</source>
        <translation>Body zprávy %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Odesílání</translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation>Zpráva %1: obrázek</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation>Obrázek má %1 x %2 pixelů; jmenovka je vysoká 7 řádků.</translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation>Body svítí tam, kde je obrázek tmavší než tato hodnota (0 až 255); zpočátku zvolena podle obrázku</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Práh:</translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation>&amp;Obrátit: svítí světlé části</translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation>Při&amp;způsobit na 7 řádků</translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation>Oříz&amp;nout, jak je</translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation>Horních 7 řádků, jak jsou, nikdy neškálované</translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation>vejde se %1 z %2 sloupců</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>obrázek</translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation>%1, jak dopadne</translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation>Zpráva %1</translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation>Rychlost: 1 (nejpomalejší) až %1</translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation>Jak jmenovka zprávu zobrazí</translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation>Jas: 1 až %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Lum</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Odeslat</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation>&amp;Upravit ručně</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Vložit &amp;text</translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation>Vložit &amp;obrázek</translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation>Vložit &amp;ikonu</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Písmo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation>Ob&amp;novit neodeslané úpravy</translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation>&amp;Zahodit neodeslané úpravy</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation>&amp;Jmenovka</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Načíst znovu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation>&amp;Náhled jmenovky</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>&amp;Písma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Příručka</translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation>&amp;O aplikaci Glowtag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vy&amp;brat vše</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>U&amp;ložit</translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation>zpráva %1 je plná (použito %2 z %2 sloupců): zbytek byl vynechán</translation>
    </message>
    <message>
        <source>%1 of %2 columns</source>
        <translation>%1 z %2 sloupců</translation>
    </message>
    <message>
        <source>%1, columns %2 to %3 selected</source>
        <translation>%1, vybrány sloupce %2 až %3</translation>
    </message>
    <message>
        <source>%1, caret before column %2</source>
        <translation>%1, kurzor před sloupcem %2</translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation>Zpráva %1: body</translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation>zpráva %1: %2 z %3 sloupců%4</translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation>; změněno od posledního odeslání</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glowtag Manual</source>
        <translation>Příručka Glowtag</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Hledat v příručce</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Najít &amp;předchozí</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Najít předchozí</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Najít &amp;další</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Najít další</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Výsledek hledání</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Obsah příručky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n shoda</numerusform>
            <numerusform>%n shody</numerusform>
            <numerusform>%n shod</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Badge display</source>
        <translation>Displej jmenovky</translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation>zpráva %1 má volno %2: ikona „%3“ (%4) se nevejde</translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation>Soubory zpráv (*.json);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation>Otevřít zprávy</translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation>Soubory zpráv (*.json)</translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrázky pro zprávu 5 nebo 6 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation>%1: obrázek se umístí na zprávu 5 nebo 6, jakmile se načte jmenovka</translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation>Uložit zprávy</translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation>%1 se otevře, jakmile se načte jmenovka, a ověří se podle ní</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Otevírá se %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation>Uloženo %1; %2</translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation>%1: obrázek patří na zprávu 5 nebo 6; pusťte ho tam</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation>%1: otevřít lze jen soubory na tomto počítači</translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation>Obnovují se neodeslané úpravy z %1</translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation>Nejsou žádné neodeslané úpravy k obnovení.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation>Neodeslané úpravy z %1 zůstanou uložené, dokud se nenačte jmenovka; pak je Ctrl+Shift+O obnoví.</translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Zpráva %1: obrázek, %n sloupec</numerusform>
            <numerusform>Zpráva %1: obrázek, %n sloupce</numerusform>
            <numerusform>Zpráva %1: obrázek, %n sloupců</numerusform>
        </translation>
    </message>
    <message>
        <source>Message %1: %2</source>
        <translation>Zpráva %1: %2</translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation>zpráva %1: %2: vynecháno</translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation>Obrázek nebyl umístěn: jmenovka zmizela.</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>obrázek</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation>Náhled jmenovky</translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation>Displej jmenovky ve sloupcích LED; jmenovka ho neudává</translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation>Texty přibližně: jmenovka je kreslí vlastním písmem.</translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation>Šířka displeje:</translation>
    </message>
    <message>
        <source>Display width</source>
        <translation>Šířka displeje</translation>
    </message>
    <message>
        <source>LED columns, 1 to %1</source>
        <translation>Sloupce LED, 1 až %1</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: dark, no message to play</source>
        <translation>LED displej jmenovky, počet sloupců %1: tmavý, žádná zpráva k přehrání</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: plays the messages as the badge will</source>
        <translation>LED displej jmenovky, počet sloupců %1: přehrává zprávy tak, jak je zobrazí jmenovka</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pozastavit</translation>
    </message>
    <message>
        <source>Pause the preview</source>
        <translation>Pozastavit náhled</translation>
    </message>
    <message>
        <source>Nothing to play: every message is empty</source>
        <translation>Není co přehrát: všechny zprávy jsou prázdné</translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation>glowtag: %1 nelze vytvořit; druhému oknu na něm se nezabrání</translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation>glowtag: %1 nelze zamknout; druhému oknu na něm se nezabrání</translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation>glowtag: okno na %1 je už otevřené a bylo přeneseno do popředí</translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation>glowtag: okno na %1 je už otevřené, ale neodpovídá; druhé okno se přes jeho úpravy neotevře</translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation>glowtag: druhé spuštění toto okno (%1) nezastihne a skončí s hlášením</translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation>posun</translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation>blik a posun</translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation>dolů</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>blikání</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>stojí</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation>Není připojena žádná jmenovka.</translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation>Načítá se jmenovka na %1 ...</translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation>Připraveno: %1, ISO-8859-%2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation>%1: jmenovka neodpovídá; odpojte ji a znovu připojte.</translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation>%1: %2; Odeslat ji zapíše znovu.</translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation>Odesílání: zprávy nelze upravovat, dokud přenos neskončí.</translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation>Odesláno v %1.</translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation>Odesílání se před zavřením dokončí, aby žádná zpráva nezůstala napůl zapsaná.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>hlavička</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>zpráva %1</translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation>Odeslání selhalo u %1: %2.</translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation>Otevřeno %1; Odeslat to zapíše do jmenovky.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Uloženo %1.</translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation>%1: změněno od posledního odeslání.</translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation>Není připojena žádná jmenovka. Neodeslané úpravy byly uloženy (%1): Ctrl+Shift+O je obnoví, jakmile se načte jmenovka.</translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation>%1: připraveno. Neodeslané úpravy z %2: Ctrl+Shift+O je obnoví.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation>Neodeslané úpravy z %1 jsou zpět; Odeslat je zapíše do jmenovky.</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation>Neodeslané úpravy nelze uložit: %1</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation>Neodeslané úpravy nelze uložit, takže zůstávají zde, dokud je Uložit jako neuloží nebo Soubor &gt; Zahodit neodeslané úpravy nezahodí: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation>odkaz tam nelze odstranit</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Dots of the picture</source>
        <translation>Body obrázku</translation>
    </message>
    <message>
        <source>Row %1 of %2, column %3 of %4</source>
        <translation>Řádek %1 z %2, sloupec %3 z %4</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, svítí</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, nesvítí</translation>
    </message>
</context>
<context>
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Zn.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation>Písmo „Custom“ není uloženo: %1.

Jeho znaky se uchovají, dokud Glowtag běží, a uloží se znovu, když se editor písma zavře a když Glowtag skončí.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>A click opens the chooser of the character to draw</source>
        <translation>Kliknutím otevřete výběr znaku k nakreslení</translation>
    </message>
    <message>
        <source>Width of the character</source>
        <translation>Šířka znaku</translation>
    </message>
    <message>
        <source>In columns, 0 to %1</source>
        <translation>Ve sloupcích, 0 až %1</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Body znaku</translation>
    </message>
    <message>
        <source>Characters of the code page</source>
        <translation>Znaky kódové stránky</translation>
    </message>
    <message>
        <source>The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End choose another, Space opens the table of characters</source>
        <translation>Znak, jehož glyf je zobrazen: šipky, Page Up, Page Down, Home a End vyberou jiný, mezerník otevře tabulku znaků</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyf</translation>
    </message>
    <message>
        <source>Only &quot;Custom&quot; can be painted.</source>
        <translation>Kreslit lze jen v „Custom“.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation>zpráva %1: ponecháno %2 z %3 znaků</translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation>Zprávy se od posledního odeslání změnily. Odeslat je do jmenovky, uložit jako soubor zpráv, nebo zahodit?</translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation>%1 nahradí zprávy změněné od posledního odeslání. Nejdřív je uložit jako soubor zpráv, nebo zahodit?</translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation>Neodeslané úpravy</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Odeslat</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation>&amp;Editor písma...</translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation>O aplikaci Glowtag</translation>
    </message>
    <message>
        <source>Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation>Programuje USB LED jmenovky (04d9:e002): čtyři texty, dvě grafiky, jejich rychlosti, režimy a jas.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Domovská stránka: %1</translation>
    </message>
</context>
</TS>
