<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BrushCommands</name>
    <message>
        <source>No swap: in the normal mode a background cannot be bright, as %1 is; switch Inverse on first.</source>
        <translation>Kein Tausch: im normalen Modus kann ein Hintergrund nicht hell sein, wie %1 es ist; schalten Sie zuerst Invers ein.</translation>
    </message>
    <message>
        <source>No swap: in the inverse mode a foreground cannot be bright, as %1 is; switch Inverse off first.</source>
        <translation>Kein Tausch: im inversen Modus kann ein Vordergrund nicht hell sein, wie %1 es ist; schalten Sie zuerst Invers aus.</translation>
    </message>
    <message>
        <source>Next Foreground</source>
        <translation>Nächster Vordergrund</translation>
    </message>
    <message>
        <source>Previous Foreground</source>
        <translation>Vorheriger Vordergrund</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>Nächster Hintergrund</translation>
    </message>
    <message>
        <source>Previous Background</source>
        <translation>Vorheriger Hintergrund</translation>
    </message>
    <message>
        <source>Swap Foreground and Background</source>
        <translation>Vorder- und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>Swapped: %1 on %2</source>
        <translation>Getauscht: %1 auf %2</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
</context>
<context>
    <name>CharacterNames</name>
    <message>
        <source>char %1</source>
        <translation>Zeichen %1</translation>
    </message>
</context>
<context>
    <name>CharacterSets</name>
    <message>
        <source>Shading</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>Signs 1</source>
        <translation>Symbole 1</translation>
    </message>
    <message>
        <source>Signs 2</source>
        <translation>Symbole 2</translation>
    </message>
    <message>
        <source>Signs 3</source>
        <translation>Symbole 3</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Eigene 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Eigene 2</translation>
    </message>
    <message>
        <source>User 3</source>
        <translation>Eigene 3</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>usage: opaltint-cli COMMAND [ARGUMENTS]
       opaltint-cli --help | --version

Commands:
  export PICTURE.drw [--back N] [--bytes] [--max-line BYTES] [--template COMMAND]
                                              write the picture&apos;s percent-code text
  import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]
                                              make a drawing from percent-code text
  render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]
                                              draw the picture as the editor shows it, or
                                              write it for terminals or web pages
  import-image IMAGE -o PICTURE.drw|- [--width N] [--height N] [--characters ascii|latin1|blank]
               [--dither none|ordered|diffusion]
                                              make a drawing from a PNG, JPEG, GIF, BMP or WebP
  import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]
                                              make a drawing from ANSI art or terminal text
  banner TEXT -o PICTURE.drw|- [--font NAME]  write TEXT in large letters of a FIGlet font
  check PICTURE.drw [--back N]                say whether the file loads and exports, or where
                                              not, and warn of cells a receiver will not show
  preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png [--back N]
          [--font FAMILY] [--size PX]         write what a player receives

Run &apos;opaltint-cli COMMAND --help&apos; for more on a command.
</source>
        <translation>Aufruf: opaltint-cli BEFEHL [ARGUMENTE]
        opaltint-cli --help | --version

Befehle:
  export PICTURE.drw [--back N] [--bytes] [--max-line BYTES] [--template COMMAND]
                                              den Prozentcode-Text des Bildes schreiben
  import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]
                                              eine Zeichnung aus Prozentcode-Text machen
  render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]
                                              das Bild zeichnen, wie der Editor es zeigt,
                                              oder für Terminals oder Webseiten schreiben
  import-image IMAGE -o PICTURE.drw|- [--width N] [--height N] [--characters ascii|latin1|blank]
               [--dither none|ordered|diffusion]
                                              eine Zeichnung aus PNG, JPEG, GIF, BMP oder WebP machen
  import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]
                                              eine Zeichnung aus ANSI-Art oder Terminaltext machen
  banner TEXT -o PICTURE.drw|- [--font NAME]  TEXT in großen Buchstaben einer FIGlet-Schrift schreiben
  check PICTURE.drw [--back N]                sagen, ob die Datei lädt und sich exportieren lässt,
                                              oder wo nicht, und vor Zellen warnen, die ein
                                              Empfänger nicht zeigt
  preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png [--back N]
          [--font FAMILY] [--size PX]         schreiben, was ein Spieler empfängt

„opaltint-cli BEFEHL --help“ sagt mehr über einen Befehl.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli export PICTURE.drw [--back N] [--bytes] [--max-line BYTES]
                           [--template COMMAND]

Writes to standard output the text that Copy to Clip puts on the clipboard for the
picture, for a receiver whose own background is index N (1 to 16, default 1).
The text is UTF-8; --bytes writes its 8-bit characters unchanged instead.
--max-line writes the text in parts of whole rows, one part to a line, each at most BYTES
long as UTF-8 (a stock receiver keeps 7,990 bytes of a line). Each part starts from the
receiver&apos;s start state and leaves the end of its last row to the end of the line; with room
for the whole text, the output is the text itself. Exit status 1 when a row alone is longer.
--template writes each part in the command that sends it to the server, such as
&quot;&amp;PICTURE{n} me={text}&quot;: {n} is the part&apos;s number from 1 and {text} its text. The
command&apos;s own bytes count against the line (7,800 bytes unless --max-line says otherwise).
Exit status 1, with &quot;Sanity Check Failed.&quot; and the cell&apos;s row and column, when a cell
pairs a bright foreground with a bright background.
</source>
        <translation>Aufruf: opaltint-cli export PICTURE.drw [--back N] [--bytes] [--max-line BYTES]
                            [--template COMMAND]

Schreibt auf die Standardausgabe den Text, den „In Ablage“ für das Bild in die
Zwischenablage legt, für einen Empfänger, dessen eigener Hintergrund Index N ist
(1 bis 16, Vorgabe 1). Der Text ist UTF-8; --bytes schreibt stattdessen seine
8-Bit-Zeichen unverändert.
--max-line schreibt den Text in Teilen aus ganzen Zeilen, ein Teil je Zeile, jeder als UTF-8
höchstens BYTES lang (ein üblicher Empfänger behält 7.990 Bytes einer Zeile). Jeder Teil
beginnt im Anfangszustand des Empfängers und überlässt das Ende seiner letzten Bildzeile
dem Zeilenende; ist Platz für den ganzen Text, ist die Ausgabe der Text selbst.
Exit-Status 1, wenn eine Bildzeile allein länger ist.
--template schreibt jeden Teil in den Befehl, der ihn an den Server schickt, etwa
„&amp;PICTURE{n} me={text}“: {n} ist die Nummer des Teils ab 1 und {text} sein Text. Die
eigenen Bytes des Befehls zählen zur Zeile (7.800 Bytes, wenn --max-line nichts anderes sagt).
Exit-Status 1, mit „Plausibilitätsprüfung fehlgeschlagen.“ und Zeile und Spalte der Zelle,
wenn eine Zelle einen hellen Vordergrund mit einem hellen Hintergrund paart.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]

Reads percent-code text from the file TEXT, or from standard input, and writes the drawing
it shows, for a receiver whose own background is index N (1 to 16, default 1); -o - writes
it to standard output. The text is UTF-8; --bytes reads 8-bit characters. One line break at
its end is ignored, any other is a fault. Nothing is written when the text has a fault.
</source>
        <translation>Aufruf: opaltint-cli import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]

Liest Prozentcode-Text aus der Datei TEXT oder von der Standardeingabe und schreibt die
Zeichnung, die er zeigt, für einen Empfänger, dessen eigener Hintergrund Index N ist
(1 bis 16, Vorgabe 1); -o - schreibt sie auf die Standardausgabe. Der Text ist UTF-8;
--bytes liest 8-Bit-Zeichen. Ein Zeilenumbruch an seinem Ende wird übergangen, jeder andere
ist ein Fehler. Hat der Text einen Fehler, wird nichts geschrieben.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]

png (the default) draws the picture into a PNG image exactly as the editor&apos;s drawing window
shows it, with its border, in the editor&apos;s start font or in FAMILY at PX pixels. The font
must make cells 6 to 72 pixels high, as in the editor; a FAMILY that is not installed is
named on standard error with the one drawn in instead. No screen is needed: the image is
drawn off screen whatever display the environment names.
ansi writes UTF-8 text with 16-colour SGR codes that a terminal shows as drawn, each row
reset at its end. html writes one page with inline CSS and no scripts that shows the picture
cell for cell in the drawing font&apos;s family (or FAMILY).
Without --format, the format follows OUT&apos;s extension (.png, .ans, .html or .htm).
-o - writes to standard output.
</source>
        <translation>Aufruf: opaltint-cli render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]

png (die Vorgabe) zeichnet das Bild in ein PNG-Bild, genau wie das Zeichenfenster des
Editors es zeigt, mit seinem Rand, in der Startschrift des Editors oder in FAMILY mit PX
Pixeln. Die Schrift muss Zellen von 6 bis 72 Pixeln Höhe ergeben, wie im Editor; eine
FAMILY, die nicht installiert ist, wird auf der Standardfehlerausgabe genannt, mit der
Schrift, in der stattdessen gezeichnet wird. Kein Bildschirm ist nötig: das Bild wird
außerhalb des Bildschirms gezeichnet, welche Anzeige die Umgebung auch nennt.
ansi schreibt UTF-8-Text mit 16-Farben-SGR-Codes, den ein Terminal wie gezeichnet zeigt,
jede Zeile an ihrem Ende zurückgesetzt. html schreibt eine Seite mit eingebettetem CSS und
ohne Skripte, die das Bild Zelle für Zelle in der Familie der Zeichenschrift (oder FAMILY) zeigt.
Ohne --format folgt das Format der Endung von OUT (.png, .ans, .html oder .htm).
-o - schreibt auf die Standardausgabe.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli import-image IMAGE -o PICTURE.drw|- [--width N] [--height N]
                                 [--characters ascii|latin1|blank] [--dither none|ordered|diffusion]

Converts an image that Qt&apos;s image readers take (PNG, JPEG, GIF, BMP, WebP) into cells of 16
foregrounds on 8 normal backgrounds, at the top left of a drawing. Without a size, it fits
80 x 40 cells in the image&apos;s own shape at the start font&apos;s cell shape; with one of --width and
--height, the other follows the shape. --characters: printable ASCII (the default), with the
Latin-1 signs, or blanks only. --dither: none (the default), ordered or diffusion.
An image of 0 x 0 pixels or beyond 16384 on a side is refused. Exit status 1 on failure.
</source>
        <translation>Aufruf: opaltint-cli import-image IMAGE -o PICTURE.drw|- [--width N] [--height N]
                                  [--characters ascii|latin1|blank] [--dither none|ordered|diffusion]

Wandelt ein Bild, das Qts Bildleser lesen (PNG, JPEG, GIF, BMP, WebP), in Zellen aus 16
Vordergründen auf 8 normalen Hintergründen, oben links in einer Zeichnung. Ohne Größe passt
es in 80 x 40 Zellen, in der eigenen Form des Bildes bei der Zellform der Startschrift; mit
einem von --width und --height folgt das andere der Form. --characters: druckbares ASCII
(die Vorgabe), mit den Latin-1-Zeichen, oder nur Leerzeichen. --dither: none (die Vorgabe),
ordered oder diffusion.
Ein Bild von 0 x 0 Pixeln oder über 16384 auf einer Seite wird abgelehnt. Exit-Status 1 bei
einem Fehlschlag.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]

Reads ANSI art (code page 437 with SGR colours, cursor moves and a SAUCE record) or UTF-8
text with SGR codes from a terminal, and writes it at the top left of a drawing. The
encoding is code page 437 when a SAUCE record is present or the bytes are not UTF-8.
Characters the 8-bit set lacks become look-alikes, pairs a receiver cannot be sent change,
and what lies beyond 80 x 40 is cut; standard error says what changed.
</source>
        <translation>Aufruf: opaltint-cli import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]

Liest ANSI-Art (Codepage 437 mit SGR-Farben, Cursorbewegungen und einem SAUCE-Eintrag) oder
UTF-8-Text mit SGR-Codes aus einem Terminal und schreibt sie oben links in eine Zeichnung.
Die Kodierung ist Codepage 437, wenn ein SAUCE-Eintrag da ist oder die Bytes kein UTF-8 sind.
Zeichen, die dem 8-Bit-Satz fehlen, werden zu ähnlichen Zeichen, Paare, die sich einem
Empfänger nicht senden lassen, ändern sich, und was jenseits von 80 x 40 liegt, wird
abgeschnitten; die Standardfehlerausgabe sagt, was sich geändert hat.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli banner TEXT -o PICTURE.drw|- [--font NAME]

Writes TEXT in large letters of a FIGlet font (&quot;standard&quot; unless NAME, a font of the figlet
package or the path of an .flf file), white on black at the top left of a drawing. What is
wider than 80 columns is cut, and standard error says so.
</source>
        <translation>Aufruf: opaltint-cli banner TEXT -o PICTURE.drw|- [--font NAME]

Schreibt TEXT in großen Buchstaben einer FIGlet-Schrift („standard“, wenn nicht NAME, eine
Schrift des figlet-Pakets oder der Pfad einer .flf-Datei), weiß auf schwarz oben links in
eine Zeichnung. Was breiter als 80 Spalten ist, wird abgeschnitten, und die
Standardfehlerausgabe sagt es.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png
                            [--back N] [--font FAMILY] [--size PX]

Writes what a player receives of the picture, worked out from its export text for a
receiver whose own background is index N (1 to 16, default 1): on the server&apos;s default
Latin-1 connection (latin1), on one that negotiated UTF-8 (utf8), or on the default
connection with the player&apos;s colour off (plain). A dropped character pulls the rest of its
row one column left; a bright background reached through %ci shows its normal colour.
OUT.drw is a drawing file; OUT.png an image as render draws it, in its start font or in
FAMILY at PX pixels. Exit status 1, with &quot;Sanity Check Failed.&quot; and the cell&apos;s row and
column, when a cell pairs a bright foreground with a bright background: such a picture
sends nothing.
</source>
        <translation>Aufruf: opaltint-cli preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png
                             [--back N] [--font FAMILY] [--size PX]

Schreibt, was ein Spieler vom Bild empfängt, ermittelt aus seinem Exporttext für einen
Empfänger, dessen eigener Hintergrund Index N ist (1 bis 16, Vorgabe 1): auf der
voreingestellten Latin-1-Verbindung des Servers (latin1), auf einer, die UTF-8 ausgehandelt
hat (utf8), oder auf der voreingestellten Verbindung mit ausgeschalteter Farbe des Spielers
(plain). Ein weggelassenes Zeichen zieht den Rest seiner Zeile eine Spalte nach links; ein
heller Hintergrund, der über %ci erreicht wird, zeigt seine normale Farbe.
OUT.drw ist eine Zeichnungsdatei; OUT.png ein Bild, wie render es zeichnet, in seiner
Startschrift oder in FAMILY mit PX Pixeln. Exit-Status 1, mit „Plausibilitätsprüfung
fehlgeschlagen.“ und Zeile und Spalte der Zelle, wenn eine Zelle einen hellen Vordergrund
mit einem hellen Hintergrund paart: ein solches Bild sendet nichts.
</translation>
    </message>
    <message>
        <source>usage: opaltint-cli check PICTURE.drw [--back N]

Says whether the drawing file loads; if not, the line and column where it fails and why.
Names the cell, by row and column, at which export --back N (default 1) would stop with
&quot;Sanity Check Failed.&quot; because it pairs a bright foreground with a bright background.
For a picture that loads, warns of the cells that the export sends as blanks (control
characters and bytes Windows-1252 leaves undefined) and of those whose characters a
Latin-1 or a UTF-8 connection does not show, by row and column.
Bytes after the last row load but are noted as a warning.
Exit status 0 when it loads and exports, warnings or not; 1 when not.
</source>
        <translation>Aufruf: opaltint-cli check PICTURE.drw [--back N]

Sagt, ob die Zeichnungsdatei lädt; wenn nicht, Zeile und Spalte, an der es scheitert, und warum.
Nennt die Zelle, nach Zeile und Spalte, an der export --back N (Vorgabe 1) mit
„Plausibilitätsprüfung fehlgeschlagen.“ anhalten würde, weil sie einen hellen Vordergrund
mit einem hellen Hintergrund paart.
Für ein Bild, das lädt, warnt es vor den Zellen, die der Export als Leerzeichen sendet
(Steuerzeichen und Bytes, die Windows-1252 undefiniert lässt), und vor denen, deren Zeichen
eine Latin-1- oder eine UTF-8-Verbindung nicht zeigt, nach Zeile und Spalte.
Bytes nach der letzten Zeile laden, werden aber als Warnung vermerkt.
Exit-Status 0, wenn es lädt und sich exportieren lässt, mit Warnungen oder ohne; sonst 1.
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>expected one picture file</source>
        <translation>eine Bilddatei erwartet</translation>
    </message>
    <message>
        <source>%1: row %2, column %3: %4 (foreground %5 on background %6: a bright foreground on a bright background)</source>
        <translation>%1: Zeile %2, Spalte %3: %4 (Vordergrund %5 auf Hintergrund %6: ein heller Vordergrund auf hellem Hintergrund)</translation>
    </message>
    <message>
        <source>%1: the output would replace the input</source>
        <translation>%1: die Ausgabe würde die Eingabe ersetzen</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>import needs -o PICTURE.drw</source>
        <translation>import braucht -o PICTURE.drw</translation>
    </message>
    <message>
        <source>import reads one text</source>
        <translation>import liest einen Text</translation>
    </message>
    <message>
        <source>%1: byte %2: not UTF-8, or a character no picture cell can hold (try --bytes)</source>
        <translation>%1: Byte %2: kein UTF-8 oder ein Zeichen, das keine Bildzelle fassen kann (versuchen Sie --bytes)</translation>
    </message>
    <message>
        <source>no font family &apos;%1&apos; is installed; drawn in &apos;%2&apos; instead</source>
        <translation>keine Schriftfamilie „%1“ installiert; stattdessen in „%2“ gezeichnet</translation>
    </message>
    <message>
        <source>this font makes cells %1 pixels high; the editor draws cells %2 to %3 pixels high</source>
        <translation>diese Schrift ergibt Zellen von %1 Pixeln Höhe; der Editor zeichnet Zellen von %2 bis %3 Pixeln Höhe</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>das Bild lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>render needs -o OUT</source>
        <translation>render braucht -o OUT</translation>
    </message>
    <message>
        <source>preview needs --connection latin1, utf8 or plain</source>
        <translation>preview braucht --connection latin1, utf8 oder plain</translation>
    </message>
    <message>
        <source>preview needs -o OUT.drw or -o OUT.png</source>
        <translation>preview braucht -o OUT.drw oder -o OUT.png</translation>
    </message>
    <message>
        <source>-o takes a file ending in .drw or .png</source>
        <translation>-o nimmt eine Datei, die auf .drw oder .png endet</translation>
    </message>
    <message>
        <source>expected one image file</source>
        <translation>eine Bilddatei erwartet</translation>
    </message>
    <message>
        <source>import-image needs -o PICTURE.drw</source>
        <translation>import-image braucht -o PICTURE.drw</translation>
    </message>
    <message>
        <source>import-ansi needs -o PICTURE.drw</source>
        <translation>import-ansi braucht -o PICTURE.drw</translation>
    </message>
    <message>
        <source>import-ansi reads one file</source>
        <translation>import-ansi liest eine Datei</translation>
    </message>
    <message>
        <source>expected one text</source>
        <translation>einen Text erwartet</translation>
    </message>
    <message>
        <source>banner needs -o PICTURE.drw</source>
        <translation>banner braucht -o PICTURE.drw</translation>
    </message>
    <message>
        <source>the text holds a character no picture cell can hold</source>
        <translation>der Text enthält ein Zeichen, das keine Bildzelle fassen kann</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>columns %1-%2</source>
        <translation>Spalten %1-%2</translation>
    </message>
    <message>
        <source>%1: row %2, %3: warning: byte 0x%4, %5</source>
        <translation>%1: Zeile %2, %3: Warnung: Byte 0x%4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: %n bytes after the last row are ignored</source>
        <translation>
            <numerusform>%1: Warnung: %n Byte nach der letzten Zeile wird übergangen</numerusform>
            <numerusform>%1: Warnung: %n Bytes nach der letzten Zeile werden übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: loads</source>
        <translation>%1: lädt</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>ClipboardErrors</name>
    <message>
        <source>not a block of OpalTint cells</source>
        <translation>kein Block von OpalTint-Zellen</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>die Daten enden im Kopf</translation>
    </message>
    <message>
        <source>version %1 is not the version this editor reads (%2)</source>
        <translation>Version %1 ist nicht die Version, die dieser Editor liest (%2)</translation>
    </message>
    <message>
        <source>width %1 is outside 1..%2</source>
        <translation>Breite %1 liegt außerhalb von 1..%2</translation>
    </message>
    <message>
        <source>height %1 is outside 1..%2</source>
        <translation>Höhe %1 liegt außerhalb von 1..%2</translation>
    </message>
    <message>
        <source>foreground index %1 is outside 0..%2</source>
        <translation>Vordergrundindex %1 liegt außerhalb von 0..%2</translation>
    </message>
    <message>
        <source>background index %1 is outside 0..%2</source>
        <translation>Hintergrundindex %1 liegt außerhalb von 0..%2</translation>
    </message>
    <message>
        <source>the data ends before cell %1 of %2 is complete</source>
        <translation>die Daten enden, bevor Zelle %1 von %2 vollständig ist</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow the last cell</source>
        <translation>
            <numerusform>%n Byte folgt der letzten Zelle</numerusform>
            <numerusform>%n Bytes folgen der letzten Zelle</numerusform>
        </translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>OpalTint, an editor for colour text pictures.</source>
        <translation>OpalTint, ein Editor für farbige Textbilder.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>A drawing file to open.</source>
        <translation>Eine Zeichnungsdatei, die geöffnet wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[datei]</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <translation>%1: %2
„%1 --help“ sagt mehr.
</translation>
    </message>
    <message>
        <source>%1 %2
</source>
        <translation>%1 %2
</translation>
    </message>
    <message>
        <source>%1: opens one picture at a time: %2 opened, %3 not
</source>
        <translation>%1: öffnet ein Bild auf einmal: %2 geöffnet, %3 nicht
</translation>
    </message>
</context>
<context>
    <name>CopyReports</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln control characters</source>
        <translation>
            <numerusform>%Ln Steuerzeichen</numerusform>
            <numerusform>%Ln Steuerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln undefined bytes</source>
        <translation>
            <numerusform>%Ln undefiniertes Byte</numerusform>
            <numerusform>%Ln undefinierte Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>control characters</source>
        <translation>
            <numerusform>ein Steuerzeichen</numerusform>
            <numerusform>Steuerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undefined bytes</source>
        <translation>
            <numerusform>ein undefiniertes Byte</numerusform>
            <numerusform>undefinierte Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells went out as blanks (%1)</source>
        <translation>
            <numerusform>%Ln Zelle ging als Leerzeichen hinaus (%1)</numerusform>
            <numerusform>%Ln Zellen gingen als Leerzeichen hinaus (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>a control character: the export sends a blank</source>
        <translation>ein Steuerzeichen: der Export sendet ein Leerzeichen</translation>
    </message>
    <message>
        <source>no character in Windows-1252: the export sends a blank</source>
        <translation>kein Zeichen in Windows-1252: der Export sendet ein Leerzeichen</translation>
    </message>
    <message>
        <source>a Latin-1 connection drops it; a UTF-8 connection shows it</source>
        <translation>eine Latin-1-Verbindung verwirft es; eine UTF-8-Verbindung zeigt es</translation>
    </message>
    <message>
        <source>a Latin-1 connection shows a look-alike or &apos;?&apos;; a UTF-8 connection shows it</source>
        <translation>eine Latin-1-Verbindung zeigt ein ähnliches Zeichen oder „?“; eine UTF-8-Verbindung zeigt es</translation>
    </message>
    <message>
        <source>a soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it</source>
        <translation>ein weicher Trennstrich: eine UTF-8-Verbindung verwirft ihn; eine Latin-1-Verbindung zeigt ihn</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells hold characters a Latin-1 connection cannot show</source>
        <translation>
            <numerusform>%Ln Zelle enthält ein Zeichen, das eine Latin-1-Verbindung nicht zeigen kann</numerusform>
            <numerusform>%Ln Zellen enthalten Zeichen, die eine Latin-1-Verbindung nicht zeigen kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells hold soft hyphens, which a UTF-8 connection drops</source>
        <translation>
            <numerusform>%Ln Zelle enthält einen weichen Trennstrich, den eine UTF-8-Verbindung verwirft</numerusform>
            <numerusform>%Ln Zellen enthalten weiche Trennstriche, die eine UTF-8-Verbindung verwirft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen kopiert</numerusform>
            <numerusform>%Ln Zeichen kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>: longer than a line of %1; use File &gt; Copy in Parts</source>
        <translation>: länger als eine Zeile von %1; nehmen Sie Datei &gt; In Teilen kopieren</translation>
    </message>
    <message>
        <source> and %1 for the command</source>
        <translation> und %1 für den Befehl</translation>
    </message>
    <message>
        <source>Row %1 needs %2 bytes on its own%3, more than a line of %4</source>
        <translation>Zeile %1 braucht allein %2 Bytes%3, mehr als eine Zeile von %4</translation>
    </message>
    <message>
        <source>Sanity Check Failed.</source>
        <translation>Plausibilitätsprüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The command has no {text}, where each part&apos;s percent code goes, as in &quot;think {text}&quot;</source>
        <translation>Der Befehl hat kein {text}, wo der Prozentcode jedes Teils hingehört, wie in „think {text}“</translation>
    </message>
    <message>
        <source>The command has {text} more than once; each part&apos;s percent code goes in one place</source>
        <translation>Der Befehl hat {text} mehr als einmal; der Prozentcode jedes Teils gehört an eine Stelle</translation>
    </message>
    <message>
        <source>The command is more than one line; the server would end it at the line break</source>
        <translation>Der Befehl hat mehr als eine Zeile; der Server würde ihn am Zeilenumbruch beenden</translation>
    </message>
    <message>
        <source>The command holds a character the server cannot read (it reads Windows-1252), at byte %1</source>
        <translation>Der Befehl enthält ein Zeichen, das der Server nicht lesen kann (er liest Windows-1252), bei Byte %1</translation>
    </message>
    <message>
        <source>A server profile needs a name</source>
        <translation>Ein Serverprofil braucht einen Namen</translation>
    </message>
    <message>
        <source>A line of %1 bytes leaves no room beside the command&apos;s %2</source>
        <translation>Eine Zeile von %1 Bytes lässt neben den %2 des Befehls keinen Platz</translation>
    </message>
</context>
<context>
    <name>DrawingErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Zahlenwert</translation>
    </message>
    <message>
        <source>Not an OpalTint file, or incorrect format.</source>
        <translation>Keine OpalTint-Datei, oder das Format stimmt nicht.</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>die erste Zeile ist nicht „%1“</translation>
    </message>
    <message>
        <source>the file ends before this line</source>
        <translation>die Datei endet vor dieser Zeile</translation>
    </message>
    <message>
        <source>the line ends after %1 of its %2 bytes</source>
        <translation>die Zeile endet nach %1 ihrer %2 Bytes</translation>
    </message>
    <message>
        <source>the line end is LF, not CR LF</source>
        <translation>das Zeilenende ist LF, nicht CR LF</translation>
    </message>
    <message>
        <source>&apos;%1&apos; where a colour index digit (0-9, A-G) belongs</source>
        <translation>„%1“, wo eine Ziffer für einen Farbindex (0-9, A-G) stehen muss</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>keine gewöhnliche Datei: %1</translation>
    </message>
    <message>
        <source>Input too large: over the limit of %1 bytes</source>
        <translation>Eingabe zu groß: über der Grenze von %1 Bytes</translation>
    </message>
    <message>
        <source>File too large: %1 bytes, over the limit of %2 bytes</source>
        <translation>Datei zu groß: %1 Bytes, über der Grenze von %2 Bytes</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Ordner nicht vorhanden: %1</translation>
    </message>
</context>
<context>
    <name>FontErrors</name>
    <message>
        <source>not a FIGlet font (it does not start with &quot;flf2a&quot;)</source>
        <translation>keine FIGlet-Schrift (sie beginnt nicht mit „flf2a“)</translation>
    </message>
    <message>
        <source>the header needs five numbers</source>
        <translation>der Kopf braucht fünf Zahlen</translation>
    </message>
    <message>
        <source>a height of %1 rows</source>
        <translation>eine Höhe von %1 Zeilen</translation>
    </message>
    <message>
        <source>a character code was expected</source>
        <translation>ein Zeichencode wurde erwartet</translation>
    </message>
    <message>
        <source>the font has no characters</source>
        <translation>die Schrift hat keine Zeichen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportReports</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters replaced by look-alikes</source>
        <translation>
            <numerusform>%Ln Zeichen durch ein ähnliches ersetzt</numerusform>
            <numerusform>%Ln Zeichen durch ähnliche ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln colour pairs changed</source>
        <translation>
            <numerusform>%Ln Farbpaar geändert</numerusform>
            <numerusform>%Ln Farbpaare geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows beyond %1 left out</source>
        <translation>
            <numerusform>%Ln Zeile jenseits von %1 weggelassen</numerusform>
            <numerusform>%Ln Zeilen jenseits von %1 weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln columns beyond %1 left out</source>
        <translation>
            <numerusform>%Ln Spalte jenseits von %1 weggelassen</numerusform>
            <numerusform>%Ln Spalten jenseits von %1 weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln control codes ignored</source>
        <translation>
            <numerusform>%Ln Steuercode übergangen</numerusform>
            <numerusform>%Ln Steuercodes übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds no characters</source>
        <translation>die Datei enthält keine Zeichen</translation>
    </message>
    <message>
        <source>the pixels do not make up the image</source>
        <translation>die Pixel ergeben das Bild nicht</translation>
    </message>
    <message>
        <source>the font shows nothing for that text</source>
        <translation>die Schrift zeigt für diesen Text nichts</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>the image is %1</source>
        <translation>das Bild hat %1</translation>
    </message>
    <message>
        <source>the image is %1, more than %2 on a side</source>
        <translation>das Bild hat %1, mehr als %2 auf einer Seite</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>the soft hyphen (%1)</source>
        <translation>der weiche Trennstrich (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>on a Latin-1 connection</source>
        <translation>auf einer Latin-1-Verbindung</translation>
    </message>
    <message>
        <source>on a UTF-8 connection</source>
        <translation>auf einer UTF-8-Verbindung</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Row %1, columns %2-%3</source>
        <translation>Zeile %1, Spalten %2-%3</translation>
    </message>
    <message>
        <source>byte %1, %2</source>
        <translation>Byte %1, %2</translation>
    </message>
    <message>
        <source>%1 arrives as %2 %3</source>
        <translation>%1 kommt %3 als %2 an</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not arrive %2, and the rest of the row arrives %Ln columns further left</source>
        <translation>
            <numerusform>%1 kommt %2 nicht an, und der Rest der Zeile kommt %Ln Spalte weiter links an</numerusform>
            <numerusform>%1 kommt %2 nicht an, und der Rest der Zeile kommt %Ln Spalten weiter links an</numerusform>
        </translation>
    </message>
    <message>
        <source>a bright foreground on a bright background has no percent code, so the picture cannot be sent</source>
        <translation>ein heller Vordergrund auf hellem Hintergrund hat keinen Prozentcode, daher lässt sich das Bild nicht senden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>%1 (line %2, column %3: %4)</source>
        <translation>%1 (Zeile %2, Spalte %3: %4)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot lock a recovery copy in %1</source>
        <translation>in %1 lässt sich keine Wiederherstellungskopie sperren</translation>
    </message>
</context>
<context>
    <name>RecoveryNoteErrors</name>
    <message>
        <source>not a recovery note</source>
        <translation>keine Wiederherstellungsnotiz</translation>
    </message>
    <message>
        <source>unknown entry &quot;%1&quot;</source>
        <translation>unbekannter Eintrag „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; a second time</source>
        <translation>„%1“ ein zweites Mal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;%2&quot;</source>
        <translation>„%1“ nach „%2“</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ein leerer Dateiname</translation>
    </message>
    <message>
        <source>a link without a fingerprint</source>
        <translation>ein Link ohne Fingerabdruck</translation>
    </message>
    <message>
        <source>an empty link target</source>
        <translation>ein leeres Linkziel</translation>
    </message>
    <message>
        <source>no time written</source>
        <translation>keine Zeit geschrieben</translation>
    </message>
    <message>
        <source>the line is not ended by LF</source>
        <translation>die Zeile endet nicht mit LF</translation>
    </message>
    <message>
        <source>a control character in the file name</source>
        <translation>ein Steuerzeichen im Dateinamen</translation>
    </message>
    <message>
        <source>a % in the file name that is not %25, %7f or %00 to %1f</source>
        <translation>ein % im Dateinamen, das nicht %25, %7f oder %00 bis %1f ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>a fingerprint is a size, a time and a hash</source>
        <translation>ein Fingerabdruck ist eine Größe, eine Zeit und ein Hash</translation>
    </message>
    <message>
        <source>a hash is 16 hexadecimal digits</source>
        <translation>ein Hash sind 16 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a hash is 16 lower-case hexadecimal digits</source>
        <translation>ein Hash sind 16 kleingeschriebene Hexadezimalziffern</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>ServerProfiles</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a regular file, so it is left alone: OpalTint starts with its defaults and keeps no settings this time.</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt daher unberührt: OpalTint startet mit seinen Voreinstellungen und speichert diesmal keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>&apos;%1&apos; must be escaped as &apos;\%1&apos;</source>
        <translation>„%1“ muss als „\%1“ geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;\&apos; escapes only [ \ ] { }</source>
        <translation>„\“ schützt nur [ \ ] { }</translation>
    </message>
    <message>
        <source>expected &quot;%%&quot;</source>
        <translation>„%%“ erwartet</translation>
    </message>
    <message>
        <source>the text ends inside a code</source>
        <translation>der Text endet mitten in einem Code</translation>
    </message>
    <message>
        <source>unknown code &quot;%1&quot;</source>
        <translation>unbekannter Code „%1“</translation>
    </message>
    <message>
        <source>&apos;\&apos; escapes only [ \ ] { } , ( ) in a repeat form</source>
        <translation>„\“ schützt in einer Wiederholung nur [ \ ] { } , ( )</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; in a repeat form</source>
        <translation>„%1“ in einer Wiederholung erwartet</translation>
    </message>
    <message>
        <source>&apos;[&apos; starts &quot;[x(&quot; or &quot;[y(&quot;, or is escaped as &apos;\[&apos;</source>
        <translation>„[“ beginnt „[x(“ oder „[y(“ oder wird als „\[“ geschrieben</translation>
    </message>
    <message>
        <source>the text ends inside a repeat form</source>
        <translation>der Text endet mitten in einer Wiederholung</translation>
    </message>
    <message>
        <source>a repeat form&apos;s count has a leading zero</source>
        <translation>die Anzahl einer Wiederholung hat eine führende Null</translation>
    </message>
    <message>
        <source>a repeat form needs a count from 1</source>
        <translation>eine Wiederholung braucht eine Anzahl ab 1</translation>
    </message>
    <message>
        <source>a cell below row %1</source>
        <translation>eine Zelle unterhalb von Zeile %1</translation>
    </message>
    <message>
        <source>a cell beyond column %1 in row %2</source>
        <translation>eine Zelle jenseits von Spalte %1 in Zeile %2</translation>
    </message>
    <message>
        <source>the receiver ends the command there</source>
        <translation>der Empfänger beendet den Befehl dort</translation>
    </message>
    <message>
        <source>a line break at byte %1: %2</source>
        <translation>ein Zeilenumbruch bei Byte %1: %2</translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>&amp;Paint</source>
        <translation>&amp;Malen</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>Fille&amp;d Ellipse</source>
        <translation>Gefüllte Elli&amp;pse</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>F&amp;üllen</translation>
    </message>
    <message>
        <source>Pic&amp;k</source>
        <translation>Auf&amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Au&amp;swählen</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>Spi&amp;egeln</translation>
    </message>
    <message>
        <source>&amp;Vertical Axis</source>
        <translation>&amp;Senkrechte Achse</translation>
    </message>
    <message>
        <source>&amp;Horizontal Axis</source>
        <translation>&amp;Waagrechte Achse</translation>
    </message>
    <message>
        <source>Both A&amp;xes</source>
        <translation>&amp;Beide Achsen</translation>
    </message>
    <message>
        <source>Paint &amp;Character</source>
        <translation>&amp;Zeichen malen</translation>
    </message>
    <message>
        <source>Paint Fore&amp;ground</source>
        <translation>&amp;Vordergrund malen</translation>
    </message>
    <message>
        <source>Paint Backgr&amp;ound</source>
        <translation>&amp;Hintergrund malen</translation>
    </message>
    <message>
        <source>Li&amp;ne Characters</source>
        <translation>Li&amp;nienzeichen</translation>
    </message>
    <message>
        <source>Fill Matches &amp;Whole Cells</source>
        <translation>Füllen vergleicht &amp;ganze Zellen</translation>
    </message>
    <message>
        <source>Fill Matches Backgro&amp;unds</source>
        <translation>Füllen vergleicht Hinter&amp;gründe</translation>
    </message>
    <message>
        <source>Fill Matches Ch&amp;aracters</source>
        <translation>Füllen vergleicht Zei&amp;chen</translation>
    </message>
</context>
<context>
    <name>opaltint::BannerDialog</name>
    <message>
        <source>Banner Text</source>
        <translation>Bannertext</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>the text holds a character no picture cell can hold</source>
        <translation>der Text enthält ein Zeichen, das keine Bildzelle aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>opaltint::BlockCommands</name>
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
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste Te&amp;xt</source>
        <translation>Te&amp;xt einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Flip Hori&amp;zontal</source>
        <translation>Waag&amp;recht spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Senk&amp;recht spiegeln</translation>
    </message>
    <message>
        <source>Transparent &amp;Blanks</source>
        <translation>&amp;Durchsichtige Leerzeichen</translation>
    </message>
    <message>
        <source>Copied %1 cells</source>
        <translation>%1 Zellen kopiert</translation>
    </message>
    <message>
        <source>Copied %1 cells, with no text form: %2</source>
        <translation>%1 Zellen kopiert, ohne Textform: %2</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>: arrows or drag to move, Enter to put down, Escape to drop</source>
        <translation>: Pfeiltasten oder Ziehen verschieben, Eingabe legt ab, Escape verwirft</translation>
    </message>
    <message>
        <source>The cells on the clipboard cannot be pasted: %1</source>
        <translation>Die Zellen in der Zwischenablage lassen sich nicht einfügen: %1</translation>
    </message>
    <message>
        <source>Pasted %1 cells</source>
        <translation>%1 Zellen eingefügt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds nothing to paste</source>
        <translation>Die Zwischenablage enthält nichts zum Einfügen</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>The text cannot be pasted: byte %1: U+%2 is a character no picture cell can hold</source>
        <translation>Der Text lässt sich nicht einfügen: Byte %1: U+%2 ist ein Zeichen, das keine Bildzelle aufnehmen kann</translation>
    </message>
    <message>
        <source>The text cannot be pasted: %1</source>
        <translation>Der Text lässt sich nicht einfügen: %1</translation>
    </message>
    <message>
        <source>The text holds no cells to paste</source>
        <translation>Der Text enthält keine Zellen zum Einfügen</translation>
    </message>
    <message>
        <source>Pasted %1 cells of text</source>
        <translation>%1 Zellen Text eingefügt</translation>
    </message>
    <message>
        <source>, cut to %1 x %2</source>
        <translation>, auf %1 x %2 beschnitten</translation>
    </message>
</context>
<context>
    <name>opaltint::CharacterSetsBar</name>
    <message>
        <source>Character Sets</source>
        <translation>Zeichensätze</translation>
    </message>
    <message>
        <source>Set %1: %2</source>
        <translation>Satz %1: %2</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>&amp;Vorheriger Satz</translation>
    </message>
    <message>
        <source>&amp;Next Set</source>
        <translation>&amp;Nächster Satz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Type Slot &amp;%1</source>
        <translation>Platz &amp;%1 tippen</translation>
    </message>
    <message>
        <source>Type Slot &amp;%1: %2</source>
        <translation>Platz &amp;%1 tippen: %2</translation>
    </message>
    <message>
        <source>Character &amp;Sets</source>
        <translation>Zeichen&amp;sätze</translation>
    </message>
    <message>
        <source>Character &amp;Sets Bar</source>
        <translation>Leiste der Zeichen&amp;sätze</translation>
    </message>
    <message>
        <source>%1 types %2</source>
        <translation>%1 tippt %2</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>Put the Brush Character %1 Here</source>
        <translation>Pinselzeichen %1 hierher legen</translation>
    </message>
</context>
<context>
    <name>opaltint::CharacterTable</name>
    <message>
        <source>Set %1: %2</source>
        <translation>Satz %1: %2</translation>
    </message>
    <message>
        <source>Put in Slot &amp;%1 (now %2)</source>
        <translation>Auf Platz &amp;%1 legen (jetzt %2)</translation>
    </message>
</context>
<context>
    <name>opaltint::CharactersWindow</name>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>%1 sent as a blank&lt;br&gt;%2 not shown as it is by a Latin-1 connection&lt;br&gt;%3 dropped by a UTF-8 connection</source>
        <translation>%1 als Leerzeichen gesendet&lt;br&gt;%2 von einer Latin-1-Verbindung nicht so gezeigt, wie es ist&lt;br&gt;%3 von einer UTF-8-Verbindung verworfen</translation>
    </message>
    <message>
        <source>Brush character: %1</source>
        <translation>Pinselzeichen: %1</translation>
    </message>
    <message>
        <source>Byte %1 (0x%2)</source>
        <translation>Byte %1 (0x%2)</translation>
    </message>
    <message>
        <source>Right-click a character to put it in a slot of the current character set: Alt+1..Alt+0 type the slots, and View &gt; Character Sets Bar shows them.</source>
        <translation>Ein Rechtsklick auf ein Zeichen legt es auf einen Platz des aktuellen Zeichensatzes: Alt+1..Alt+0 tippen die Plätze, und Ansicht &gt; Leiste der Zeichensätze zeigt sie.</translation>
    </message>
</context>
<context>
    <name>opaltint::CommandTable</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>opaltint::CopyPartsWindow</name>
    <message>
        <source>Copy in Parts</source>
        <translation>In Teilen kopieren</translation>
    </message>
    <message>
        <source>Name of a new server</source>
        <translation>Name eines neuen Servers</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Keeps a new server by that name, with the settings shown below</source>
        <translation>Legt einen neuen Server dieses Namens mit den unten gezeigten Einstellungen an</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source>How much of a typed line the server keeps, counted as UTF-8, the command included. A stock server keeps 7,990 bytes.</source>
        <translation>Wie viel einer getippten Zeile der Server behält, als UTF-8 gezählt, mit dem Befehl. Ein Server im Auslieferungszustand behält 7.990 Bytes.</translation>
    </message>
    <message>
        <source>Latin-1 (the server&apos;s default)</source>
        <translation>Latin-1 (Voreinstellung des Servers)</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>What each part is sent in, such as &quot;&amp;PICTURE{n} me={text}&quot; or &quot;think {text}&quot;: {n} is the part&apos;s number, {text} its percent code</source>
        <translation>Worin jeder Teil gesendet wird, etwa „&amp;PICTURE{n} me={text}“ oder „think {text}“: {n} ist die Nummer des Teils, {text} sein Prozentcode</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Line limit:</source>
        <translation>&amp;Zeilengrenze:</translation>
    </message>
    <message>
        <source>C&amp;onnection:</source>
        <translation>&amp;Verbindung:</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation>&amp;Befehl:</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>; the server keeps its settings.</source>
        <translation>; der Server behält seine Einstellungen.</translation>
    </message>
    <message>
        <source>The whole picture fits one line: %1 of %2 bytes.</source>
        <translation>Das ganze Bild passt in eine Zeile: %1 von %2 Bytes.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Puts part %1 on the clipboard, in the server&apos;s command</source>
        <translation>Legt Teil %1 im Befehl des Servers in die Zwischenablage</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message numerus="yes">
        <source>%n parts of whole rows, each at most %1 bytes: send them one after another.</source>
        <translation>
            <numerusform>%n Teil aus ganzen Zeilen, jeder höchstens %1 Bytes: senden Sie sie nacheinander.</numerusform>
            <numerusform>%n Teile aus ganzen Zeilen, jeder höchstens %1 Bytes: senden Sie sie nacheinander.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied part %1 of %2, %3: %Ln characters</source>
        <translation>
            <numerusform>Teil %1 von %2 kopiert, %3: %Ln Zeichen</numerusform>
            <numerusform>Teil %1 von %2 kopiert, %3: %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>A server by that name is kept already</source>
        <translation>Ein Server dieses Namens ist schon vorhanden</translation>
    </message>
</context>
<context>
    <name>opaltint::Document</name>
    <message>
        <source>Clear Drawing</source>
        <translation>Zeichnung leeren</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>opaltint::DrawWindow</name>
    <message>
        <source>Cell %1, %2: %3 FG %4 BG %5</source>
        <translation>Zelle %1, %2: %3 VG %4 HG %5</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Cell under the pointer</source>
        <translation>Zelle unter dem Zeiger</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; write the percent sign as the language does (&quot;75 %&quot; in German).</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>opaltint::Editor</name>
    <message>
        <source>&amp;Copy to Clip</source>
        <translation>In die &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>Copy in &amp;Parts...</source>
        <translation>In &amp;Teilen kopieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>C&amp;lear Drawing</source>
        <translation>Zeichnung &amp;leeren</translation>
    </message>
    <message>
        <source>Probl&amp;ems...</source>
        <translation>&amp;Probleme...</translation>
    </message>
    <message>
        <source>C&amp;haracters...</source>
        <translation>&amp;Zeichen...</translation>
    </message>
    <message>
        <source>Options &amp;Window</source>
        <translation>&amp;Optionenfenster</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About OpalTint</source>
        <translation>Über &amp;OpalTint</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>No &amp;Grid</source>
        <translation>&amp;Kein Gitter</translation>
    </message>
    <message>
        <source>Grid of Every &amp;Cell</source>
        <translation>Gitter um jede &amp;Zelle</translation>
    </message>
    <message>
        <source>Grid of Every &amp;5 Cells</source>
        <translation>Gitter alle &amp;5 Zellen</translation>
    </message>
    <message>
        <source>Grid of Every 1&amp;0 Cells</source>
        <translation>Gitter alle 1&amp;0 Zellen</translation>
    </message>
    <message>
        <source>About OpalTint</source>
        <translation>Über OpalTint</translation>
    </message>
    <message>
        <source>&lt;b&gt;OpalTint %1&lt;/b&gt;&lt;p&gt;An editor for colour text pictures: 80 x 40 character cells, saved as drawing files and copied as percent-code text.&lt;/p&gt;&lt;p&gt;OpalTint is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;b&gt;OpalTint %1&lt;/b&gt;&lt;p&gt;Ein Editor für farbige Textbilder: 80 x 40 Zeichenzellen, als Zeichnungsdateien gespeichert und als Prozentcode-Text kopiert.&lt;/p&gt;&lt;p&gt;OpalTint ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder ändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es kommt OHNE JEDE GEWÄHRLEISTUNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrows move the cell cursor, Enter paints, Shift+arrows select, Escape hides it</source>
        <translation>Pfeiltasten bewegen den Zellcursor, Eingabe malt, Umschalt+Pfeile wählen aus, Escape blendet ihn aus</translation>
    </message>
    <message>
        <source>With Paint or Select, the arrow keys move the cell cursor, Enter paints its cell with Paint, and Shift and the arrows select a block. Any other key typed in the picture becomes the brush character.</source>
        <translation>Mit Malen oder Auswählen bewegen die Pfeiltasten den Zellcursor, Eingabe malt mit Malen dessen Zelle, und Umschalt mit den Pfeilen wählt einen Block aus. Jede andere im Bild getippte Taste wird zum Pinselzeichen.</translation>
    </message>
</context>
<context>
    <name>opaltint::FileCommands</name>
    <message>
        <source>Ne&amp;w</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 since it was opened.</source>
        <translation>%1 wurde seit dem Öffnen durch eine Verknüpfung auf %2 ersetzt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite replaces the link with the picture; %1 stays as it is.</source>
        <translation>Überschreiben ersetzt die Verknüpfung durch das Bild; %1 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>%1 is no longer there, so it has left the recent files.</source>
        <translation>%1 ist nicht mehr da und wurde daher aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>OpalTint Error</source>
        <translation>OpalTint-Fehler</translation>
    </message>
    <message>
        <source>OpalTint files (*.drw)</source>
        <translation>OpalTint-Dateien (*.drw)</translation>
    </message>
    <message>
        <source>Open OpalTint File...</source>
        <translation>OpalTint-Datei öffnen...</translation>
    </message>
    <message>
        <source>Save OpalTint File..</source>
        <translation>OpalTint-Datei speichern..</translation>
    </message>
</context>
<context>
    <name>opaltint::FillTool</name>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
</context>
<context>
    <name>opaltint::ImportCommands</name>
    <message>
        <source>Import &amp;Image...</source>
        <translation>&amp;Bild importieren...</translation>
    </message>
    <message>
        <source>Import A&amp;NSI...</source>
        <translation>A&amp;NSI importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Banner Text...</source>
        <translation>&amp;Bannertext...</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 lässt sich nicht importieren: %2</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importiert</translation>
    </message>
    <message>
        <source>Import ANSI</source>
        <translation>ANSI importieren</translation>
    </message>
    <message>
        <source>ANSI art (*.ans *.asc)</source>
        <translation>ANSI-Kunst (*.ans *.asc)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>PNG-Bild in doppelter Größe (*.png)</translation>
    </message>
    <message>
        <source>ANSI text for terminals (*.ans)</source>
        <translation>ANSI-Text für Terminals (*.ans)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The picture cannot be exported: the PNG image cannot be encoded</source>
        <translation>Das Bild lässt sich nicht exportieren: das PNG-Bild lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>The picture cannot be exported: %1</source>
        <translation>Das Bild lässt sich nicht exportieren: %1</translation>
    </message>
    <message>
        <source>Exported the picture to %1</source>
        <translation>Bild nach %1 exportiert</translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation>Bannertext</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>opaltint::ImportImageDialog</name>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>&amp;Fit to %1 x %2</source>
        <translation>&amp;In %1 x %2 einpassen</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Breite und Höhe:</translation>
    </message>
    <message>
        <source>ASCII only</source>
        <translation>Nur ASCII</translation>
    </message>
    <message>
        <source>With Latin-1</source>
        <translation>Mit Latin-1</translation>
    </message>
    <message>
        <source>Blanks only: colour blocks</source>
        <translation>Nur Leerzeichen: Farbblöcke</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Diffusion</source>
        <translation>Fehlerstreuung</translation>
    </message>
    <message>
        <source>Size in cells:</source>
        <translation>Größe in Zellen:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <translation>&amp;Zeichen:</translation>
    </message>
    <message>
        <source>&amp;Dithering:</source>
        <translation>&amp;Rasterung:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
</context>
<context>
    <name>opaltint::OptionsWindow</name>
    <message>
        <source>This font makes cells %1 pixels high. Choose one whose cells are %2 to %3 pixels high.</source>
        <translation>Diese Schrift macht Zellen %1 Pixel hoch. Wählen Sie eine, deren Zellen %2 bis %3 Pixel hoch sind.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>sample text</source>
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>Inverse (off)</source>
        <translation>Invers (aus)</translation>
    </message>
    <message>
        <source>BackColor:</source>
        <translation>Rückfarbe:</translation>
    </message>
    <message>
        <source>Set to BG color</source>
        <translation>Auf HG-Farbe</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>VG</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Copy to Clip</source>
        <translation>In Ablage</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Clear Drawing</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Inverse (on)</source>
        <translation>Invers (an)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>BackColor: choose the colour around the picture</source>
        <translation>Rückfarbe: die Farbe um das Bild wählen</translation>
    </message>
    <message>
        <source>Brush character</source>
        <translation>Pinselzeichen</translation>
    </message>
    <message>
        <source>The character the brush paints; a key typed in the picture sets it too</source>
        <translation>Das Zeichen, das der Pinsel malt; eine im Bild getippte Taste setzt es ebenfalls</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Brush foreground: %1</source>
        <translation>Pinselvordergrund: %1</translation>
    </message>
    <message>
        <source>Brush background: %1</source>
        <translation>Pinselhintergrund: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>char</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>(highlighted)</source>
        <translation>(hervorgehoben)</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>opaltint::PaintTool</name>
    <message>
        <source>Drew pixel at %1, %2 with FG %3 and BG %4</source>
        <translation>Zelle %1, %2 gemalt mit VG %3 und HG %4</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
</context>
<context>
    <name>opaltint::PaletteBar</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Inverse mode: the bright backgrounds on offer instead of the bright foregrounds</source>
        <translation>Inverser Modus: die hellen Hintergründe stehen statt der hellen Vordergründe zur Wahl</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Brush: %1, %2 on %3</source>
        <translation>Pinsel: %1, %2 auf %3</translation>
    </message>
</context>
<context>
    <name>opaltint::PickTool</name>
    <message>
        <source>Picked %1 with FG %2 and BG %3</source>
        <translation>%1 mit VG %2 und HG %3 aufgenommen</translation>
    </message>
    <message>
        <source>; left out FG %1, a bright foreground on the bright BG %2</source>
        <translation>; VG %1 ausgelassen, ein heller Vordergrund auf dem hellen HG %2</translation>
    </message>
    <message>
        <source>; left out BG %1, a bright background under the bright FG %2</source>
        <translation>; HG %1 ausgelassen, ein heller Hintergrund unter dem hellen VG %2</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>opaltint::ProblemsWindow</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>None: a player sees the picture as drawn, and it fits the lines of %1.</source>
        <translation>Keine: Ein Spieler sieht das Bild wie gezeichnet, und es passt in die Zeilen von %1.</translation>
    </message>
    <message>
        <source>%1 for %2. A click selects the cells.</source>
        <translation>%1 für %2. Ein Klick wählt die Zellen aus.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>opaltint::RecoveryPrompt</name>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>OpalTint found unsaved changes from %1 (%2).</source>
        <translation>OpalTint hat ungespeicherte Änderungen vom %1 gefunden (%2).</translation>
    </message>
    <message>
        <source>The copy at %1 cannot be read, and stays there for you: %2</source>
        <translation>Die Kopie unter %1 lässt sich nicht lesen und bleibt für Sie dort: %2</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the date and time of a recovery copy</comment>
        <translation>d. MMM yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>opaltint::SelectTool</name>
    <message>
        <source>Selected %1 x %2 cells at %3, %4</source>
        <translation>%1 x %2 Zellen bei %3, %4 ausgewählt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Waagrecht spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>opaltint::ShapeTool</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
</context>
<context>
    <name>opaltint::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>opaltint::ShowAs</name>
    <message>
        <source>As &amp;Drawn</source>
        <translation>Wie &amp;gezeichnet</translation>
    </message>
    <message>
        <source>As a &amp;Latin-1 Player Sees It</source>
        <translation>Wie ein &amp;Latin-1-Spieler es sieht</translation>
    </message>
    <message>
        <source>As a &amp;UTF-8 Player Sees It</source>
        <translation>Wie ein &amp;UTF-8-Spieler es sieht</translation>
    </message>
    <message>
        <source>Wi&amp;thout Colours</source>
        <translation>&amp;Ohne Farben</translation>
    </message>
    <message>
        <source>Without colours</source>
        <translation>Ohne Farben</translation>
    </message>
    <message>
        <source>As a Latin-1 player sees it</source>
        <translation>Wie ein Latin-1-Spieler es sieht</translation>
    </message>
    <message>
        <source>As a UTF-8 player sees it</source>
        <translation>Wie ein UTF-8-Spieler es sieht</translation>
    </message>
    <message>
        <source>%1; the tools draw nothing. View &gt; As Drawn to draw again</source>
        <translation>%1; die Werkzeuge zeichnen nichts. Ansicht &gt; Wie gezeichnet, um wieder zu zeichnen</translation>
    </message>
</context>
<context>
    <name>opaltint::Swatch</name>
    <message>
        <source>Foreground %1: %2</source>
        <translation>Vordergrund %1: %2</translation>
    </message>
    <message>
        <source>Background %1: %2</source>
        <translation>Hintergrund %1: %2</translation>
    </message>
</context>
<context>
    <name>opaltint::TextTool</name>
    <message>
        <source>Click a cell to type there</source>
        <translation>Klicken Sie in eine Zelle, um dort zu tippen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>opaltint::Tool</name>
    <message numerus="yes">
        <source>Kept %n cells as they were: bright on bright cannot be sent</source>
        <translation>
            <numerusform>%n Zelle blieb, wie sie war: hell auf hell lässt sich nicht senden</numerusform>
            <numerusform>%n Zellen blieben, wie sie waren: hell auf hell lässt sich nicht senden</numerusform>
        </translation>
    </message>
</context>
</TS>
