// opaltint-cli: the editor's export, file reader and renderer on the command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "io/character_caveats.h"
#include "io/drawing_file.h"
#include "io/export_parts.h"
#include "io/export_terminal.h"
#include "io/export_text.h"
#include "io/figlet_font.h"
#include "io/file_access.h"
#include "io/import_ansi.h"
#include "io/import_image.h"
#include "io/import_text.h"
#include "io/player_preview.h"
#include "messages/io_messages.h"
#include "messages/translation.h"
#include "model/charset.h"
#include "model/palette.h"
#include "render/cell_renderer.h"
#include "render/image_file.h"
#include "render/shared_look.h"

namespace {

using namespace opaltint;

// The exit statuses keep two kinds of failure apart for scripts: kFailed means the command line
// was understood but the work could not be done, or check found a fault, while kUsage means the
// command line itself was wrong.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The longest export text is under 50 KB; a text twenty times that is no picture's.
constexpr std::size_t kTextReadLimit = 1024 * 1024;
// In place of a path, "-" means standard input or standard output. parse lets it through as a
// positional argument because it is a single character, and a file really called "-" has to be
// given as "./-".
const std::string kStandardStream = "-";

// The context of the tool's own texts in the translations.
struct Cli {
    // The class name is the context that tr() looks texts up in, so it must stay equal to the
    // "Cli" in the QT_TRANSLATE_NOOP entries below. If the two differ, the help texts are no
    // longer found and appear untranslated.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// The translated pattern with %1, %2 ... replaced by the values as they are: a path's bytes stay
// the system's own, which a QString would not keep where they are not UTF-8.
std::string said(const QString& pattern, std::initializer_list<std::string_view> values = {})
{
    const std::string text = pattern.toStdString();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Placeholders have one digit, so "%12" is the first value followed by "2". A character
        // below '0' gives a negative difference, which turns into a huge std::size_t and fails the
        // range test; a '%' at the very end of the text gets 0 and stays as it is.
        const std::size_t number = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= values.size()) {
            // The value goes straight to the output and is not scanned again. A path such as
            // "a%2.drw" put in for %1 therefore keeps its "%2", which replacing the numbers one
            // after another in a single string would not guarantee.
            out += values.begin()[number - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// QT_TRANSLATE_NOOP just marks the text for the translation tools and leaves it in English here.
// The lookup happens when run passes it to Cli::tr, which must be after Session has installed the
// translations; static initialisation is too early for that.
const char* const kMainHelp = QT_TRANSLATE_NOOP(
    "Cli",
    "usage: opaltint-cli COMMAND [ARGUMENTS]\n"
    "       opaltint-cli --help | --version\n"
    "\n"
    "Commands:\n"
    "  export PICTURE.drw [--back N] [--bytes] [--max-line BYTES] [--template COMMAND]\n"
    "                                              write the picture's percent-code text\n"
    "  import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]\n"
    "                                              make a drawing from percent-code text\n"
    "  render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]\n"
    "                                              draw the picture as the editor shows it, or\n"
    "                                              write it for terminals or web pages\n"
    "  import-image IMAGE -o PICTURE.drw|- [--width N] [--height N] [--characters ascii|latin1|blank]\n"
    "               [--dither none|ordered|diffusion]\n"
    "                                              make a drawing from a PNG, JPEG, GIF, BMP or WebP\n"
    "  import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]\n"
    "                                              make a drawing from ANSI art or terminal text\n"
    "  banner TEXT -o PICTURE.drw|- [--font NAME]  write TEXT in large letters of a FIGlet font\n"
    "  check PICTURE.drw [--back N]                say whether the file loads and exports, or where\n"
    "                                              not, and warn of cells a receiver will not show\n"
    "  preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png [--back N]\n"
    "          [--font FAMILY] [--size PX]         write what a player receives\n"
    "\n"
    "Run 'opaltint-cli COMMAND --help' for more on a command.\n");

// The keys double as the list of known commands: run refuses a name that has no entry here before
// it looks at its arguments. A new command needs an entry in this table and a branch in run; with
// the entry alone it would end up in checkCommand.
const std::map<std::string, const char*> kHelp = {
    {"export",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli export PICTURE.drw [--back N] [--bytes] [--max-line BYTES]\n"
                       "                           [--template COMMAND]\n"
                       "\n"
                       "Writes to standard output the text that Copy to Clip puts on the clipboard for the\n"
                       "picture, for a receiver whose own background is index N (1 to 16, default 1).\n"
                       "The text is UTF-8; --bytes writes its 8-bit characters unchanged instead.\n"
                       "--max-line writes the text in parts of whole rows, one part to a line, each at most BYTES\n"
                       "long as UTF-8 (a stock receiver keeps 7,990 bytes of a line). Each part starts from the\n"
                       "receiver's start state and leaves the end of its last row to the end of the line; with room\n"
                       "for the whole text, the output is the text itself. Exit status 1 when a row alone is longer.\n"
                       "--template writes each part in the command that sends it to the server, such as\n"
                       "\"&PICTURE{n} me={text}\": {n} is the part's number from 1 and {text} its text. The\n"
                       "command's own bytes count against the line (7,800 bytes unless --max-line says otherwise).\n"
                       "Exit status 1, with \"Sanity Check Failed.\" and the cell's row and column, when a cell\n"
                       "pairs a bright foreground with a bright background.\n")},
    {"import",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli import [TEXT|-] -o PICTURE.drw|- [--back N] [--bytes]\n"
                       "\n"
                       "Reads percent-code text from the file TEXT, or from standard input, and writes the drawing\n"
                       "it shows, for a receiver whose own background is index N (1 to 16, default 1); -o - writes\n"
                       "it to standard output. The text is UTF-8; --bytes reads 8-bit characters. One line break at\n"
                       "its end is ignored, any other is a fault. Nothing is written when the text has a fault.\n")},
    {"render",
     QT_TRANSLATE_NOOP(
         "Cli",
         "usage: opaltint-cli render PICTURE.drw -o OUT|- [--format png|ansi|html] [--font FAMILY] [--size PX]\n"
         "\n"
         "png (the default) draws the picture into a PNG image exactly as the editor's drawing window\n"
         "shows it, with its border, in the editor's start font or in FAMILY at PX pixels. The font\n"
         "must make cells 6 to 72 pixels high, as in the editor; a FAMILY that is not installed is\n"
         "named on standard error with the one drawn in instead. No screen is needed: the image is\n"
         "drawn off screen whatever display the environment names.\n"
         "ansi writes UTF-8 text with 16-colour SGR codes that a terminal shows as drawn, each row\n"
         "reset at its end. html writes one page with inline CSS and no scripts that shows the picture\n"
         "cell for cell in the drawing font's family (or FAMILY).\n"
         "Without --format, the format follows OUT's extension (.png, .ans, .html or .htm).\n"
         "-o - writes to standard output.\n")},
    {"import-image",
     QT_TRANSLATE_NOOP(
         "Cli",
         "usage: opaltint-cli import-image IMAGE -o PICTURE.drw|- [--width N] [--height N]\n"
         "                                 [--characters ascii|latin1|blank] [--dither none|ordered|diffusion]\n"
         "\n"
         "Converts an image that Qt's image readers take (PNG, JPEG, GIF, BMP, WebP) into cells of 16\n"
         "foregrounds on 8 normal backgrounds, at the top left of a drawing. Without a size, it fits\n"
         "80 x 40 cells in the image's own shape at the start font's cell shape; with one of --width and\n"
         "--height, the other follows the shape. --characters: printable ASCII (the default), with the\n"
         "Latin-1 signs, or blanks only. --dither: none (the default), ordered or diffusion.\n"
         "An image of 0 x 0 pixels or beyond 16384 on a side is refused. Exit status 1 on failure.\n")},
    {"import-ansi",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli import-ansi [ART|-] -o PICTURE.drw|- [--encoding cp437|utf8]\n"
                       "\n"
                       "Reads ANSI art (code page 437 with SGR colours, cursor moves and a SAUCE record) or UTF-8\n"
                       "text with SGR codes from a terminal, and writes it at the top left of a drawing. The\n"
                       "encoding is code page 437 when a SAUCE record is present or the bytes are not UTF-8.\n"
                       "Characters the 8-bit set lacks become look-alikes, pairs a receiver cannot be sent change,\n"
                       "and what lies beyond 80 x 40 is cut; standard error says what changed.\n")},
    {"banner",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli banner TEXT -o PICTURE.drw|- [--font NAME]\n"
                       "\n"
                       "Writes TEXT in large letters of a FIGlet font (\"standard\" unless NAME, a font of the figlet\n"
                       "package or the path of an .flf file), white on black at the top left of a drawing. What is\n"
                       "wider than 80 columns is cut, and standard error says so.\n")},
    {"preview",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli preview PICTURE.drw --connection latin1|utf8|plain -o OUT.drw|OUT.png\n"
                       "                            [--back N] [--font FAMILY] [--size PX]\n"
                       "\n"
                       "Writes what a player receives of the picture, worked out from its export text for a\n"
                       "receiver whose own background is index N (1 to 16, default 1): on the server's default\n"
                       "Latin-1 connection (latin1), on one that negotiated UTF-8 (utf8), or on the default\n"
                       "connection with the player's colour off (plain). A dropped character pulls the rest of its\n"
                       "row one column left; a bright background reached through %ci shows its normal colour.\n"
                       "OUT.drw is a drawing file; OUT.png an image as render draws it, in its start font or in\n"
                       "FAMILY at PX pixels. Exit status 1, with \"Sanity Check Failed.\" and the cell's row and\n"
                       "column, when a cell pairs a bright foreground with a bright background: such a picture\n"
                       "sends nothing.\n")},
    {"check",
     QT_TRANSLATE_NOOP("Cli",
                       "usage: opaltint-cli check PICTURE.drw [--back N]\n"
                       "\n"
                       "Says whether the drawing file loads; if not, the line and column where it fails and why.\n"
                       "Names the cell, by row and column, at which export --back N (default 1) would stop with\n"
                       "\"Sanity Check Failed.\" because it pairs a bright foreground with a bright background.\n"
                       "For a picture that loads, warns of the cells that the export sends as blanks (control\n"
                       "characters and bytes Windows-1252 leaves undefined) and of those whose characters a\n"
                       "Latin-1 or a UTF-8 connection does not show, by row and column.\n"
                       "Bytes after the last row load but are noted as a warning.\n"
                       "Exit status 0 when it loads and exports, warnings or not; 1 when not.\n")},
};

// Thrown by parse, the value helpers and the commands for a wrong command line, and caught in run,
// which adds the command's help and returns kUsage. It does not derive from std::exception, so a
// handler for that type would not catch it.
struct UsageError {
    std::string message;
};

// The arguments of one command: positional ones in order, and options with their values.
struct Arguments {
    std::vector<std::string> positional;
    // A flag is stored with an empty value, so presence is asked with has() and not by looking at
    // the value. An option given twice keeps its last value. Reading with at() throws for an
    // absent option, which is why callers ask has() first.
    std::map<std::string, std::string> options;
    bool has(const std::string& name) const { return options.count(name) != 0; }
};

// Sorts the arguments in one pass, testing for an option with a value, then a flag, then an
// unknown option, and taking the rest as positional. Each command passes its own two lists of
// names, so an option of one command is unknown to another unless listed there too.
Arguments parse(std::span<char*> args, const std::vector<std::string>& valued, const std::vector<std::string>& flags)
{
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        auto is = [&](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), arg) != names.end();
        };
        if (is(valued)) {
            if (i + 1 >= args.size()) throw UsageError{said(Cli::tr("%1 needs a value"), {arg})};
            // The next argument is taken whatever it looks like, which is what lets "-o -" work.
            // In "--back --bytes", the value of --back becomes "--bytes", and wholeNumber then
            // refuses it.
            parsed.options[arg] = args[++i];
        } else if (is(flags)) {
            parsed.options[arg] = "";
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The length test spares a lone "-", the standard stream. Anything longer that starts
            // with a dash and is in neither list ends here, negative numbers and "--" included.
            throw UsageError{said(Cli::tr("unknown option %1"), {arg})};
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

// Digits only: no sign, no spaces, as the help writes a number.
int wholeNumber(const std::string& text, const std::string& what, int low, int high)
{
    int value = 0;
    // from_chars alone would accept "-5", so the digits are tested separately. The digit test
    // alone would accept 99999999999, which does not fit an int; from_chars reports that through
    // error. Leading zeros pass, so "007" is 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError{
            said(Cli::tr("%1 takes a whole number from %2 to %3"), {what, std::to_string(low), std::to_string(high)})};
    return value;
}

// The value that an option names from its table of names, or otherwise when it is not given.
template <typename T>
T choice(const Arguments& a, const std::string& option, const std::vector<std::pair<std::string, T>>& names,
         T otherwise)
{
    // The fallback serves an absent option and nothing else: a name that is given but not in the
    // table is a usage error. Names are compared exactly, so "PNG" is not "png".
    if (!a.has(option)) return otherwise;
    const std::string& given = a.options.at(option);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].first == given) return names[i].second;
        // The list for the error message grows along with the search. For png, ansi and html it
        // goes from "png" to "png, ansi" to "png, ansi or html". The joints are translated
        // patterns, so another language can supply its own word for "or".
        list = i == 0               ? names[i].first
            : i + 1 == names.size() ? said(Cli::tr("%1 or %2"), {list, names[i].first})
                                    : said(Cli::tr("%1, %2"), {list, names[i].first});
    }
    throw UsageError{said(Cli::tr("%1 takes %2"), {option, list})};
}

// The range check covers given values; without the option, the receiver's background is index 1.
int backIndex(const Arguments& a)
{
    return a.has("--back") ? wholeNumber(a.options.at("--back"), "--back", kFirstIndex, kLastIndex) : 1;
}

std::string onePicture(const Arguments& a, std::size_t count = 1)
{
    // Too many arguments are refused as well as none, so a file name with a space that the shell
    // split in two gives a usage error and not the first half taken as the picture.
    if (a.positional.size() != count) throw UsageError{said(Cli::tr("expected one picture file"))};
    return a.positional[0];
}

int fail(const std::string& message)
{
    // Faults go to standard error so that standard output carries nothing but the command's
    // result, which may be piped on. The status is returned so that a caller can report and leave
    // in one statement.
    std::cerr << "opaltint-cli: " << message << "\n";
    return kFailed;
}

// A file failure as "PATH: why", unless the message names the file already.
std::string describe(const std::string& path, const FileError& e)
{
    // FileError says through namesPath whether its text already contains the file's name; without
    // this test, such a message would show the path twice.
    const std::string text = fileErrorText(e).toStdString();
    return e.namesPath ? text : path + ": " + text;
}

// Loads a picture, or says why not as the check command does.
std::optional<Grid> load(const std::string& path, std::string& why, std::size_t* bytesAfterLastRow = nullptr)
{
    // Two failures are told apart. Bytes that were read but are no drawing give "p.drw:3:5: what
    // (why)", with line and column in the form compilers use; a file that could not be read gives
    // its path and the reason. On success, why is left untouched.
    try {
        return loadDrawingFile(path, bytesAfterLastRow);
    } catch (const DrawingReadError& e) {
        why = path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " +
            drawingReadErrorText(e).toStdString() + " (" + drawingReadReasonText(e).toStdString() + ")";
    } catch (const FileError& e) {
        why = describe(path, e);
    }
    return std::nullopt;
}

// "p.drw: row 3, column 5: Sanity Check Failed. (...)": the cell at which the export stops.
std::string sanityFailure(const std::string& path, const Grid& grid, CellPosition cell)
{
    // Grid::at takes the column first, whereas the message names the row first. Keep the two
    // orders apart when changing either.
    const Cell& at = grid.at(cell.column, cell.row);
    return said(Cli::tr("%1: row %2, column %3: %4 (foreground %5 on background %6: a bright foreground on a "
                        "bright background)"),
                {path, std::to_string(cell.row), std::to_string(cell.column), sanityCheckFailedText().toStdString(),
                 std::to_string(at.fg), std::to_string(at.bg)});
}

// The export text whole, or in parts one to a line when there is a line limit, each part in the
// command (8-bit, as the text) that sends it.
std::optional<std::string> exportedText(const Grid& grid, int back, std::optional<std::size_t> lineLimit,
                                        const std::string& command)
{
    // Without a limit, the command template plays no part. exportCommand therefore sets a limit
    // whenever --template is given, or the template would be silently dropped here.
    if (!lineLimit) return exportText(grid, back);
    // The line limit counts UTF-8 bytes, so exportParts gets the command in UTF-8 to measure. The
    // lines themselves are built from the 8-bit command and 8-bit parts, because exportCommand
    // converts the finished text once at the end; converting here as well would encode characters
    // twice.
    const auto parts = exportParts(grid, back, *lineLimit, utf8FromBytes(command));
    // An empty result means the same as from exportText: the picture has no text. The caller
    // answers both by looking for the offending cell.
    if (!parts) return std::nullopt;
    std::string lines;
    // Parts are numbered from 1 for the template. The line break goes before every part but the
    // first, so one part alone comes out with no break and the last line has none at its end.
    for (std::size_t i = 0; i < parts->size(); ++i)
        lines += (i > 0 ? "\n" : "") + fillCommand(command, int(i + 1), (*parts)[i].text);
    return lines;
}

// Exit status 1 and the cell at which the export stops, where the sanity check fails.
int sanityCheckFailed(const std::string& path, const Grid& grid, int back)
{
    // Called once the export has given no text. The search runs again here to find the cell, and
    // the bare message stands in should it find none.
    const auto cell = sanityCheckFailure(grid, back);
    return fail(cell ? sanityFailure(path, grid, *cell) : sanityCheckFailedText().toStdString());
}

// Whether writing output would replace input: the same file where both exist, or the same path.
bool sameFile(const std::string& input, const std::string& output)
{
    // Device and inode identify a file whatever name leads to it, so a symbolic or hard link to
    // the input counts as the input. This works only when both files exist.
    struct stat in {
    }, out{};
    if (::stat(input.c_str(), &in) == 0 && ::stat(output.c_str(), &out) == 0)
        return in.st_dev == out.st_dev && in.st_ino == out.st_ino;
    // Usually reached because the output does not exist yet. The comparison is then by spelling
    // alone: "a/../p.drw" equals "p.drw", but links are not followed. Passing ec keeps absolute
    // from throwing.
    std::error_code ec;
    const auto absolute = [&](const std::string& path) {
        return std::filesystem::absolute(path, ec).lexically_normal();
    };
    return absolute(input) == absolute(output);
}

// A value here is the exit status to return at once, and no value means go on. The commands that
// use it call it before they read their input, so a refusal leaves both files as they were.
// Streams are exempt, since nothing gets replaced.
std::optional<int> refuseOutputOverInput(const std::string& input, const std::string& output)
{
    if (input == kStandardStream || output == kStandardStream || !sameFile(input, output)) return std::nullopt;
    return fail(said(Cli::tr("%1: the output would replace the input"), {output}));
}

// The bytes of the file, or of standard input for "-"; throws FileError.
std::string readInput(const std::string& source, std::size_t limit)
{
    // The limit applies to both sources, so an endless stream piped in cannot fill the memory.
    return source == kStandardStream ? readStream(STDIN_FILENO, limit) : readFile(source, limit);
}

int standardOutputFailed(int error)
{
    // Callers set errno to 0 before they write, so 0 here means that the library gave no reason,
    // and a general text takes its place.
    const std::string why = error != 0 ? std::strerror(error) : said(Cli::tr("cannot write"));
    return fail(said(Cli::tr("standard output: %1"), {why}));
}

// Writes the bytes to standard output at once, so that a failure is known with the system's reason.
int writeStandardOutput(std::string_view bytes)
{
    // Successful calls do not reset errno, so a value left from earlier work could otherwise be
    // reported as the reason for this failure.
    errno = 0;
    // fwrite may do no more than fill the buffer, so the flush is part of the test: a full disk or
    // closed pipe often shows up just there.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0) return kOk;
    // Saved before any other call, since clearerr and the building of the message may change
    // errno.
    const int error = errno;
    std::clearerr(stdout);  // said here, and not again at exit
    return standardOutputFailed(error);
}

// Whether path names this process's standard output where that is a pipe, a socket or a device
// (/dev/stdout, /proc/self/fd/1): no file to replace, and a pipe cannot be opened again.
bool isStandardOutputStream(const std::string& path)
{
    struct stat named {
    }, standardOutput{};
    // stat follows links, so /dev/stdout leads to the stream behind it. A path that does not exist
    // yet fails here and is written as an ordinary file.
    if (::stat(path.c_str(), &named) != 0 || ::fstat(STDOUT_FILENO, &standardOutput) != 0) return false;
    const bool stream = S_ISFIFO(named.st_mode) || S_ISCHR(named.st_mode) || S_ISSOCK(named.st_mode);
    // Both conditions are needed. With standard output redirected to out.png and -o out.png, the
    // inode matches but it is a regular file, which writeOutput replaces like any other. A named
    // pipe that is not standard output is a stream, but its inode differs.
    return stream && named.st_dev == standardOutput.st_dev && named.st_ino == standardOutput.st_ino;
}

// Writes the bytes to the file, or to standard output for "-"; says why not.
int writeOutput(const std::string& path, std::string_view bytes)
{
    if (path == kStandardStream) return writeStandardOutput(bytes);
    if (isStandardOutputStream(path)) return writeStandardOutput(bytes);
    try {
        // The callers build the complete bytes before they come here, so a fault in loading or
        // converting leaves an existing output file as it was.
        replaceFile(path, bytes);
    } catch (const FileError& e) {
        return fail(describe(path, e));
    }
    return kOk;
}

// Options are checked before the picture is loaded, so a wrong command line gives status 2 even
// when the file is missing too. The export then works in 8-bit characters throughout, and the
// encoding for the output is chosen in the last step.
int exportCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"--back", "--max-line", "--template"}, {"--bytes"});
    const std::string path = onePicture(a);
    const int back = backIndex(a);
    // No value means the whole text in one piece, which is a different path in exportedText from a
    // very large limit.
    std::optional<std::size_t> lineLimit;
    if (a.has("--max-line"))
        lineLimit = wholeNumber(a.options.at("--max-line"), "--max-line", 1, std::numeric_limits<int>::max());
    std::string command(kTextField);  // 8-bit, as the text it carries
    if (a.has("--template")) {
        const std::string& given = a.options.at("--template");
        if (const auto fault = findTemplateFault(given))
            throw UsageError{"--template: " + templateFaultText(*fault).toStdString()};
        // bytesFromUtf8 can return no value, so this dereference depends on findTemplateFault
        // having turned away a command that does not convert. Keep the check before it.
        command = *bytesFromUtf8(given);
        // An explicit --max-line was stored above and wins; the default fills in just where a
        // template came without one.
        if (!lineLimit) lineLimit = kDefaultLineLimit;
    }
    std::string why;
    const auto grid = load(path, why);
    if (!grid) return fail(why);
    std::optional<std::string> text;
    try {
        // There are two ways to fail: LineLimitError when the picture cannot be divided to fit the
        // limit, and an empty result when the sanity check stops the export. Only the second has a
        // cell to name.
        text = exportedText(*grid, back, lineLimit, command);
    } catch (const LineLimitError& e) {
        return fail(path + ": " + lineLimitErrorText(e).toStdString());
    }
    if (!text) return sanityCheckFailed(path, *grid, back);
    const std::string out = a.has("--bytes") ? *text : utf8FromBytes(*text);
    // Nothing is added after the text, not even a line break, so the output can be compared byte
    // for byte with a text from elsewhere.
    return writeStandardOutput(out);
}

// The offset in the user's UTF-8 text of the character at offset in its 8-bit form.
std::size_t utf8Offset(std::string_view bytes, std::size_t offset) { return utf8Size(bytes.substr(0, offset)); }

// Turns the input into 8-bit characters first and reads the codes from those. The grid is written
// only after the whole text has been read without a fault, so no half-made drawing reaches the
// output.
int importCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"-o", "--back"}, {"--bytes"});
    if (!a.has("-o")) throw UsageError{said(Cli::tr("import needs -o PICTURE.drw"))};
    if (a.positional.size() > 1) throw UsageError{said(Cli::tr("import reads one text"))};
    const int back = backIndex(a);
    const std::string source = a.positional.empty() ? kStandardStream : a.positional[0];
    const std::string& output = a.options.at("-o");
    if (const auto refused = refuseOutputOverInput(source, output)) return *refused;
    std::string input;
    try {
        input = readInput(source, kTextReadLimit);
    } catch (const FileError& e) {
        return fail(describe(source, e));
    }
    const bool utf8 = !a.has("--bytes");
    std::string bytes;
    if (utf8) {
        std::size_t bad = 0;
        // On failure, bad receives the position in the input as the user gave it, so the message
        // can use it without conversion.
        auto converted = bytesFromUtf8(input, &bad);
        if (!converted)
            return fail(said(Cli::tr("%1: byte %2: not UTF-8, or a character no picture cell can hold (try --bytes)"),
                             {source, std::to_string(bad)}));
        bytes = std::move(*converted);
    } else {
        bytes = std::move(input);
    }
    Grid grid;
    try {
        grid = importText(bytes, back);
    } catch (const ImportError& e) {
        // The fault's offset counts 8-bit characters, but the user looks at UTF-8. After "ab" and
        // an e with an acute accent, offset 3 becomes 1 + 1 + 2 = 4. With --bytes the two are the
        // same, and the offset is shown unchanged.
        return fail(source + ": " + importErrorText(e, utf8 ? utf8Offset(bytes, e.offset) : e.offset).toStdString());
    }
    return writeOutput(output, writeDrawing(grid));
}

// The application object that the tool's texts are translated in: a plain one, which needs no
// window system, until a command draws text or reads images.
class Session {
public:
    explicit Session(char* programName) : argv_{programName, nullptr}
    {
        // Qt keeps a reference to argc and the pointer to argv instead of copies, so both are
        // members that live as long as the application object. The array ends in a null pointer,
        // as argv does by convention.
        app_ = std::make_unique<QCoreApplication>(argc_, argv_.data());
        installTranslations(*app_, QLocale::system());
    }

    // Drawing text and reading images need a GUI application's fonts and image plugins, but no
    // screen: always off screen, whatever display a desktop session's variables name, which may not
    // be reachable here. The toolkit sees the program name only: it would take options such as -platform.
    void startToolkit()
    {
        // The platform plugin is chosen while QGuiApplication is constructed, so the variable must
        // be set before that. It replaces whatever value the user's environment held.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_.reset();  // one application object at a time
        app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
        // Translators are installed in an application object and were lost with the first one.
        // Without this second call, the messages after startToolkit would fall back to English.
        installTranslations(*app_, QLocale::system());
    }

private:
    // The order of these members matters: they are destroyed in reverse, so app_ goes before the
    // argc_ and argv_ it refers to. For the same reason, a Session has to stay where it was made,
    // and the commands take it by reference.
    int argc_ = 1;
    std::array<char*, 2> argv_;
    std::unique_ptr<QCoreApplication> app_;
};

enum class RenderFormat { Png, Ansi, Html };

RenderFormat renderFormat(const Arguments& a, const std::string& output)
{
    // The extension includes its dot and is compared exactly, so ".HTML" does not count as HTML.
    // "-" has no extension, so output to standard output is PNG unless --format says otherwise.
    const std::string extension = std::filesystem::path(output).extension().string();
    const RenderFormat byExtension = extension == ".ans" ? RenderFormat::Ansi
        : extension == ".html" || extension == ".htm"    ? RenderFormat::Html
                                                         : RenderFormat::Png;
    return choice(a, "--format",
                  {{"png", RenderFormat::Png}, {"ansi", RenderFormat::Ansi}, {"html", RenderFormat::Html}},
                  byExtension);
}

// "--size" for the commands that draw: 0 for the start font's size. What a size may be at all;
// whether its cells can be drawn, the editor's rule decides.
int fontSize(const Arguments& a)
{
    constexpr int kSmallestSize = 1;
    constexpr int kLargestSize = 200;
    // 0 is free to mean "not given" because the smallest size allowed is 1. Passing here is no
    // promise that the picture gets drawn: a large size is a valid argument, yet writePng may
    // refuse the cells it makes, with status 1 and not 2.
    return a.has("--size") ? wholeNumber(a.options.at("--size"), "--size", kSmallestSize, kLargestSize) : 0;
}

// The start font, or the family --font names, which is said on standard error where it is not installed.
QFont chosenFont(const Arguments& a)
{
    // Looking up fonts needs the GUI application, so session.startToolkit() has to come first.
    QFont font = startDrawingFont();
    if (a.has("--font")) {
        const QString family = QString::fromStdString(a.options.at("--font"));
        font.setFamily(family);
        // QFont keeps the name it was asked for, while QFontInfo tells which family was really
        // matched. Comparing the two finds a missing family. Case is ignored, so "courier" for
        // "Courier" brings no notice, and a missing family is a notice and not a failure.
        const QString drawnIn = QFontInfo(font).family();
        if (drawnIn.compare(family, Qt::CaseInsensitive) != 0) {
            std::cerr << "opaltint-cli: "
                      << said(Cli::tr("no font family '%1' is installed; drawn in '%2' instead"),
                              {family.toStdString(), drawnIn.toStdString()})
                      << "\n";
        }
    }
    return font;
}

// The grid as a PNG image, exactly as the editor draws it in font at size pixels (0: the font's own).
int writePng(const std::string& output, const Grid& grid, QFont font, int size)
{
    if (size > 0) font.setPixelSize(size);
    CellRenderer renderer(font);
    // The height is checked before the back buffer is made, so a refused font costs no large
    // image.
    const int cellHeight = renderer.cellSize().height();
    if (!SharedLook::isDrawableHeight(cellHeight)) {  // the editor's own rule
        return fail(said(
            Cli::tr("this font makes cells %1 pixels high; the editor draws cells %2 to %3 pixels high"),
            {std::to_string(cellHeight), std::to_string(kSmallestCellHeight), std::to_string(kLargestCellHeight)}));
    }
    QImage image = renderer.makeBackBuffer();
    renderer.drawGrid(image, grid, PaletteColors::standard());

    // The image is encoded in memory first, so a failure to encode does not touch the output file.
    const std::optional<std::string> png = encodedPng(image);
    if (!png) return fail(said(Cli::tr("cannot encode the image")));
    return writeOutput(output, *png);
}

// The format decides how much of Qt is needed: ANSI text comes from the grid alone, HTML needs a
// font's family name, and PNG needs the font itself to draw with.
int renderCommand(std::span<char*> args, Session& session)
{
    const Arguments a = parse(args, {"-o", "--font", "--size", "--format"}, {});
    const std::string path = onePicture(a);
    if (!a.has("-o")) throw UsageError{said(Cli::tr("render needs -o OUT"))};
    const int size = fontSize(a);
    const std::string& output = a.options.at("-o");
    const RenderFormat format = renderFormat(a, output);
    if (const auto refused = refuseOutputOverInput(path, output)) return *refused;

    std::string why;
    const auto grid = load(path, why);
    if (!grid) return fail(why);
    // Returns before the toolkit starts, as this format uses no font. --size has been checked by
    // now, but neither it nor --font affects the text.
    if (format == RenderFormat::Ansi) return writeOutput(output, exportAnsi(*grid));

    session.startToolkit();
    const QFont font = chosenFont(a);
    // family() is the name asked for, not the one matched, so the page names FAMILY even where
    // this machine lacks it. --size has no effect on the page.
    if (format == RenderFormat::Html) return writeOutput(output, exportHtml(*grid, font.family().toStdString()));
    return writePng(output, *grid, font, size);
}

int previewCommand(std::span<char*> args, Session& session)
{
    const Arguments a = parse(args, {"-o", "--connection", "--back", "--font", "--size"}, {});
    const std::string path = onePicture(a);
    // choice would quietly fall back to kLatin1Player for an absent option, so the option is
    // required here first.
    if (!a.has("--connection")) throw UsageError{said(Cli::tr("preview needs --connection latin1, utf8 or plain"))};
    const PlayerView view = choice(
        a, "--connection", {{"latin1", kLatin1Player}, {"utf8", kUtf8Player}, {"plain", kPlainPlayer}}, kLatin1Player);
    if (!a.has("-o")) throw UsageError{said(Cli::tr("preview needs -o OUT.drw or -o OUT.png"))};
    const std::string& output = a.options.at("-o");
    const std::string extension = std::filesystem::path(output).extension().string();
    // The extension is the only choice of format in this command. "-" has none, so standard output
    // cannot be named that way here.
    if (extension != ".png" && extension != ".drw")
        throw UsageError{said(Cli::tr("-o takes a file ending in .drw or .png"))};
    const int back = backIndex(a);
    const int size = fontSize(a);
    if (const auto refused = refuseOutputOverInput(path, output)) return *refused;

    std::string why;
    const auto grid = load(path, why);
    if (!grid) return fail(why);
    // Such a picture has no text, so a player receives nothing; say why rather than show nothing.
    if (!exportText(*grid, back)) return sanityCheckFailed(path, *grid, back);
    const Grid received = playerPreview(*grid, back, view);
    // A drawing file needs no font, so the toolkit is started just for the image.
    if (extension == ".drw") return writeOutput(output, writeDrawing(received));
    session.startToolkit();
    return writePng(output, received, chosenFont(a), size);
}

// A block of imported cells at the top left of an empty picture, written as a drawing, and what
// the import changed on standard error.
int writeImported(const std::string& source, const std::string& output, const ImportedCells& imported)
{
    Grid grid;
    imported.block.putDown(grid, {1, 1});
    const int status = writeOutput(output, writeDrawing(grid));
    // What changed is told only once the drawing is written; after a failed write, the failure is
    // the one message. It goes to standard error, so that with "-o -" the drawing on standard
    // output stays intact.
    if (status == kOk) {
        const std::string report = importReportText(imported.report).toStdString();
        if (!report.empty()) std::cerr << "opaltint-cli: " << source << ": " << report << "\n";
    }
    return status;
}

int importImageCommand(std::span<char*> args, Session& session)
{
    const Arguments a = parse(args, {"-o", "--width", "--height", "--characters", "--dither"}, {});
    if (a.positional.size() != 1) throw UsageError{said(Cli::tr("expected one image file"))};
    if (!a.has("-o")) throw UsageError{said(Cli::tr("import-image needs -o PICTURE.drw"))};
    const std::string& source = a.positional[0];
    const std::string& output = a.options.at("-o");
    ImageOptions options;
    options.characters = choice(
        a, "--characters",
        {{"ascii", ImageCharacters::Ascii}, {"latin1", ImageCharacters::Latin1}, {"blank", ImageCharacters::Blank}},
        ImageCharacters::Ascii);
    options.dithering =
        choice(a, "--dither",
               {{"none", Dithering::None}, {"ordered", Dithering::Ordered}, {"diffusion", Dithering::Diffusion}},
               Dithering::None);
    // 0 stands for a side that was not given, which imageCells then works out from the image's
    // shape. The allowed range starts at 1, so the two cannot be confused.
    const int width = a.has("--width") ? wholeNumber(a.options.at("--width"), "--width", 1, kColumns) : 0;
    const int height = a.has("--height") ? wholeNumber(a.options.at("--height"), "--height", 1, kRows) : 0;
    if (const auto refused = refuseOutputOverInput(source, output)) return *refused;

    ReadImage read;
    try {
        read = readImageFile(source);
    } catch (const FileError& e) {
        return fail(describe(source, e));
    }
    // A refusal is an image that the import rules out, with a translated reason of its own;
    // failed() covers an image that could not be read. Both must be past before rgba is used.
    if (read.refused) return fail(source + ": " + importRefusedText(*read.refused).toStdString());
    if (read.failed()) return fail(source + ": " + read.failure);
    // A reference into read, not a copy: read has to stay alive until importImage has finished
    // with the pixels.
    const QImage& image = read.rgba;
    session.startToolkit();  // after the reading, which needs no window system

    const QSize cell = CellRenderer(startDrawingFont()).deviceCellSize();
    // Cells are usually taller than wide, so the grid's shape differs from the image's: a cell of
    // 8 by 16 pixels gives 0.5. Without this factor, pictures would come out stretched.
    const double cellAspect = double(cell.width()) / double(cell.height());
    const CellCount cells = imageCells(image.width(), image.height(), cellAspect, width, height);
    options.columns = cells.columns;
    options.rows = cells.rows;
    try {
        return writeImported(source, output, importImage(pixelsOf(image), options));
    } catch (const ImportRefused& e) {
        return fail(source + ": " + importRefusedText(e).toStdString());
    }
}

int importAnsiCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"-o", "--encoding"}, {});
    if (!a.has("-o")) throw UsageError{said(Cli::tr("import-ansi needs -o PICTURE.drw"))};
    if (a.positional.size() > 1) throw UsageError{said(Cli::tr("import-ansi reads one file"))};
    // Detect is the fallback and has no name on the command line, so it is chosen by leaving
    // --encoding out.
    const AnsiText encoding =
        choice(a, "--encoding", {{"cp437", AnsiText::Cp437}, {"utf8", AnsiText::Utf8}}, AnsiText::Detect);
    const std::string source = a.positional.empty() ? kStandardStream : a.positional[0];
    const std::string& output = a.options.at("-o");
    if (const auto refused = refuseOutputOverInput(source, output)) return *refused;
    try {
        // A FileError caught below comes from reading the source: writeOutput handles those of the
        // output itself, so a failed write is not blamed on the input.
        return writeImported(source, output, importAnsi(readInput(source, kAnsiArtReadLimit), encoding));
    } catch (const FileError& e) {
        return fail(describe(source, e));
    } catch (const ImportRefused& e) {
        return fail(source + ": " + importRefusedText(e).toStdString());
    }
}

// The figlet package's fonts are under 100 KB; a font a hundred times that is no font.
constexpr std::size_t kFontReadLimit = 8 * 1024 * 1024;

int bannerCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"-o", "--font"}, {});
    if (a.positional.size() != 1) throw UsageError{said(Cli::tr("expected one text"))};
    if (!a.has("-o")) throw UsageError{said(Cli::tr("banner needs -o PICTURE.drw"))};
    const auto text = bytesFromUtf8(a.positional[0]);
    // The text is part of the command line, so a character that does not convert is a usage error
    // with status 2, unlike in importCommand, where it is a fault of the input's content.
    if (!text) throw UsageError{said(Cli::tr("the text holds a character no picture cell can hold"))};
    const std::string fontPath = figletFontPath(a.has("--font") ? a.options.at("--font") : "standard");
    try {
        const FigletFont font = readFigletFont(readFile(fontPath, kFontReadLimit));
        // There is no input file, so "banner" stands in as the source named in the report. Colour
        // 8 on 1 is the white on black that the help describes.
        return writeImported("banner", a.options.at("-o"), bannerBlock(font, *text, Cell{8, 1, ' '}));
    } catch (const FileError& e) {
        return fail(describe(fontPath, e));
    } catch (const FigletFontError& e) {
        return fail(fontPath + ": " + figletFontErrorText(e).toStdString());
    } catch (const ImportRefused& e) {
        return fail(importRefusedText(e).toStdString());
    }
}

// "p.drw: row 3, columns 5-9: warning: byte 0x0A, a control character: the export sends a blank".
std::string caveatWarning(const std::string& path, const CaveatRun& run)
{
    const std::string where = run.firstColumn == run.lastColumn
        ? said(Cli::tr("column %1"), {std::to_string(run.firstColumn)})
        : said(Cli::tr("columns %1-%2"), {std::to_string(run.firstColumn), std::to_string(run.lastColumn)});
    std::ostringstream byte;
    // The cast makes the stream print a number; an unsigned char would come out as the character
    // itself. Byte 10 becomes "0A". The stream is local because hex, uppercase and the fill
    // character would otherwise stick to std::cout.
    byte << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(run.byte);
    return said(Cli::tr("%1: row %2, %3: warning: byte 0x%4, %5"),
                {path, std::to_string(run.row), where, byte.str(), caveatReasonText(run.caveat).toStdString()});
}

int checkCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"--back"}, {});
    const std::string path = onePicture(a);
    const int back = backIndex(a);
    std::string why;
    std::size_t ignored = 0;
    const auto grid = load(path, why, &ignored);
    if (!grid) {
        // The verdict is this command's result, so it goes to standard output even when it is bad;
        // the other commands report such a failure through fail.
        std::cout << why << "\n";
        return kFailed;
    }
    // Warnings leave the exit status alone: the file loads, and the editor shows every byte.
    for (const CaveatRun& run : findCaveats(*grid)) std::cout << caveatWarning(path, run) << "\n";
    if (ignored > 0) {
        // tr takes its count for %n as an int, so a larger number of bytes is held at the largest
        // int and does not wrap to a negative one. tr fills in %n, and said then fills in %1.
        const int shown = int(std::min<std::size_t>(ignored, std::numeric_limits<int>::max()));
        std::cout << said(Cli::tr("%1: warning: %n bytes after the last row are ignored", nullptr, shown), {path})
                  << "\n";
    }
    // It loads, but the export refuses it: as much a fault as one that does not load.
    if (const auto cell = sanityCheckFailure(*grid, back)) {
        std::cout << sanityFailure(path, *grid, *cell) << "\n";
        return kFailed;
    }
    // Reached only when the picture also passes the sanity check, so this line and status 0 go
    // together. Warnings may stand above it.
    std::cout << said(Cli::tr("%1: loads"), {path}) << "\n";
    return kOk;
}

int run(int argc, char** argv, Session& session)
{
    const std::span<char*> all(argv, std::size_t(argc));
    if (argc < 2) {
        // Help that was not asked for goes to standard error with kUsage; help asked for with
        // --help goes to standard output with kOk, so it can be piped to a pager.
        std::cerr << said(Cli::tr(kMainHelp));
        return kUsage;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << said(Cli::tr(kMainHelp));
        return kOk;
    }
    if (command == "--version") {
        std::cout << "opaltint-cli " OPALTINT_VERSION "\n";
        return kOk;
    }
    const auto help = kHelp.find(command);
    // Both branches refuse the word. They differ just in whether the message calls it an option or
    // a command.
    if (help == kHelp.end() && command.starts_with('-')) {
        std::cerr << "opaltint-cli: " << said(Cli::tr("unknown option '%1'"), {command}) << "\n\n"
                  << said(Cli::tr(kMainHelp));
        return kUsage;
    }
    if (help == kHelp.end()) {
        std::cerr << "opaltint-cli: " << said(Cli::tr("unknown command '%1'"), {command}) << "\n\n"
                  << said(Cli::tr(kMainHelp));
        return kUsage;
    }
    const std::span<char*> args = all.subspan(2);
    // Looked for before parsing, so help comes even when required arguments are missing or wrong.
    // It also wins where the word would be an option's value, as in "render -o --help".
    for (const char* arg : args) {
        if (std::string(arg) == "--help" || std::string(arg) == "-h") {
            std::cout << said(Cli::tr(help->second));
            return kOk;
        }
    }
    try {
        if (command == "export") return exportCommand(args);
        if (command == "import") return importCommand(args);
        if (command == "render") return renderCommand(args, session);
        if (command == "preview") return previewCommand(args, session);
        if (command == "import-image") return importImageCommand(args, session);
        if (command == "import-ansi") return importAnsiCommand(args);
        if (command == "banner") return bannerCommand(args);
        // No test is needed: kHelp holds eight commands, the seven above and check, and other
        // names were refused earlier.
        return checkCommand(args);
    } catch (const UsageError& e) {
        std::cerr << "opaltint-cli " << command << ": " << e.message << "\n\n" << said(Cli::tr(help->second));
        return kUsage;
    }
}

// Text written through std::cout that never arrived is a failure: a full disk or a closed pipe
// shows only when the buffered text is flushed, or, on some file systems, when the descriptor is
// closed.
int finishStandardOutput(int status)
{
    errno = 0;
    std::cout.flush();  // in step with stdio, so this flushes stdout
    // The stream and stdio are both asked because text reaches standard output through either.
    // ferror also tells of an earlier write that failed, whose bytes are no longer waiting to be
    // flushed.
    const bool flushed = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!flushed) {
        standardOutputFailed(errno);
        // A status that already says something went wrong is kept: a usage error stays 2, and
        // success turns into 1.
        return status == kOk ? kFailed : status;
    }
    // Nothing is buffered now, so closing the descriptor under the stream loses nothing.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        // A descriptor that was closed from the start gives EBADF and does not get here: if text
        // was lost to it, the flush above has already failed.
        standardOutputFailed(errno);
        return status == kOk ? kFailed : status;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    Session session(argv[0]);  // first, so that every text is said in the user's language
    // The output is finished after the command has run, so errors in buffered text still count
    // towards the exit status. Nothing may write to standard output after this, as the descriptor
    // is closed.
    return finishStandardOutput(run(argc, argv, session));
}
