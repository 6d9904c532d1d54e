/*
 * Runs one option of the tool on one path and turns the outcome into an exit status.
 * runCommandLine matches the first argument against a table of actions, and the chosen action gets
 * the second argument, the file layer and the console. The script action reads the script, sets up
 * a log and a result file beside it and leaves the commands to runScript; the others inspect or
 * rebuild an archive directly. Actions let most ArchiveErrors rise to runCommandLine, which prints
 * them, while the script action handles those about its own files itself.
 */
#include "imgarchive/tool/command_line.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/rebuild.h"
#include "imgarchive/replace_file.h"
#include "imgarchive/script_run.h"
#include "imgarchive/shown_text.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/log_file_report.h"

#include "platform/archive_tool_result.h"

#include <array>
#include <functional>
#include <new>
#include <optional>
#include <string_view>

namespace velmora::imgarchive {
namespace {

using Action = std::function<int(const std::filesystem::path&, FileSystem&, Report&)>;

// Sizes the string from the file and fills it with one read at offset 0. An empty file gives an
// empty string, which runScript counts as a failure.
std::string scriptText(FileSystem& fs, const std::filesystem::path& path) {
    const auto file = fs.open(path, OpenMode::read);
    std::string text(static_cast<std::size_t>(file->size()), '\0');
    file->read(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return text;
}

// `script.txt` gets `script.log`; a script that ends in .log itself keeps it and gets another .log.
std::filesystem::path logPathFor(const std::filesystem::path& script) {
    // Replacing the extension of `run.log` would give the script's own path, and creating the log
    // would then empty the script. Appending gives `run.log.log` instead.
    if (sameName(displayText(script.extension()), ".log")) {
        return std::filesystem::path(script) += ".log";
    }
    return std::filesystem::path(script).replace_extension(".log");
}

int runScriptFile(const std::filesystem::path& script, FileSystem& fs, Report& console) {
    // Read before the log is created, so nothing can empty the script first. A script that cannot be
    // read gets no log: a path the tool refuses names no place for one (`s.txt\x02` would put it at
    // `s.log`, over another script's log).
    std::string text;
    try {
        text = scriptText(fs, script);
    } catch (const ArchiveError& error) {
        console.line("SparkCS: Skript " + shownPath(script));
        console.line(std::string("Fehler: das Skript kann nicht gelesen werden: ") + error.what() +
                     " (kein Protokoll geschrieben)");
        return exitFailure;
    }
    // From here on the script is in memory, and trouble with the log or the result file costs a
    // warning, not the run.
    const std::filesystem::path logPath = logPathFor(script);
    std::optional<LogFileReport> log;
    try {
        log.emplace(fs, logPath);
    } catch (const ArchiveError& error) {
        console.line(std::string("Warnung: kein Protokoll, ") + error.what());
    }
    // Declared outside the choice below because `report` may refer to the object inside it, which
    // has to live until the function ends.
    std::optional<ConsoleAndLogReport> both;
    Report& report = log ? both.emplace(console, *log) : console;
    report.line("SparkCS: Skript " + shownPath(script));
    // An earlier run's result must not stand for this one's while it runs, nor if it is cut short.
    const std::filesystem::path resultPath =
        pathFromScriptText(platform::ToolResultPathFor(displayText(logPath)), ScriptEncoding::utf8);
    try {
        if (fs.exists(resultPath)) {
            fs.remove(resultPath);
        }
    } catch (const ArchiveError& error) {
        report.line(std::string("Warnung: das Ergebnis eines früheren Laufs bleibt liegen, ") + error.what());
    }
    platform::ToolResult result;
    // Without an open log the log path is passed empty, so runScript is told of no log file.
    const bool succeeded =
        runScript(fs, text, report, {script, log ? logPath : std::filesystem::path()}, &result);
    // Has to be set before the result is formatted, since runScript leaves the status to its
    // caller.
    result.exitStatus = succeeded ? exitSuccess : exitFailure;
    const std::string resultText = platform::FormatToolResult(result);
    try {
        replaceFile(fs, resultPath,
                    std::span(reinterpret_cast<const std::uint8_t*>(resultText.data()), resultText.size()));
    } catch (const ArchiveError& error) {
        // The exit status stays that of the script: a run whose result file cannot be written
        // still returns success if every line succeeded.
        report.line(std::string("Warnung: kein Ergebnis geschrieben, ") + error.what());
    }
    return result.exitStatus;
}

// Right-aligns a number: 42 in width 6 gets four spaces before it. A number wider than the column
// is printed whole, and the size test keeps the unsigned subtraction from wrapping round.
std::string column(std::uint64_t number, std::size_t width) {
    std::string text = std::to_string(number);
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

void warn(const std::vector<std::string>& notes, Report& console) {
    for (const std::string& note : notes) {
        console.line("Warnung: " + note);
    }
}

// One line a record as it is read, so memory does not grow with the directory. Names are shown with
// the bytes a terminal would act on escaped.
int listArchive(const std::filesystem::path& archive, FileSystem& fs, Report& console) {
    Inspection inspection = openForInspection(fs, archive);
    warn(inspection.notes, console);
    // Refused writes are only a warning here, because listing just reads; checkArchive treats the
    // same condition as a failure.
    if (inspection.writesRefused) {
        warn({*inspection.writesRefused}, console);
    }
    console.line("   Nr.    Sektor   Größe  Name");
    forEachRecord(inspection.files, inspection.shape, [&](std::size_t i, const Record& record) {
        // Free space is tested first, so a record that meets both tests is marked as free. Indices
        // start at 0, the printed numbers at 1.
        const char* note = isFreeSpace(record.name) ? "  (freier Platz)"
                           : gameSkips(record.name) ? "  (vom Spiel übersprungen)"
                                                    : "";
        console.line(column(i + 1, 6) + column(record.offset, 10) + column(record.size, 8) + "  " +
                     shownName(record.name) + note);
    });
    console.line(std::to_string(inspection.shape.count) + " Einträge, Version " +
                 (inspection.files.version == ArchiveVersion::v2 ? "2" : "1"));
    return exitSuccess;
}

int checkArchive(const std::filesystem::path& archive, FileSystem& fs, Report& console) {
    Inspection inspection = openForInspection(fs, archive);
    warn(inspection.notes, console);
    const RulesReport report = checkInspected(inspection);
    for (const std::string& breach : report.breaches) {
        console.line(breach);
    }
    // The total may exceed the breaches kept as text: with 120 found and 100 kept, the line says
    // 20 more. The test also guards the unsigned subtraction.
    if (report.total > report.breaches.size()) {
        console.line("… und " + std::to_string(report.total - report.breaches.size()) + " weitere");
    }
    if (report.total > 0) {
        console.line(std::to_string(report.total) +
                     " Verstöße gegen die Leseregeln des Spiels (Reparatur: SparkCS -rebuild)");
    }
    if (inspection.writesRefused) {
        // The records may all read right and still miss an entry a half-written directory lost.
        console.line("Fehler: " + *inspection.writesRefused);
    }
    // Either finding alone fails the check, so the closing line appears only when no rule is
    // broken and writes are not refused.
    if (report.total > 0 || inspection.writesRefused) {
        return exitFailure;
    }
    console.line("In Ordnung: " + std::to_string(inspection.shape.count) +
                 " Einträge, das Spiel liest jeden richtig.");
    return exitSuccess;
}

// Entries that were left out are named one by one but do not change the exit status; only an
// exception from rebuildArchive makes this action fail.
int rebuild(const std::filesystem::path& archive, FileSystem& fs, Report& console) {
    const RebuildResult result = rebuildArchive(fs, archive);
    warn(result.notes, console);
    for (const std::string& note : result.leftOut) {
        console.line(note);
    }
    console.line("Neu geschrieben: " + std::to_string(result.entries) + " Einträge ohne Lücken.");
    return exitSuccess;
}

// Ties the exact text of an option to the function that carries it out; a new option needs an
// entry in the table and a line in printUsage.
struct Option {
    std::string_view name;
    Action action;
};

void printUsage(Report& console) {
    console.line("Aufruf:");
    console.line("  SparkCS -script \"<Skriptdatei>\"  führt -open, -import, -save und -close aus");
    console.line("  SparkCS -list <Archiv>           zeigt die Einträge");
    console.line("  SparkCS -check <Archiv>          prüft die Leseregeln des Spiels");
    console.line("  SparkCS -rebuild <Archiv>        schreibt das Archiv lückenlos neu");
}

} // namespace

int runCommandLine(const std::vector<std::filesystem::path>& arguments, FileSystem& fs, Report& console) {
    const std::array options{
        Option{"-script", runScriptFile},
        Option{"-list", listArchive},
        Option{"-check", checkArchive},
        Option{"-rebuild", rebuild},
    };
    // Each option takes exactly one path. Any other count skips the table and ends at the usage
    // text, as does an unknown option.
    if (arguments.size() == 2) {
        for (const Option& option : options) {
            if (displayText(arguments[0]) != option.name) {
                continue;
            }
            try {
                return option.action(arguments[1], fs, console);
            } catch (const ArchiveError& error) {
                console.line(std::string("Fehler: ") + error.what());
                return exitFailure;
            } catch (const std::bad_alloc&) {
                // Reading a whole script or a large directory can run out of memory, which is
                // reported like an archive error. Other exceptions pass on to the caller.
                console.line("Fehler: nicht genug Arbeitsspeicher");
                return exitFailure;
            }
        }
    }
    printUsage(console);
    return exitUsage;
}

} // namespace velmora::imgarchive
