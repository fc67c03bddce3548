<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>the link points at no regular file</source>
        <translation>le lien ne pointe vers aucun fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>BadgeDiagnosis</name>
    <message>
        <source>%1 is in use by %2: close it, or choose another badge</source>
        <translation>%1 est utilisé par %2 : fermez-le, ou choisissez un autre badge</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Message %1 text</source>
        <translation>Texte du message %1</translation>
    </message>
    <message>
        <source>Message %1 picture</source>
        <translation>Image du message %1</translation>
    </message>
    <message>
        <source>Mode of message %1</source>
        <translation>Mode du message %1</translation>
    </message>
    <message>
        <source>Message %1 icon</source>
        <translation>Icône du message %1</translation>
    </message>
    <message>
        <source>A click edits the message and plays it alone in the preview</source>
        <translation>Un clic modifie le message et le joue seul dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Writes the brightness and all six messages to the badge</source>
        <translation>Écrit la luminosité et les six messages sur le badge</translation>
    </message>
    <message>
        <source>Sending progress</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message>
        <source>Follows the badge being read or written</source>
        <translation>Suit la lecture ou l&apos;écriture du badge</translation>
    </message>
    <message>
        <source>What holds now</source>
        <translation>L&apos;état actuel</translation>
    </message>
    <message>
        <source>Speed of message %1, 1 to %2</source>
        <translation>Vitesse du message %1, 1 à %2</translation>
    </message>
    <message>
        <source>1 is the slowest</source>
        <translation>1 est la plus lente</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 à %1</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Jusqu&apos;à %1 caractères</translation>
    </message>
    <message>
        <source>Dots of message %1</source>
        <translation>Points du message %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
</context>
<context>
    <name>FitPictureDialog</name>
    <message>
        <source>Message %1: picture</source>
        <translation>Message %1 : image</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; the badge is 7 rows high.</source>
        <translation>L&apos;image fait %1 x %2 pixels ; le badge a 7 lignes de haut.</translation>
    </message>
    <message>
        <source>Dots are lit where the picture is darker than this (0 to 255); chosen from the picture to begin with</source>
        <translation>Les points s&apos;allument là où l&apos;image est plus sombre que cette valeur (0 à 255) ; choisie d&apos;après l&apos;image au départ</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Seuil :</translation>
    </message>
    <message>
        <source>&amp;Invert: light parts lit</source>
        <translation>&amp;Inverser : les parties claires s&apos;allument</translation>
    </message>
    <message>
        <source>&amp;Fit to 7 rows</source>
        <translation>&amp;Ajuster à 7 lignes</translation>
    </message>
    <message>
        <source>&amp;Cut as it is</source>
        <translation>&amp;Couper tel quel</translation>
    </message>
    <message>
        <source>The top 7 rows as they are, never scaled</source>
        <translation>Les 7 lignes du haut telles quelles, jamais mises à l&apos;échelle</translation>
    </message>
    <message>
        <source>%1 of %2 columns fit</source>
        <translation>%1 colonnes sur %2 tiennent</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>%1, as it will land</source>
        <translation>%1, tel qu&apos;il arrivera</translation>
    </message>
</context>
<context>
    <name>FormMainLayout</name>
    <message>
        <source>Message %1</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>Speed: 1 (slowest) to %1</source>
        <translation>Vitesse : 1 (la plus lente) à %1</translation>
    </message>
    <message>
        <source>How the badge shows the message</source>
        <translation>Comment le badge affiche le message</translation>
    </message>
    <message>
        <source>Brightness: 1 to %1</source>
        <translation>Luminosité : 1 à %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Show Mode</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Lum</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Manual &amp;Edit</source>
        <translation>Modifier à la &amp;main</translation>
    </message>
    <message>
        <source>Paste &amp;Text</source>
        <translation>Coller du &amp;texte</translation>
    </message>
    <message>
        <source>Paste &amp;Bitmap</source>
        <translation>Coller une &amp;image</translation>
    </message>
    <message>
        <source>&amp;Insert Icon</source>
        <translation>Insérer une i&amp;cône</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Restore Unsent Edits</source>
        <translation>&amp;Restaurer les modifications non envoyées</translation>
    </message>
    <message>
        <source>&amp;Discard Unsent Edits</source>
        <translation>&amp;Abandonner les modifications non envoyées</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Badge</source>
        <translation>&amp;Badge</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Relire</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Badge &amp;Preview</source>
        <translation>&amp;Aperçu du badge</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>&amp;Polices</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About Glowtag</source>
        <translation>À &amp;propos de Glowtag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>GraphicLine</name>
    <message>
        <source>message %1 is full (%2 of %2 columns used): the rest was left out</source>
        <translation>le message %1 est plein (%2 colonnes sur %2 utilisées) : le reste a été laissé de côté</translation>
    </message>
    <message>
        <source>%1 of %2 columns</source>
        <translation>%1 colonnes sur %2</translation>
    </message>
    <message>
        <source>%1, columns %2 to %3 selected</source>
        <translation>%1, colonnes %2 à %3 sélectionnées</translation>
    </message>
    <message>
        <source>%1, caret before column %2</source>
        <translation>%1, curseur avant la colonne %2</translation>
    </message>
</context>
<context>
    <name>GraphicMessages</name>
    <message>
        <source>Message %1: dots</source>
        <translation>Message %1 : points</translation>
    </message>
    <message>
        <source>message %1: %2 of %3 columns%4</source>
        <translation>message %1 : %2 colonnes sur %3%4</translation>
    </message>
    <message>
        <source>; changed since the last Send</source>
        <translation> ; modifié depuis le dernier envoi</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glowtag Manual</source>
        <translation>Manuel de Glowtag</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Rechercher dans le manuel</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Chercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Chercher le précédent</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Chercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Chercher le suivant</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Sommaire du manuel</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Badge display</source>
        <translation>Afficheur du badge</translation>
    </message>
</context>
<context>
    <name>LineMenu</name>
    <message>
        <source>message %1 has %2 free: the icon &quot;%3&quot; (%4) does not fit</source>
        <translation>le message %1 a %2 de libre : l&apos;icône « %3 » (%4) ne tient pas</translation>
    </message>
</context>
<context>
    <name>MessageFileActions</name>
    <message>
        <source>Message files (*.json);;All files (*)</source>
        <translation>Fichiers de messages (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open messages</source>
        <translation>Ouvrir des messages</translation>
    </message>
    <message>
        <source>Message files (*.json)</source>
        <translation>Fichiers de messages (*.json)</translation>
    </message>
    <message>
        <source>Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images pour le message 5 ou 6 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: a picture is placed on message 5 or 6 once a badge is read</source>
        <translation>%1 : une image est placée sur le message 5 ou 6 une fois un badge lu</translation>
    </message>
    <message>
        <source>Save messages</source>
        <translation>Enregistrer les messages</translation>
    </message>
    <message>
        <source>%1 is opened once a badge has been read, and checked against it</source>
        <translation>%1 est ouvert une fois un badge lu, et vérifié par rapport à lui</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Saved %1; %2</source>
        <translation>%1 enregistré ; %2</translation>
    </message>
    <message>
        <source>%1: a picture goes on message 5 or 6; drop it there</source>
        <translation>%1 : une image va sur le message 5 ou 6 ; déposez-la là</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;image</translation>
    </message>
    <message>
        <source>%1: only files on this computer can be opened</source>
        <translation>%1 : seuls les fichiers de cet ordinateur peuvent être ouverts</translation>
    </message>
    <message>
        <source>Restoring the unsent edits from %1</source>
        <translation>Restauration des modifications non envoyées de %1</translation>
    </message>
    <message>
        <source>There are no unsent edits to restore.</source>
        <translation>Il n&apos;y a aucune modification non envoyée à restaurer.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 stay kept until a badge is read; Ctrl+Shift+O then restores them.</source>
        <translation>Les modifications non envoyées de %1 restent gardées jusqu&apos;à la lecture d&apos;un badge ; Ctrl+Maj+O les restaure alors.</translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Message %1 : image, %n colonne</numerusform>
            <numerusform>Message %1 : image, %n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Message %1: %2</source>
        <translation>Message %1 : %2</translation>
    </message>
</context>
<context>
    <name>NotInWords</name>
    <message>
        <source>message %1: %2: left out</source>
        <translation>message %1 : %2 : laissé de côté</translation>
    </message>
</context>
<context>
    <name>PicturePlacer</name>
    <message>
        <source>The picture was not placed: the badge went.</source>
        <translation>L&apos;image n&apos;a pas été placée : le badge est parti.</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l&apos;image</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Badge preview</source>
        <translation>Aperçu du badge</translation>
    </message>
    <message>
        <source>The badge&apos;s display, in LED columns; the badge does not tell it</source>
        <translation>L&apos;afficheur du badge, en colonnes de LED ; le badge ne l&apos;indique pas</translation>
    </message>
    <message>
        <source>Texts approximate: the badge draws them with its own font.</source>
        <translation>Textes approximatifs : le badge les dessine avec sa propre police.</translation>
    </message>
    <message>
        <source>Display width:</source>
        <translation>Largeur d&apos;affichage :</translation>
    </message>
    <message>
        <source>Display width</source>
        <translation>Largeur d&apos;affichage</translation>
    </message>
    <message>
        <source>LED columns, 1 to %1</source>
        <translation>Colonnes de LED, 1 à %1</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: dark, no message to play</source>
        <translation>L&apos;afficheur LED du badge, %1 colonnes : éteint, aucun message à jouer</translation>
    </message>
    <message>
        <source>The badge&apos;s LED display, %1 columns: plays the messages as the badge will</source>
        <translation>L&apos;afficheur LED du badge, %1 colonnes : joue les messages comme le badge les affichera</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause the preview</source>
        <translation>Mettre l&apos;aperçu en pause</translation>
    </message>
    <message>
        <source>Nothing to play: every message is empty</source>
        <translation>Rien à lire : tous les messages sont vides</translation>
    </message>
</context>
<context>
    <name>SingleWindow</name>
    <message>
        <source>glowtag: %1 cannot be created; a second window on it is not prevented</source>
        <translation>glowtag : %1 ne peut pas être créé ; une seconde fenêtre dessus n&apos;est pas empêchée</translation>
    </message>
    <message>
        <source>glowtag: %1 cannot be locked; a second window on it is not prevented</source>
        <translation>glowtag : %1 ne peut pas être verrouillé ; une seconde fenêtre dessus n&apos;est pas empêchée</translation>
    </message>
    <message>
        <source>glowtag: the window on %1 is open already and was brought forward</source>
        <translation>glowtag : la fenêtre sur %1 est déjà ouverte et a été mise au premier plan</translation>
    </message>
    <message>
        <source>glowtag: a window on %1 is open already but does not answer; no second window is opened over its edits</source>
        <translation>glowtag : une fenêtre sur %1 est déjà ouverte mais ne répond pas ; aucune seconde fenêtre n&apos;est ouverte par-dessus ses modifications</translation>
    </message>
    <message>
        <source>glowtag: a second start cannot reach this window (%1), and will end saying so</source>
        <translation>glowtag : un second lancement ne peut pas joindre cette fenêtre (%1) et s&apos;arrêtera en le disant</translation>
    </message>
</context>
<context>
    <name>SlotRecord</name>
    <message>
        <source>move</source>
        <translation>défiler</translation>
    </message>
    <message>
        <source>flash then move</source>
        <translation>clignote, défile</translation>
    </message>
    <message>
        <source>scroll up</source>
        <translation>monter</translation>
    </message>
    <message>
        <source>scroll down</source>
        <translation>descendre</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>clignoter</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>fixe</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No badge is plugged in.</source>
        <translation>Aucun badge n&apos;est branché.</translation>
    </message>
    <message>
        <source>Reading the badge at %1 ...</source>
        <translation>Lecture du badge sur %1 ...</translation>
    </message>
    <message>
        <source>Ready: %1, ISO-8859-%2.</source>
        <translation>Prêt : %1, ISO-8859-%2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1: the badge does not answer; unplug it and plug it in again.</source>
        <translation>%1 : le badge ne répond pas ; débranchez-le et rebranchez-le.</translation>
    </message>
    <message>
        <source>%1: %2; Send writes it anew.</source>
        <translation>%1 : %2 ; Envoyer le réécrit.</translation>
    </message>
    <message>
        <source>Sending: the messages cannot be edited until the upload ends.</source>
        <translation>Envoi : les messages ne peuvent pas être modifiés avant la fin du transfert.</translation>
    </message>
    <message>
        <source>Sent at %1.</source>
        <translation>Envoyé à %1.</translation>
    </message>
    <message>
        <source>Finishing Send before closing, so that no message is left half written.</source>
        <translation>Fin de l&apos;envoi avant la fermeture, pour qu&apos;aucun message ne reste à moitié écrit.</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>message %1</translation>
    </message>
    <message>
        <source>Send failed at %1: %2.</source>
        <translation>L&apos;envoi a échoué à %1 : %2.</translation>
    </message>
    <message>
        <source>Opened %1; Send writes it to the badge.</source>
        <translation>%1 ouvert ; Envoyer l&apos;écrit sur le badge.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>%1: changed since the last Send.</source>
        <translation>%1 : modifié depuis le dernier envoi.</translation>
    </message>
    <message>
        <source>No badge is plugged in. The unsent edits were kept (%1): Ctrl+Shift+O restores them once a badge is read.</source>
        <translation>Aucun badge n&apos;est branché. Les modifications non envoyées ont été gardées (%1) : Ctrl+Maj+O les restaure une fois un badge lu.</translation>
    </message>
    <message>
        <source>%1: ready. Unsent edits from %2: Ctrl+Shift+O restores them.</source>
        <translation>%1 : prêt. Modifications non envoyées de %2 : Ctrl+Maj+O les restaure.</translation>
    </message>
    <message>
        <source>The unsent edits from %1 are back; Send writes them to the badge.</source>
        <translation>Les modifications non envoyées de %1 sont revenues ; Envoyer les écrit sur le badge.</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept: %1</source>
        <translation>Les modifications non envoyées n&apos;ont pas pu être gardées : %1</translation>
    </message>
    <message>
        <source>The unsent edits could not be kept, so they stay here until Save As keeps them or File &gt; Discard Unsent Edits lets them go: %1</source>
        <translation>Les modifications non envoyées n&apos;ont pas pu être gardées ; elles restent ici jusqu&apos;à ce qu&apos;Enregistrer sous les garde ou que Fichier &gt; Abandonner les modifications non envoyées les abandonne : %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>TFontController</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>the link there cannot be removed</source>
        <translation>le lien ne peut pas y être supprimé</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dots of the picture</source>
        <translation>Points de l&apos;image</translation>
    </message>
    <message>
        <source>Row %1 of %2, column %3 of %4</source>
        <translation>Ligne %1 sur %2, colonne %3 sur %4</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, allumé</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, éteint</translation>
    </message>
</context>
<context>
    <name>TFormFonts</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Pol.:</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Car.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The font &quot;Custom&quot; is not saved: %1.

Its glyphs are kept while Glowtag runs, and saved again when the font editor closes and when Glowtag ends.</source>
        <translation>La police « Custom » n&apos;est pas enregistrée : %1.

Ses glyphes sont gardés tant que Glowtag tourne, et enregistrés de nouveau à la fermeture de l&apos;éditeur de polices et à la fin de Glowtag.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>A click opens the chooser of the character to draw</source>
        <translation>Un clic ouvre le choix du caractère à dessiner</translation>
    </message>
    <message>
        <source>Width of the character</source>
        <translation>Largeur du caractère</translation>
    </message>
    <message>
        <source>In columns, 0 to %1</source>
        <translation>En colonnes, 0 à %1</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Points du caractère</translation>
    </message>
    <message>
        <source>Characters of the code page</source>
        <translation>Caractères de la page de code</translation>
    </message>
    <message>
        <source>The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End choose another, Space opens the table of characters</source>
        <translation>Le caractère dont le glyphe est affiché : les flèches, Page précédente, Page suivante, Début et Fin en choisissent un autre, Espace ouvre la table des caractères</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Only &quot;Custom&quot; can be painted.</source>
        <translation>Seule « Custom » peut être dessinée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>message %1: kept %2 of %3 characters</source>
        <translation>message %1 : %2 caractères sur %3 gardés</translation>
    </message>
</context>
<context>
    <name>UnsentEdits</name>
    <message>
        <source>The messages were changed since the last Send. Send them to the badge, save them as a message file, or discard them?</source>
        <translation>Les messages ont été modifiés depuis le dernier envoi. Les envoyer au badge, les enregistrer dans un fichier de messages, ou les abandonner ?</translation>
    </message>
    <message>
        <source>%1 replaces the messages changed since the last Send. Save them as a message file first, or discard them?</source>
        <translation>%1 remplace les messages modifiés depuis le dernier envoi. Les enregistrer d&apos;abord dans un fichier de messages, ou les abandonner ?</translation>
    </message>
    <message>
        <source>Unsent edits</source>
        <translation>Modifications non envoyées</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>Font &amp;Editor...</source>
        <translation>Éditeur de &amp;polices...</translation>
    </message>
    <message>
        <source>About Glowtag</source>
        <translation>À propos de Glowtag</translation>
    </message>
    <message>
        <source>Programs USB LED name badges (04d9:e002): four texts, two graphics, their speeds, modes and the brightness.</source>
        <translation>Programme les badges nominatifs à LED USB (04d9:e002) : quatre textes, deux graphiques, leurs vitesses, modes et la luminosité.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Page d&apos;accueil : %1</translation>
    </message>
</context>
</TS>
