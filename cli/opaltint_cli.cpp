// opaltint-cli: the editor's export, file reader and renderer on the command line.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "io/drawing_file.h"
#include "io/export_text.h"
#include "io/file_access.h"
#include "io/import_text.h"
#include "model/charset.h"
#include "model/palette.h"
#include "render/cell_renderer.h"

namespace {

using namespace opaltint;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kMainHelp =
    "usage: opaltint-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  export PICTURE.drw [--back N] [--bytes]     write the picture's percent-code text\n"
    "  import [TEXT|-] -o PICTURE.drw [--back N] [--bytes]\n"
    "                                              make a drawing from percent-code text\n"
    "  render PICTURE.drw -o PICTURE.png [--font FAMILY] [--size PX]\n"
    "                                              draw the picture as the editor shows it\n"
    "  check PICTURE.drw                           say whether the file loads, or where not\n"
    "\n"
    "Run 'opaltint-cli COMMAND --help' for more on a command.\n";

const std::map<std::string, const char*> kHelp = {
    {"export",
     "usage: opaltint-cli export PICTURE.drw [--back N] [--bytes]\n"
     "\n"
     "Writes to standard output the text that Copy to Clip puts on the clipboard for the\n"
     "picture, for a receiver whose own background is index N (1 to 16, default 1).\n"
     "The text is UTF-8; --bytes writes its 8-bit characters unchanged instead.\n"
     "Exit status 1, with \"Sanity Check Failed.\", when a cell pairs a bright foreground with a\n"
     "bright background.\n"},
    {"import",
     "usage: opaltint-cli import [TEXT|-] -o PICTURE.drw [--back N] [--bytes]\n"
     "\n"
     "Reads percent-code text from the file TEXT, or from standard input, and writes the drawing\n"
     "it shows, for a receiver whose own background is index N (1 to 16, default 1). The text is\n"
     "UTF-8; --bytes reads 8-bit characters. Nothing is written when the text has a fault.\n"},
    {"render",
     "usage: opaltint-cli render PICTURE.drw -o PICTURE.png [--font FAMILY] [--size PX]\n"
     "\n"
     "Draws the picture into a PNG image exactly as the editor's drawing window shows it, with\n"
     "its border, in the editor's start font or in FAMILY at PX pixels.\n"},
    {"check",
     "usage: opaltint-cli check PICTURE.drw\n"
     "\n"
     "Says whether the drawing file loads; if not, the line and column where it fails and why.\n"
     "Exit status 0 when it loads, 1 when not.\n"},
};

struct UsageError {
    std::string message;
};

// The arguments of one command: positional ones in order, and options with their values.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool has(const std::string& name) const { return options.count(name) != 0; }
};

Arguments parse(std::span<char*> args, const std::vector<std::string>& valued, const std::vector<std::string>& flags)
{
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        auto is = [&](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), arg) != names.end();
        };
        if (is(valued)) {
            if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
            parsed.options[arg] = args[++i];
        } else if (is(flags)) {
            parsed.options[arg] = "";
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

int wholeNumber(const std::string& text, const std::string& what, int low, int high)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value < low || value > high)
        throw UsageError{what + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
    return value;
}

int backIndex(const Arguments& a)
{
    return a.has("--back") ? wholeNumber(a.options.at("--back"), "--back", kFirstIndex, kLastIndex) : 1;
}

std::string onePicture(const Arguments& a, std::size_t count = 1)
{
    if (a.positional.size() != count) throw UsageError{"expected one picture file"};
    return a.positional[0];
}

int fail(const std::string& message)
{
    std::cerr << "opaltint-cli: " << message << "\n";
    return kFailed;
}

// Loads a picture, or says why not as the check command does.
std::optional<Grid> load(const std::string& path, std::string& why)
{
    try {
        return loadDrawingFile(path);
    } catch (const DrawingReadError& e) {
        why = path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.what() + " (" + e.reason +
            ")";
    } catch (const FileError& e) {
        why = path + ": " + e.what();
    }
    return std::nullopt;
}

int exportCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"--back"}, {"--bytes"});
    const std::string path = onePicture(a);
    const int back = backIndex(a);
    std::string why;
    const auto grid = load(path, why);
    if (!grid) return fail(why);
    const auto text = exportText(*grid, back);
    if (!text) {
        std::cerr << kSanityCheckFailed << "\n";
        return kFailed;
    }
    const std::string out = a.has("--bytes") ? *text : utf8FromBytes(*text);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? kOk : fail("cannot write the text");
}

int importCommand(std::span<char*> args)
{
    const Arguments a = parse(args, {"-o", "--back"}, {"--bytes"});
    if (!a.has("-o")) throw UsageError{"import needs -o PICTURE.drw"};
    if (a.positional.size() > 1) throw UsageError{"import reads one text"};
    const int back = backIndex(a);
    const std::string source = a.positional.empty() ? "-" : a.positional[0];
    std::string input;
    if (source == "-") {
        input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        try {
            input = readFile(source);
        } catch (const FileError& e) {
            return fail(source + ": " + e.what());
        }
    }
    std::string bytes = input;
    if (!a.has("--bytes")) {
        std::size_t bad = 0;
        const auto converted = bytesFromUtf8(input, &bad);
        if (!converted)
            return fail(source + ": byte " + std::to_string(bad) +
                        ": not UTF-8, or a character no picture cell can hold (try --bytes)");
        bytes = *converted;
    }
    try {
        saveDrawingFile(a.options.at("-o"), importText(bytes, back));
    } catch (const ImportError& e) {
        return fail(source + ": " + e.what());
    } catch (const FileError& e) {
        return fail(a.options.at("-o") + ": " + e.what());
    }
    return kOk;
}

int renderCommand(std::span<char*> args, int argc, char** argv)
{
    const Arguments a = parse(args, {"-o", "--font", "--size"}, {});
    const std::string path = onePicture(a);
    if (!a.has("-o")) throw UsageError{"render needs -o PICTURE.png"};
    const int size = a.has("--size") ? wholeNumber(a.options.at("--size"), "--size", 4, 200) : 0;

    std::string why;
    const auto grid = load(path, why);
    if (!grid) return fail(why);

    // Drawing text needs the font database of a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont font = startDrawingFont();
    if (a.has("--font")) font.setFamily(QString::fromStdString(a.options.at("--font")));
    if (size > 0) font.setPixelSize(size);
    CellRenderer renderer(font);
    const QSize cell = renderer.cellSize();
    QImage image(kColumns * cell.width() + 1, kRows * cell.height() + 1, CellRenderer::kFormat);
    image.fill(Qt::black);
    renderer.drawGrid(image, *grid, PaletteColors::standard());

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return fail("cannot encode the image");
    try {
        replaceFile(a.options.at("-o"), std::string_view(png.constData(), std::size_t(png.size())));
    } catch (const FileError& e) {
        return fail(a.options.at("-o") + ": " + e.what());
    }
    return kOk;
}

int checkCommand(std::span<char*> args)
{
    const std::string path = onePicture(parse(args, {}, {}));
    std::string why;
    if (!load(path, why)) {
        std::cout << why << "\n";
        return kFailed;
    }
    std::cout << path << ": loads\n";
    return kOk;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::span<char*> all(argv, std::size_t(argc));
    if (argc < 2) {
        std::cerr << kMainHelp;
        return kUsage;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << kMainHelp;
        return kOk;
    }
    const auto help = kHelp.find(command);
    if (help == kHelp.end()) {
        std::cerr << "opaltint-cli: unknown command '" << command << "'\n\n" << kMainHelp;
        return kUsage;
    }
    const std::span<char*> args = all.subspan(2);
    for (const char* arg : args) {
        if (std::string(arg) == "--help" || std::string(arg) == "-h") {
            std::cout << help->second;
            return kOk;
        }
    }
    try {
        if (command == "export") return exportCommand(args);
        if (command == "import") return importCommand(args);
        if (command == "render") return renderCommand(args, argc, argv);
        return checkCommand(args);
    } catch (const UsageError& e) {
        std::cerr << "opaltint-cli " << command << ": " << e.message << "\n\n" << help->second;
        return kUsage;
    }
}
