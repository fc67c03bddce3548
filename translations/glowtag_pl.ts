<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation>dowiązanie nie wskazuje na zwykły plik</translation>
    </message>
</context>
<context>
    <name>BadgeDiagnosis</name>
    <message>
        <source>%1 is in use by %2: close it, or choose another badge</source>
        <translation>%1 jest używane przez %2: zamknij ten program lub wybierz inną plakietkę</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Message %1 text</source>
        <translation>Tekst wiadomości %1</translation>
    </message>
    <message>
        <source>Message %1 picture</source>
        <translation>Obraz wiadomości %1</translation>
    </message>
    <message>
        <source>Mode of message %1</source>
        <translation>Tryb wiadomości %1</translation>
    </message>
    <message>
        <source>Message %1 icon</source>
        <translation>Ikona wiadomości %1</translation>
    </message>
    <message>
        <source>A click edits the message and plays it alone in the preview</source>
        <translation>Kliknięcie edytuje wiadomość i odtwarza tylko ją w podglądzie</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Writes the brightness and all six messages to the badge</source>
        <translation>Zapisuje jasność i wszystkie sześć wiadomości na plakietce</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Postęp wysyłania</translation>
    </message>
    <message>
        <source>Follows the badge being read or written</source>
        <translation>Pokazuje postęp odczytu lub zapisu plakietki</translation>
    </message>
    <message>
        <source>What holds now</source>
        <translation>Bieżący stan</translation>
    </message>
    <message>
        <source>Speed of message %1, 1 to %2</source>
        <translation>Szybkość wiadomości %1, od 1 do %2</translation>
    </message>
    <message>
        <source>1 is the slowest</source>
        <translation>1 to najwolniej</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>od 1 do %1</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Do %1 znaków</translation>
    </message>
    <message>
        <source>Dots of message %1</source>
        <translation>Punkty wiadomości %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation>Wiadomość %1: obraz</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation>Obraz ma %1 x %2 pikseli; plakietka ma 7 wierszy wysokości.</translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation>Punkty świecą tam, gdzie obraz jest ciemniejszy niż ta wartość (0 do 255); na początku dobrana według obrazu</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Próg:</translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation>&amp;Odwróć: świecą jasne części</translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation>&amp;Dopasuj do 7 wierszy</translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation>Przytnij &amp;bez zmian</translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation>Górne 7 wierszy takie, jakie są, nigdy nieskalowane</translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation>mieści się %1 z %2 kolumn</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation>%1, tak jak trafi</translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation>Wiadomość %1</translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation>Szybkość: 1 (najwolniej) do %1</translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation>Jak plakietka pokazuje wiadomość</translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation>Jasność: 1 do %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Lum</source>
        <translation>Jasn.</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation>&amp;Edytuj ręcznie</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Wklej &amp;tekst</translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation>Wklej &amp;obraz</translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation>Wstaw &amp;ikonę</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation>&amp;Przywróć niewysłane zmiany</translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation>Odr&amp;zuć niewysłane zmiany</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation>P&amp;lakietka</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Odczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Wi&amp;dok</translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation>&amp;Podgląd plakietki</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>&amp;Czcionki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Podręcznik</translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation>&amp;O programie Glowtag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zap&amp;isz</translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation>wiadomość %1 jest pełna (zajęte %2 z %2 kolumn): resztę pominięto</translation>
    </message>
    <message>
        <source>%1 of %2 columns</source>
        <translation>%1 z %2 kolumn</translation>
    </message>
    <message>
        <source>%1, columns %2 to %3 selected</source>
        <translation>%1, zaznaczone kolumny od %2 do %3</translation>
    </message>
    <message>
        <source>%1, caret before column %2</source>
        <translation>%1, kursor przed kolumną %2</translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation>Wiadomość %1: punkty</translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation>wiadomość %1: %2 z %3 kolumn%4</translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation>; zmieniono od ostatniego wysłania</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glowtag Manual</source>
        <translation>Podręcznik Glowtag</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Przeszukaj podręcznik</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Znajdź &amp;poprzednie</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Znajdź poprzednie</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Znajdź &amp;następne</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Znajdź następne</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Spis treści podręcznika</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n trafienie</numerusform>
            <numerusform>%n trafienia</numerusform>
            <numerusform>%n trafień</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Badge display</source>
        <translation>Wyświetlacz plakietki</translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation>wiadomość %1 ma wolne %2: ikona „%3” (%4) się nie mieści</translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation>Pliki wiadomości (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation>Otwórz wiadomości</translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation>Pliki wiadomości (*.json)</translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrazy dla wiadomości 5 lub 6 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation>%1: obraz trafia na wiadomość 5 lub 6 po odczytaniu plakietki</translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation>Zapisz wiadomości</translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation>%1 zostanie otwarty po odczytaniu plakietki i z nią sprawdzony</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Otwieranie %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation>Zapisano %1; %2</translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation>%1: obraz trafia na wiadomość 5 lub 6; upuść go tam</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation>%1: można otwierać tylko pliki z tego komputera</translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation>Przywracanie niewysłanych zmian z %1</translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation>Brak niewysłanych zmian do przywrócenia.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation>Niewysłane zmiany z %1 są przechowywane do odczytania plakietki; wtedy Ctrl+Shift+O je przywraca.</translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Wiadomość %1: obraz, %n kolumna</numerusform>
            <numerusform>Wiadomość %1: obraz, %n kolumny</numerusform>
            <numerusform>Wiadomość %1: obraz, %n kolumn</numerusform>
        </translation>
    </message>
    <message>
        <source>Message %1: %2</source>
        <translation>Wiadomość %1: %2</translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation>wiadomość %1: %2: pominięto</translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation>Obrazu nie umieszczono: plakietka zniknęła.</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>obraz</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation>Podgląd plakietki</translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation>Wyświetlacz plakietki w kolumnach LED; plakietka tego nie podaje</translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation>Teksty przybliżone: plakietka rysuje je własną czcionką.</translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation>Szerokość wyświetlacza:</translation>
    </message>
    <message>
        <source>Display width</source>
        <translation>Szerokość wyświetlacza</translation>
    </message>
    <message>
        <source>LED columns, 1 to %1</source>
        <translation>Kolumny LED, od 1 do %1</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: dark, no message to play</source>
        <translation>Wyświetlacz LED plakietki, liczba kolumn %1: ciemny, brak wiadomości do odtworzenia</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: plays the messages as the badge will</source>
        <translation>Wyświetlacz LED plakietki, liczba kolumn %1: odtwarza wiadomości tak, jak pokaże je plakietka</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>Pause the preview</source>
        <translation>Wstrzymaj podgląd</translation>
    </message>
    <message>
        <source>Nothing to play: every message is empty</source>
        <translation>Nie ma czego odtworzyć: wszystkie wiadomości są puste</translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation>glowtag: nie można utworzyć %1; drugie okno na nim nie jest blokowane</translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation>glowtag: nie można zablokować %1; drugie okno na nim nie jest blokowane</translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation>glowtag: okno na %1 jest już otwarte i zostało przeniesione na wierzch</translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation>glowtag: okno na %1 jest już otwarte, ale nie odpowiada; drugie okno nie zostanie otwarte nad jego zmianami</translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation>glowtag: drugie uruchomienie nie dotrze do tego okna (%1) i zakończy się z komunikatem</translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation>przesuw</translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation>błysk, przesuw</translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>miganie</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>stały</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation>Nie podłączono plakietki.</translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation>Odczyt plakietki w %1 ...</translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation>Gotowe: %1, ISO-8859-%2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation>%1: plakietka nie odpowiada; odłącz ją i podłącz ponownie.</translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation>%1: %2; Wyślij zapisze ją od nowa.</translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation>Wysyłanie: wiadomości nie można edytować do końca przesyłania.</translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation>Wysłano o %1.</translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation>Kończenie wysyłania przed zamknięciem, aby żadna wiadomość nie została zapisana w połowie.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>wiadomość %1</translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation>Wysyłanie nie powiodło się przy %1: %2.</translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation>Otwarto %1; Wyślij zapisze go na plakietce.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation>%1: zmieniono od ostatniego wysłania.</translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation>Nie podłączono plakietki. Niewysłane zmiany zachowano (%1): Ctrl+Shift+O je przywróci po odczytaniu plakietki.</translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation>%1: gotowe. Niewysłane zmiany z %2: Ctrl+Shift+O je przywraca.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation>Niewysłane zmiany z %1 wróciły; Wyślij zapisze je na plakietce.</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation>Nie udało się zachować niewysłanych zmian: %1</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation>Nie udało się zachować niewysłanych zmian, więc zostają tutaj, dopóki Zapisz jako ich nie zachowa albo Plik &gt; Odrzuć niewysłane zmiany ich nie odrzuci: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation>nie można tam usunąć dowiązania</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Dots of the picture</source>
        <translation>Punkty obrazu</translation>
    </message>
    <message>
        <source>Row %1 of %2, column %3 of %4</source>
        <translation>Wiersz %1 z %2, kolumna %3 z %4</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, świeci</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, nie świeci</translation>
    </message>
</context>
<context>
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szer.:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czc.:</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Zn.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation>Czcionka „Custom” nie jest zapisana: %1.

Jej znaki są przechowywane, dopóki działa Glowtag, i zapisywane ponownie przy zamknięciu edytora czcionek i przy zakończeniu Glowtag.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>A click opens the chooser of the character to draw</source>
        <translation>Kliknięcie otwiera wybór znaku do narysowania</translation>
    </message>
    <message>
        <source>Width of the character</source>
        <translation>Szerokość znaku</translation>
    </message>
    <message>
        <source>In columns, 0 to %1</source>
        <translation>W kolumnach, od 0 do %1</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Punkty znaku</translation>
    </message>
    <message>
        <source>Characters of the code page</source>
        <translation>Znaki strony kodowej</translation>
    </message>
    <message>
        <source>The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End choose another, Space opens the table of characters</source>
        <translation>Znak, którego glif jest pokazany: strzałki, Page Up, Page Down, Home i End wybierają inny, spacja otwiera tablicę znaków</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glif</translation>
    </message>
    <message>
        <source>Only &quot;Custom&quot; can be painted.</source>
        <translation>Rysować można tylko w „Custom”.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation>wiadomość %1: zachowano %2 z %3 znaków</translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation>Wiadomości zmieniono od ostatniego wysłania. Wysłać je na plakietkę, zapisać jako plik wiadomości czy odrzucić?</translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation>%1 zastępuje wiadomości zmienione od ostatniego wysłania. Najpierw zapisać je jako plik wiadomości czy odrzucić?</translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation>Niewysłane zmiany</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation>&amp;Edytor czcionek...</translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation>O programie Glowtag</translation>
    </message>
    <message>
        <source>Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation>Programuje plakietki imienne LED na USB (04d9:e002): cztery teksty, dwie grafiki, ich szybkości, tryby i jasność.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencja: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Strona domowa: %1</translation>
    </message>
</context>
</TS>
