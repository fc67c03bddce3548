<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation>el enlace no apunta a ningún archivo normal</translation>
    </message>
</context>
<context>
    <name>BadgeDiagnosis</name>
    <message>
        <source>%1 is in use by %2: close it, or choose another badge</source>
        <translation>%1 está en uso por %2: ciérrelo o elija otra placa</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Message %1 text</source>
        <translation>Texto del mensaje %1</translation>
    </message>
    <message>
        <source>Message %1 picture</source>
        <translation>Imagen del mensaje %1</translation>
    </message>
    <message>
        <source>Mode of message %1</source>
        <translation>Modo del mensaje %1</translation>
    </message>
    <message>
        <source>Message %1 icon</source>
        <translation>Icono del mensaje %1</translation>
    </message>
    <message>
        <source>A click edits the message and plays it alone in the preview</source>
        <translation>Un clic edita el mensaje y lo reproduce solo en la vista previa</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Writes the brightness and all six messages to the badge</source>
        <translation>Escribe el brillo y los seis mensajes en la placa</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Progreso del envío</translation>
    </message>
    <message>
        <source>Follows the badge being read or written</source>
        <translation>Sigue la lectura o la escritura de la placa</translation>
    </message>
    <message>
        <source>What holds now</source>
        <translation>El estado actual</translation>
    </message>
    <message>
        <source>Speed of message %1, 1 to %2</source>
        <translation>Velocidad del mensaje %1, 1 a %2</translation>
    </message>
    <message>
        <source>1 is the slowest</source>
        <translation>1 es la más lenta</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 a %1</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Hasta %1 caracteres</translation>
    </message>
    <message>
        <source>Dots of message %1</source>
        <translation>Puntos del mensaje %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envío</translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation>Mensaje %1: imagen</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation>La imagen mide %1 x %2 píxeles; la placa tiene 7 filas de alto.</translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation>Los puntos se encienden donde la imagen es más oscura que este valor (0 a 255); al principio se elige a partir de la imagen</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Umbral:</translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation>&amp;Invertir: se encienden las partes claras</translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation>&amp;Ajustar a 7 filas</translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation>&amp;Cortar tal cual</translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation>Las 7 filas superiores tal como están, sin escalar</translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation>caben %1 de %2 columnas</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation>%1, tal como quedará</translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation>Mensaje %1</translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation>Velocidad: 1 (la más lenta) a %1</translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation>Cómo muestra la placa el mensaje</translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation>Brillo: 1 a %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Lum</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation>&amp;Editar a mano</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Pegar &amp;texto</translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation>Pegar &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation>Insertar i&amp;cono</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation>&amp;Restaurar cambios no enviados</translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation>&amp;Descartar cambios no enviados</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation>&amp;Placa</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Leer de nuevo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation>&amp;Vista previa de la placa</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>F&amp;uentes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation>A&amp;cerca de Glowtag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dición</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation>el mensaje %1 está lleno (%2 de %2 columnas usadas): se omitió el resto</translation>
    </message>
    <message>
        <source>%1 of %2 columns</source>
        <translation>%1 de %2 columnas</translation>
    </message>
    <message>
        <source>%1, columns %2 to %3 selected</source>
        <translation>%1, columnas %2 a %3 seleccionadas</translation>
    </message>
    <message>
        <source>%1, caret before column %2</source>
        <translation>%1, cursor antes de la columna %2</translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation>Mensaje %1: puntos</translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation>mensaje %1: %2 de %3 columnas%4</translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation>; cambiado desde el último envío</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glowtag Manual</source>
        <translation>Manual de Glowtag</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Buscar en el manual</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Contenido del manual</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Badge display</source>
        <translation>Pantalla de la placa</translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation>el mensaje %1 tiene %2 libres: el icono «%3» (%4) no cabe</translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation>Archivos de mensajes (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation>Abrir mensajes</translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation>Archivos de mensajes (*.json)</translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes para el mensaje 5 o 6 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation>%1: una imagen se coloca en el mensaje 5 o 6 una vez leída una placa</translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation>Guardar mensajes</translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation>%1 se abre una vez leída una placa, y se comprueba con ella</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation>Guardado %1; %2</translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation>%1: una imagen va en el mensaje 5 o 6; suéltela allí</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation>%1: solo se pueden abrir archivos de este equipo</translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation>Restaurando los cambios no enviados de %1</translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation>No hay cambios no enviados que restaurar.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation>Los cambios no enviados de %1 se guardan hasta que se lea una placa; entonces Ctrl+Mayús+O los restaura.</translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Mensaje %1: imagen, %n columna</numerusform>
            <numerusform>Mensaje %1: imagen, %n columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>Message %1: %2</source>
        <translation>Mensaje %1: %2</translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation>mensaje %1: %2: omitido</translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation>La imagen no se colocó: la placa se fue.</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>la imagen</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation>Vista previa de la placa</translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation>La pantalla de la placa, en columnas de LED; la placa no la indica</translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation>Textos aproximados: la placa los dibuja con su propia fuente.</translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation>Ancho de pantalla:</translation>
    </message>
    <message>
        <source>Display width</source>
        <translation>Ancho de pantalla</translation>
    </message>
    <message>
        <source>LED columns, 1 to %1</source>
        <translation>Columnas de LED, 1 a %1</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: dark, no message to play</source>
        <translation>La pantalla LED de la placa, %1 columnas: apagada, ningún mensaje que reproducir</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: plays the messages as the badge will</source>
        <translation>La pantalla LED de la placa, %1 columnas: reproduce los mensajes como los mostrará la placa</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause the preview</source>
        <translation>Pausar la vista previa</translation>
    </message>
    <message>
        <source>Nothing to play: every message is empty</source>
        <translation>Nada que reproducir: todos los mensajes están vacíos</translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation>glowtag: no se puede crear %1; no se impide una segunda ventana sobre él</translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation>glowtag: no se puede bloquear %1; no se impide una segunda ventana sobre él</translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation>glowtag: la ventana sobre %1 ya está abierta y se trajo al frente</translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation>glowtag: una ventana sobre %1 ya está abierta pero no responde; no se abre una segunda ventana sobre sus cambios</translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation>glowtag: un segundo inicio no puede alcanzar esta ventana (%1), y terminará diciéndolo</translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation>mover</translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation>titilar, mover</translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation>subir</translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>titilar</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>fijo</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation>No hay ninguna placa conectada.</translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation>Leyendo la placa en %1 ...</translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation>Lista: %1, ISO-8859-%2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation>%1: la placa no responde; desconéctela y vuelva a conectarla.</translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation>%1: %2; Enviar la escribe de nuevo.</translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation>Enviando: los mensajes no se pueden editar hasta que termine la transferencia.</translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation>Enviado a las %1.</translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation>Terminando el envío antes de cerrar, para que ningún mensaje quede a medio escribir.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>la cabecera</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>mensaje %1</translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation>El envío falló en %1: %2.</translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation>Abierto %1; Enviar lo escribe en la placa.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Guardado %1.</translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation>%1: cambiado desde el último envío.</translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation>No hay ninguna placa conectada. Los cambios no enviados se guardaron (%1): Ctrl+Mayús+O los restaura una vez leída una placa.</translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation>%1: lista. Cambios no enviados de %2: Ctrl+Mayús+O los restaura.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation>Los cambios no enviados de %1 han vuelto; Enviar los escribe en la placa.</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation>No se pudieron guardar los cambios no enviados: %1</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation>No se pudieron guardar los cambios no enviados, así que se quedan aquí hasta que Guardar como los guarde o Archivo &gt; Descartar cambios no enviados los descarte: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation>el enlace de allí no se puede quitar</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dots of the picture</source>
        <translation>Puntos de la imagen</translation>
    </message>
    <message>
        <source>Row %1 of %2, column %3 of %4</source>
        <translation>Fila %1 de %2, columna %3 de %4</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, encendido</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, apagado</translation>
    </message>
</context>
<context>
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Car.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation>La fuente «Custom» no está guardada: %1.

Sus glifos se conservan mientras Glowtag se ejecuta, y se guardan de nuevo al cerrar el editor de fuentes y al terminar Glowtag.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>A click opens the chooser of the character to draw</source>
        <translation>Un clic abre el selector del carácter que dibujar</translation>
    </message>
    <message>
        <source>Width of the character</source>
        <translation>Ancho del carácter</translation>
    </message>
    <message>
        <source>In columns, 0 to %1</source>
        <translation>En columnas, 0 a %1</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Puntos del carácter</translation>
    </message>
    <message>
        <source>Characters of the code page</source>
        <translation>Caracteres de la página de códigos</translation>
    </message>
    <message>
        <source>The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End choose another, Space opens the table of characters</source>
        <translation>El carácter cuyo glifo se muestra: las flechas, Re Pág, Av Pág, Inicio y Fin eligen otro, Espacio abre la tabla de caracteres</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glifo</translation>
    </message>
    <message>
        <source>Only &quot;Custom&quot; can be painted.</source>
        <translation>Solo «Custom» se puede pintar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation>mensaje %1: se conservaron %2 de %3 caracteres</translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation>Los mensajes se cambiaron desde el último envío. ¿Enviarlos a la placa, guardarlos como archivo de mensajes o descartarlos?</translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation>%1 reemplaza los mensajes cambiados desde el último envío. ¿Guardarlos antes como archivo de mensajes o descartarlos?</translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation>Cambios no enviados</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation>&amp;Editor de fuentes...</translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation>Acerca de Glowtag</translation>
    </message>
    <message>
        <source>Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation>Programa placas de nombre LED USB (04d9:e002): cuatro textos, dos gráficos, sus velocidades, modos y el brillo.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Página principal: %1</translation>
    </message>
</context>
</TS>
