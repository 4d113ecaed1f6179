<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BrushCommands</name>
    <message>
        <source>No swap: in the normal mode a background cannot be bright, as %1 is; switch Inverse on first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No swap: in the inverse mode a foreground cannot be bright, as %1 is; switch Inverse off first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Foreground and Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swapped: %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterNames</name>
    <message>
        <source>char %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterSets</name>
    <message>
        <source>Shading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: opaltint-cli import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]

Reads percent-code text from the file TEXT, or from standard input, and writes the drawing
it shows, for a receiver whose own background is index N (1 to 16, default 1); -o - writes
it to standard output. The text is UTF-8; --bytes reads 8-bit characters. One line break at
its end is ignored, any other is a fault. Nothing is written when the text has a fault.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: opaltint-cli import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]

Reads ANSI art (code page 437 with SGR colours, cursor moves and a SAUCE record) or UTF-8
text with SGR codes from a terminal, and writes it at the top left of a drawing. The
encoding is code page 437 when a SAUCE record is present or the bytes are not UTF-8.
Characters the 8-bit set lacks become look-alikes, pairs a receiver cannot be sent change,
and what lies beyond 80 x 40 is cut; standard error says what changed.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: opaltint-cli banner TEXT -o PICTURE.drw|- [--font NAME]

Writes TEXT in large letters of a FIGlet font (&quot;standard&quot; unless NAME, a font of the figlet
package or the path of an .flf file), white on black at the top left of a drawing. What is
wider than 80 columns is cut, and standard error says so.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2, column %3: %4 (foreground %5 on background %6: a bright foreground on a bright background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the output would replace the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import needs -o PICTURE.drw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import reads one text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: byte %2: not UTF-8, or a character no picture cell can hold (try --bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no font family &apos;%1&apos; is installed; drawn in &apos;%2&apos; instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this font makes cells %1 pixels high; the editor draws cells %2 to %3 pixels high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render needs -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview needs --connection latin1, utf8 or plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview needs -o OUT.drw or -o OUT.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o takes a file ending in .drw or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import-image needs -o PICTURE.drw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import-ansi needs -o PICTURE.drw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import-ansi reads one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banner needs -o PICTURE.drw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text holds a character no picture cell can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2, %3: warning: byte 0x%4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: %n bytes after the last row are ignored</source>
        <translation>
            <numerusform>%1: warning: %n byte after the last row is ignored</numerusform>
            <numerusform>%1: warning: %n bytes after the last row are ignored</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardErrors</name>
    <message>
        <source>not a block of OpalTint cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 is not the version this editor reads (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width %1 is outside 1..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height %1 is outside 1..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foreground index %1 is outside 0..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background index %1 is outside 0..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data ends before cell %1 of %2 is complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow the last cell</source>
        <translation>
            <numerusform>%n byte follows the last cell</numerusform>
            <numerusform>%n bytes follow the last cell</numerusform>
        </translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>OpalTint, an editor for colour text pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drawing file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: opens one picture at a time: %2 opened, %3 not
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyReports</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln control characters</source>
        <translation>
            <numerusform>%Ln control character</numerusform>
            <numerusform>%Ln control characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln undefined bytes</source>
        <translation>
            <numerusform>%Ln undefined byte</numerusform>
            <numerusform>%Ln undefined bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>control characters</source>
        <translation>
            <numerusform>a control character</numerusform>
            <numerusform>control characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>undefined bytes</source>
        <translation>
            <numerusform>an undefined byte</numerusform>
            <numerusform>undefined bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells went out as blanks (%1)</source>
        <translation>
            <numerusform>%Ln cell went out as a blank (%1)</numerusform>
            <numerusform>%Ln cells went out as blanks (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>a control character: the export sends a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no character in Windows-1252: the export sends a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Latin-1 connection drops it; a UTF-8 connection shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Latin-1 connection shows a look-alike or &apos;?&apos;; a UTF-8 connection shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells hold characters a Latin-1 connection cannot show</source>
        <translation>
            <numerusform>%Ln cell holds a character a Latin-1 connection cannot show</numerusform>
            <numerusform>%Ln cells hold characters a Latin-1 connection cannot show</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells hold soft hyphens, which a UTF-8 connection drops</source>
        <translation>
            <numerusform>%Ln cell holds a soft hyphen, which a UTF-8 connection drops</numerusform>
            <numerusform>%Ln cells hold soft hyphens, which a UTF-8 connection drops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln characters</source>
        <translation>
            <numerusform>Copied %Ln character</numerusform>
            <numerusform>Copied %Ln characters</numerusform>
        </translation>
    </message>
    <message>
        <source>: longer than a line of %1; use File &gt; Copy in Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 for the command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 needs %2 bytes on its own%3, more than a line of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanity Check Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command has no {text}, where each part&apos;s percent code goes, as in &quot;think {text}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command has {text} more than once; each part&apos;s percent code goes in one place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command is more than one line; the server would end it at the line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command holds a character the server cannot read (it reads Windows-1252), at byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A server profile needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of %1 bytes leaves no room beside the command&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an OpalTint file, or incorrect format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends after %1 of its %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line end is LF, not CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; where a colour index digit (0-9, A-G) belongs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input too large: over the limit of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large: %1 bytes, over the limit of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontErrors</name>
    <message>
        <source>not a FIGlet font (it does not start with &quot;flf2a&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header needs five numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a height of %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character code was expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font has no characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReports</name>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters replaced by look-alikes</source>
        <translation>
            <numerusform>%Ln character replaced by a look-alike</numerusform>
            <numerusform>%Ln characters replaced by look-alikes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln colour pairs changed</source>
        <translation>
            <numerusform>%Ln colour pair changed</numerusform>
            <numerusform>%Ln colour pairs changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows beyond %1 left out</source>
        <translation>
            <numerusform>%Ln row beyond %1 left out</numerusform>
            <numerusform>%Ln rows beyond %1 left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln columns beyond %1 left out</source>
        <translation>
            <numerusform>%Ln column beyond %1 left out</numerusform>
            <numerusform>%Ln columns beyond %1 left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln control codes ignored</source>
        <translation>
            <numerusform>%Ln control code ignored</numerusform>
            <numerusform>%Ln control codes ignored</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds no characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pixels do not make up the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font shows nothing for that text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image is %1, more than %2 on a side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>the soft hyphen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on a Latin-1 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on a UTF-8 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, columns %2-%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 arrives as %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 does not arrive %2, and the rest of the row arrives %Ln columns further left</source>
        <translation>
            <numerusform>%1 does not arrive %2, and the rest of the row arrives %Ln column further left</numerusform>
            <numerusform>%1 does not arrive %2, and the rest of the row arrives %Ln columns further left</numerusform>
        </translation>
    </message>
    <message>
        <source>a bright foreground on a bright background has no percent code, so the picture cannot be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>%1 (line %2, column %3: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock a recovery copy in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryNoteErrors</name>
    <message>
        <source>not a recovery note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown entry &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; after &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link without a fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty link target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no time written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is not ended by LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character in the file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a % in the file name that is not %25, %7f or %00 to %1f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fingerprint is a size, a time and a hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hash is 16 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hash is 16 lower-case hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerProfiles</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a regular file, so it is left alone: OpalTint starts with its defaults and keeps no settings this time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>&apos;%1&apos; must be escaped as &apos;\%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;\&apos; escapes only [ \ ] { }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;%%&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text ends inside a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown code &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;\&apos; escapes only [ \ ] { } , ( ) in a repeat form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; in a repeat form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;[&apos; starts &quot;[x(&quot; or &quot;[y(&quot;, or is escaped as &apos;\[&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text ends inside a repeat form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a repeat form&apos;s count has a leading zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a repeat form needs a count from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cell below row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cell beyond column %1 in row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the receiver ends the command there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break at byte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>&amp;Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fille&amp;d Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both A&amp;xes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint &amp;Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint Fore&amp;ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint Backgr&amp;ound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li&amp;ne Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Matches &amp;Whole Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Matches Backgro&amp;unds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Matches Ch&amp;aracters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::BannerDialog</name>
    <message>
        <source>Banner Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text holds a character no picture cell can hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::BlockCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Hori&amp;zontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent &amp;Blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 cells, with no text form: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: arrows or drag to move, Enter to put down, Escape to drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cells on the clipboard cannot be pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds nothing to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be pasted: byte %1: U+%2 is a character no picture cell can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text holds no cells to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted %1 cells of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, cut to %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::CharacterSetsBar</name>
    <message>
        <source>Character Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Slot &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Slot &amp;%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character &amp;Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character &amp;Sets Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 types %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the Brush Character %1 Here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::CharacterTable</name>
    <message>
        <source>Set %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in Slot &amp;%1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::CharactersWindow</name>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent as a blank&lt;br&gt;%2 not shown as it is by a Latin-1 connection&lt;br&gt;%3 dropped by a UTF-8 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush character: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1 (0x%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click a character to put it in a slot of the current character set: Alt+1..Alt+0 type the slots, and View &gt; Character Sets Bar shows them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::CommandTable</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::CopyPartsWindow</name>
    <message>
        <source>Copy in Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of a new server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps a new server by that name, with the settings shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of a typed line the server keeps, counted as UTF-8, the command included. A stock server keeps 7,990 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin-1 (the server&apos;s default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each part is sent in, such as &quot;&amp;PICTURE{n} me={text}&quot; or &quot;think {text}&quot;: {n} is the part&apos;s number, {text} its percent code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onnection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the server keeps its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole picture fits one line: %1 of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts part %1 on the clipboard, in the server&apos;s command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n parts of whole rows, each at most %1 bytes: send them one after another.</source>
        <translation>
            <numerusform>%n part of whole rows, each at most %1 bytes: send them one after another.</numerusform>
            <numerusform>%n parts of whole rows, each at most %1 bytes: send them one after another.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied part %1 of %2, %3: %Ln characters</source>
        <translation>
            <numerusform>Copied part %1 of %2, %3: %Ln character</numerusform>
            <numerusform>Copied part %1 of %2, %3: %Ln characters</numerusform>
        </translation>
    </message>
    <message>
        <source>A server by that name is kept already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::Document</name>
    <message>
        <source>Clear Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::DrawWindow</name>
    <message>
        <source>Cell %1, %2: %3 FG %4 BG %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; write the percent sign as the language does (&quot;75 %&quot; in German).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::Editor</name>
    <message>
        <source>&amp;Copy to Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy in &amp;Parts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probl&amp;ems...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About OpalTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid of Every &amp;Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid of Every &amp;5 Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid of Every 1&amp;0 Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About OpalTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;OpalTint %1&lt;/b&gt;&lt;p&gt;An editor for colour text pictures: 80 x 40 character cells, saved as drawing files and copied as percent-code text.&lt;/p&gt;&lt;p&gt;OpalTint is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows move the cell cursor, Enter paints, Shift+arrows select, Escape hides it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Paint or Select, the arrow keys move the cell cursor, Enter paints its cell with Paint, and Shift and the arrows select a block. Any other key typed in the picture becomes the brush character.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::FileCommands</name>
    <message>
        <source>Ne&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 since it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces the link with the picture; %1 stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer there, so it has left the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpalTint Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpalTint files (*.drw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open OpalTint File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save OpalTint File..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::FillTool</name>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ImportCommands</name>
    <message>
        <source>Import &amp;Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import A&amp;NSI...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Banner Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import ANSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANSI art (*.ans *.asc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANSI text for terminals (*.ans)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be exported: the PNG image cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the picture to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ImportImageDialog</name>
    <message>
        <source>Import Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanks only: colour blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in cells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dithering:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::OptionsWindow</name>
    <message>
        <source>This font makes cells %1 pixels high. Choose one whose cells are %2 to %3 pixels high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse (off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackColor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to BG color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse (on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackColor: choose the colour around the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character the brush paints; a key typed in the picture sets it too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush foreground: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush background: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(highlighted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::PaintTool</name>
    <message>
        <source>Drew pixel at %1, %2 with FG %3 and BG %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::PaletteBar</name>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse mode: the bright backgrounds on offer instead of the bright foregrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush: %1, %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::PickTool</name>
    <message>
        <source>Picked %1 with FG %2 and BG %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; left out FG %1, a bright foreground on the bright BG %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; left out BG %1, a bright background under the bright FG %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ProblemsWindow</name>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: a player sees the picture as drawn, and it fits the lines of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2. A click selects the cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>opaltint::RecoveryPrompt</name>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpalTint found unsaved changes from %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy at %1 cannot be read, and stays there for you: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the date and time of a recovery copy</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::SelectTool</name>
    <message>
        <source>Selected %1 x %2 cells at %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ShapeTool</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::ShowAs</name>
    <message>
        <source>As &amp;Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a &amp;Latin-1 Player Sees It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a &amp;UTF-8 Player Sees It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi&amp;thout Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a Latin-1 player sees it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a UTF-8 player sees it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the tools draw nothing. View &gt; As Drawn to draw again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::Swatch</name>
    <message>
        <source>Foreground %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::TextTool</name>
    <message>
        <source>Click a cell to type there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>opaltint::Tool</name>
    <message numerus="yes">
        <source>Kept %n cells as they were: bright on bright cannot be sent</source>
        <translation>
            <numerusform>Kept %n cell as it was: bright on bright cannot be sent</numerusform>
            <numerusform>Kept %n cells as they were: bright on bright cannot be sent</numerusform>
        </translation>
    </message>
</context>
</TS>
