// bake: turns the game's art and sound sources into the Resources folder that it loads, and shows a sheet to an
// artist. See docs/pictures.md and docs/skeletons.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bake/arrange.h"
#include "bake/bake.h"
#include "bake/error.h"
#include "bake/look.h"
#include "bake/sheet.h"

namespace {

// Goes to standard output for --help, and to standard error after a mistake in the arguments.
constexpr const char* kUsage = R"(usage:
  bake --art DIR --sound DIR --out DIR [--jobs N] [--quiet]   bake what changed into DIR
  bake --preview SHEET OUT.png [--zoom Z] [--only TEXT]        every picture of a sheet, with its name
  bake --export SHEET FOLDER [--zoom Z] [--only TEXT]          each picture whole, as its own file
  bake --arrange SHEET                                         lays the pictures out in the sheet itself
)";

// The parsed command line. mode is the option's name without its dashes, and "bake" when no mode
// option is given; jobs stays 0 until --jobs sets it, which bakeResources reads as "use the
// machine's thread count".
struct Command {
    std::string mode = "bake";
    std::vector<std::string> operands;
    std::string art, sound, out;
    int jobs = 0;
    bool quiet = false;
    bake::LookOptions look;
};

// Ends the program with status 2, which sets a wrong command line apart from a failed run, status
// 1. Callers rely on it not returning: parse reads the next argument right after the check.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "bake: " << problem << "\n" << kUsage;
    std::exit(2);
}

Command parse(int argc, char** argv) {
    Command command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so that the loop does not read the value
        // again as an option or operand. Whatever follows is taken, even text that starts with
        // dashes.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "--preview" || arg == "--export" || arg == "--arrange") {
            command.mode = arg.substr(2);
        } else if (arg == "--art") {
            command.art = value();
        } else if (arg == "--sound") {
            command.sound = value();
        } else if (arg == "--out") {
            command.out = value();
        } else if (arg == "--jobs") {
            // atoi gives 0 for text that is not a number, so the range test refuses that too.
            command.jobs = std::atoi(value().c_str());
            if (command.jobs < 1) usage("--jobs takes a number above 0");
        } else if (arg == "--quiet") {
            command.quiet = true;
        } else if (arg == "--zoom") {
            command.look.zoom = std::atof(value().c_str());
            // Written as a negated range so that NaN, which fails every comparison, is refused as
            // well; text without a number gives 0 and fails likewise.
            if (!(command.look.zoom > 0 && command.look.zoom <= 16)) usage("--zoom takes a scale above 0");
        } else if (arg == "--only") {
            command.look.only = value();
        } else if (arg.starts_with("--")) {
            usage("unknown option " + arg);
        } else {
            command.operands.push_back(arg);
        }
    }
    return command;
}

int bakeResources(const Command& command) {
    if (command.art.empty() || command.out.empty() || !command.operands.empty()) usage("bake needs --art and --out");
    bake::BakeOptions options;
    options.art = command.art;
    options.sound = command.sound;
    options.resources = command.out;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    options.threads =
        command.jobs > 0 ? command.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // --quiet silences the progress lines; the summary below is still printed.
    options.progress = command.quiet ? nullptr : &std::cout;
    // A steady clock, so that a change of the system time during the bake cannot distort the
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const bake::BakeReport report = bake::bakeAll(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[200];
    std::snprintf(line, sizeof line,
                  "bake: %d of %d pictures, %d of %d skeletons and %d of %d copies made in %.1f s on %d threads\n",
                  report.picturesBaked, report.pictures, report.skeletonsBaked, report.skeletons, report.copiesMade,
                  report.copies, seconds, options.threads);
    std::cout << line;
    return 0;
}

// Rewrites the sheet in place. The whole text is read and arranged before anything is written, so
// a fault in the sheet leaves it untouched.
int arrange(const Command& command) {
    if (command.operands.size() != 1) usage("--arrange takes one sheet");
    const std::string& file = command.operands[0];
    std::ifstream in(file, std::ios::binary);
    if (!in) throw bake::BakeError(file, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string arranged = bake::arrangeSheet(text.str(), file);
    in.close();
    // The new text goes to a neighbour in the same folder first, so a failed write does not damage
    // the sheet and the rename stays within one file system.
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << arranged;
        // The flush brings out write errors before the rename; a stream that failed to open fails
        // here too. The block then closes the file.
        if (!out.flush()) throw bake::BakeError(file, "", "cannot be written");
    }
    std::filesystem::rename(temporary, file);
    return 0;
}

}  // namespace

// Returns 0 on success and 1 when a mode throws; the message goes to standard error.
int main(int argc, char** argv) {
    const Command command = parse(argc, argv);
    try {
        if (command.mode == "bake") return bakeResources(command);
        if (command.mode == "arrange") return arrange(command);
        // Only preview and export get this far, and both take the sheet first and the target
        // second.
        if (command.operands.size() != 2) usage("--" + command.mode + " takes a sheet and where to write");
        if (command.mode == "preview") {
            bake::previewSheet(command.operands[0], command.operands[1], command.look);
        } else {
            const int count = bake::exportSheet(command.operands[0], command.operands[1], command.look);
            std::cout << "bake: " << count << " pictures written to " << command.operands[1] << "\n";
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "bake: " << e.what() << "\n";
        return 1;
    }
}

// Font and type caches live until the program ends; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's name
    // Read by LeakSanitizer when the program is built with it. Each entry hides leaks whose stack
    // has a function, source file or module name containing that text.
    return "leak:libfontconfig\nleak:libpango\nleak:libharfbuzz\nleak:libglib\nleak:libgobject\nleak:librsvg\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's name
    // Stops the sanitizer from listing the suppressions it matched at exit.
    return "print_suppressions=0";
}
