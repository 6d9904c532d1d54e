/*
 * Runs a script's commands in order against at most one open archive at a time and reports each in
 * German. runScript makes one ScriptSession, calls run for each line, then finish, then succeeded.
 * A failing command throws out of perform; run turns an ArchiveError or a lack of memory into a
 * report line and a result record, and the next line is still tried. The open archive, the names
 * whose export failed and whether the last save failed carry over between lines and decide what
 * later imports and -close do or say.
 */
#include "imgarchive/script_run.h"

#include "imgarchive/archive.h"
#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/script.h"
#include "imgarchive/shown_text.h"
#include "imgarchive/text_encoding.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace velmora::imgarchive {
namespace {

using platform::ToolOutcome;

// Failures of the script's own rules, told apart for the result file.
class NoArchiveOpen : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};
// Thrown by close once the archive is gone; the flag lets failureOf tell a save that failed from
// changes that had no -save after them.
class ChangesUnsaved : public ArchiveError {
public:
    ChangesUnsaved(const std::string& text, bool afterFailedSave)
        : ArchiveError(text)
        , afterFailedSave_(afterFailedSave) {}
    bool afterFailedSave() const { return afterFailedSave_; }

private:
    bool afterFailedSave_;
};

// There is no default, so a compiler can warn when a new kind is left out; a kind without a match
// ends as systemError.
ToolOutcome outcomeOf(FileErrorKind kind) {
    switch (kind) {
    case FileErrorKind::notFound:
        return ToolOutcome::notFound;
    case FileErrorKind::inUse:
        return ToolOutcome::inUse;
    case FileErrorKind::inUseByWriter:
        return ToolOutcome::inUseByWriter;
    case FileErrorKind::accessDenied:
        return ToolOutcome::accessDenied;
    case FileErrorKind::isFolder:
        return ToolOutcome::isFolder;
    case FileErrorKind::notRegular:
        return ToolOutcome::notRegular;
    case FileErrorKind::invalidPath:
        return ToolOutcome::invalidPath;
    case FileErrorKind::endOfFile:
        return ToolOutcome::endOfFile;
    case FileErrorKind::other:
        break;
    }
    return ToolOutcome::systemError;
}

// What a failure was, as the result file says it.
platform::ToolCommandResult failureOf(const ArchiveError& error) {
    platform::ToolCommandResult failure;
    // Stays for an ArchiveError of none of the kinds below, such as an -open while an archive is
    // already open.
    failure.outcome = ToolOutcome::refused;
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        failure.outcome = outcomeOf(file->kind());
        failure.system = file->code().system;
        failure.code = file->code().value;
    } else if (dynamic_cast<const JournalDamaged*>(&error)) {
        failure.outcome = ToolOutcome::damagedJournal;
    } else if (dynamic_cast<const NoArchiveOpen*>(&error)) {
        failure.outcome = ToolOutcome::notOpen;
    } else if (const auto* unsaved = dynamic_cast<const ChangesUnsaved*>(&error)) {
        failure.outcome = unsaved->afterFailedSave() ? ToolOutcome::saveFailed : ToolOutcome::unsaved;
    }
    return failure;
}

constexpr std::string_view keywordOf(CommandKind kind) {
    switch (kind) {
    case CommandKind::open:
        return "-open";
    case CommandKind::import:
        return "-import";
    case CommandKind::exportEntry:
        return "-export";
    case CommandKind::removeEntry:
        return "-delete";
    case CommandKind::save:
        return "-save";
    case CommandKind::close:
        return "-close";
    }
    return "-";
}

// The entry or file a command concerns, as messages show it.
std::string concernOf(const ScriptCommand& command) {
    switch (command.kind) {
    case CommandKind::open:
    case CommandKind::import:
        return shownGivenName(displayText(command.path.filename()));
    case CommandKind::exportEntry:
    case CommandKind::removeEntry:
        return shownGivenName(command.name);
    case CommandKind::save:
    case CommandKind::close:
        break;
    }
    return {};
}

// One import and two removals give "1 Import und 2 Löschungen wurden nicht gespeichert"; the verb
// is singular only when the sum is 1. With nothing pending the text has no subject, so callers use
// it only when unsaved is true.
std::string unsavedChanges(const Archive& archive) {
    const std::size_t imports = archive.pendingCount();
    const std::size_t removals = archive.removalCount();
    std::string text;
    if (imports > 0) {
        text = std::to_string(imports) + (imports == 1 ? " Import" : " Importe");
    }
    if (removals > 0) {
        text += (text.empty() ? "" : " und ") + std::to_string(removals) +
                (removals == 1 ? " Löschung" : " Löschungen");
    }
    return text + (imports + removals == 1 ? " wurde" : " wurden") + " nicht gespeichert";
}

bool unsaved(const Archive& archive) {
    return archive.pendingCount() + archive.removalCount() > 0;
}

class ScriptSession {
public:
    ScriptSession(FileSystem& fs, Report& report, std::size_t commandCount, RunFiles own,
                  platform::ToolResult* result)
        : fs_(fs)
        , report_(report)
        , commandCount_(commandCount)
        , own_(std::move(own))
        , result_(result) {}

    // `position` counts commands for the progress text, while line.number counts the script's
    // lines, blank ones included, for messages and records. Each call that returns has made
    // exactly one record.
    void run(const ScriptLine& line, std::size_t position) {
        const auto* command = std::get_if<ScriptCommand>(&line.command);
        const std::string where = "Zeile " + std::to_string(line.number);
        if (command == nullptr) {
            fail(where, std::get<std::string>(line.command));
            record({line.number, "-", ToolOutcome::invalidLine, {}, 0, {}});
            return;
        }
        platform::ToolCommandResult done{
            line.number, std::string(keywordOf(command->kind)), ToolOutcome::ok, {}, 0, concernOf(*command)};
        // Has to be read before perform, since -close destroys the archive.
        if (done.name.empty() && archive_) {
            done.name = shownGivenName(displayText(archive_->paths().data.filename())); // -save, -close
        }
        try {
            // perform sets this but never clears it, so without the reset one missing entry would
            // mark each later successful command as absent.
            absent_ = false;
            perform(*command, " (" + std::to_string(position) + "/" + std::to_string(commandCount_) + ")");
            done.outcome = absent_ ? ToolOutcome::absent : ToolOutcome::ok;
        } catch (const ArchiveError& error) {
            fail(where, error.what());
            const platform::ToolCommandResult failure = failureOf(error);
            done.outcome = failure.outcome;
            done.system = failure.system;
            done.code = failure.code;
        } catch (const std::bad_alloc&) {
            fail(where, "nicht genug Arbeitsspeicher");
            done.outcome = ToolOutcome::outOfMemory;
        }
        record(std::move(done));
    }

    // A script that stops with imports not yet saved has lost them: that is a failure, not a success.
    void finish() {
        if (archive_ && unsaved(*archive_)) {
            fail("Skriptende", unsavedChanges(*archive_) + " (es fehlen -save und -close)");
            record({0, "Skriptende", ToolOutcome::unsaved, {}, 0, {}});
        }
        archive_.reset();
        if (failed_.empty()) {
            report_.line("Fertig: alle " + std::to_string(commandCount_) + " Befehle erfolgreich.");
        } else {
            report_.line("Fertig mit Fehlern: " + std::to_string(failed_.size()) + " von " +
                         std::to_string(commandCount_) + " Befehlen fehlgeschlagen (" + joined(failed_) +
                         ").");
        }
    }

    bool succeeded() const { return failed_.empty(); }

private:
    // Reports each command before trying it, so the report shows what was under way when it fails.
    // Returns on success and throws on failure.
    void perform(const ScriptCommand& command, const std::string& progress) {
        switch (command.kind) {
        case CommandKind::open:
            report_.line("Öffne " + shownPath(command.path) + progress);
            if (archive_) {
                throw ArchiveError("es ist schon ein Archiv geöffnet, zuerst -close");
            }
            // Assigned only when open returns. If it throws, archive_ stays empty and the commands
            // after it fail in current().
            archive_ = Archive::open(fs_, command.path);
            for (const std::string& note : archive_->notes()) {
                report_.line("Warnung: " + note);
            }
            return;
        case CommandKind::import:
            report_.line("Importiere " + shownPath(command.path.filename()) + progress);
            importFile(command.path);
            return;
        case CommandKind::exportEntry:
            report_.line("Exportiere " + shownGivenName(command.name) + " nach " + shownPath(command.path) +
                         progress);
            exportEntry(command);
            return;
        case CommandKind::removeEntry:
            report_.line("Lösche " + shownGivenName(command.name) + progress);
            if (!current().remove(command.name)) {
                absent_ = true;
                report_.line("Hinweis: " + command.name +
                             " ist nicht im Archiv, es bleibt nichts zu löschen");
            }
            return;
        case CommandKind::save:
            report_.line("Speichere das Archiv" + progress);
            // Set before the attempt, so that any exception leaves it true; only a save that
            // returns clears it. close reads it to word its message and choose the outcome.
            saveFailed_ = true;
            current().save();
            saveFailed_ = false;
            return;
        case CommandKind::close:
            report_.line("Schließe das Archiv" + progress);
            close();
            return;
        }
    }

    // An entry whose original could not be kept is not replaced: the original would be lost.
    void exportEntry(const ScriptCommand& command) {
        // The try also covers the checks against the run's own files and a missing archive, so
        // each way of failing puts the name in failedExports_ and blocks its import.
        try {
            for (const auto& [path, what] :
                 {std::pair{own_.log, "das Protokoll, das dieses Skript gerade schreibt"},
                  std::pair{own_.script, "das Skript, das gerade läuft"}}) {
                // An empty path means that there is no such file to compare with. Both files are
                // checked before exportEntry gets the chance to write to the target.
                if (!path.empty() && fs_.sameFile(command.path, path)) {
                    throw ArchiveError(shownPath(command.path) + " ist " + what +
                                       "; dorthin wird nicht exportiert");
                }
            }
            const ExportResult result = current().exportEntry(command.name, command.path);
            // Finding no entry is not a failure: there is no original to lose, so a later import
            // of this name stays allowed.
            if (!result.found) {
                absent_ = true;
                report_.line(
                    "Hinweis: " + command.name +
                    " ist nicht im Archiv; die leere Datei sagt, dass es keinen solchen Eintrag gab");
            }
        } catch (...) {
            failedExports_.push_back(command.name);
            throw;
        }
    }

    // A file this run holds open for writing is "in use" to its own import too: said as what it is.
    void importFile(const std::filesystem::path& file) {
        const std::string name = displayText(file.filename());
        for (const std::string& failed : failedExports_) {
            // Names are only ever added to failedExports_, so the block holds to the end of the
            // run. The comparison goes through gameKey, not the plain text.
            if (sameName(gameKey(failed), gameKey(name))) {
                throw ArchiveError("nicht importiert, weil der Export des bisherigen Eintrags " +
                                   shownGivenName(failed) +
                                   " fehlgeschlagen ist; so geht das Original nicht verloren");
            }
        }
        try {
            current().import(file);
        } catch (const FileError& error) {
            // Only "in use" is looked into further; every other kind goes on unchanged.
            if (error.kind() != FileErrorKind::inUse) {
                throw;
            }
            const ArchivePaths& paths = current().paths();
            // Version 1 keeps its directory in a second file, so both are compared; version 2 has
            // it inside the data file.
            if (fs_.sameFile(file, paths.data) ||
                (current().version() == ArchiveVersion::v1 && fs_.sameFile(file, paths.directory))) {
                throw ArchiveError(shownPath(file) +
                                   " ist das Archiv, das dieses Skript geöffnet hat; es lässt sich nicht in "
                                   "sich selbst importieren");
            }
            if (!own_.log.empty() && fs_.sameFile(file, own_.log)) {
                throw ArchiveError(
                    shownPath(file) +
                    " ist das Protokoll, das dieses Skript gerade schreibt; es lässt sich nicht "
                    "importieren");
            }
            // Rethrows the FileError itself, so the record keeps the system's code; the errors
            // thrown above end as refused.
            throw;
        }
    }

    // Counts and text are taken while the archive still exists. The reset comes before any throw,
    // so the archive is closed even when -close is reported as failed, and a later -open is not
    // turned away.
    void close() {
        const bool left = unsaved(current());
        const std::string changes = unsavedChanges(current());
        archive_.reset();
        if (left && saveFailed_) {
            // A failed save puts the old state back (or leaves it to the journal at the next open).
            throw ChangesUnsaved(
                changes + ", weil das Speichern fehlgeschlagen ist; das Archiv ist unverändert", true);
        }
        if (left) {
            throw ChangesUnsaved(changes + " (vor -close fehlt -save)", false);
        }
    }

    // The commands other than -open reach the archive through this, so each of them fails with its
    // own message while none is open.
    Archive& current() {
        if (!archive_) {
            throw NoArchiveOpen("kein Archiv geöffnet (es fehlt ein erfolgreiches -open davor)");
        }
        return *archive_;
    }

    void record(platform::ToolCommandResult done) {
        if (result_ != nullptr) {
            result_->commands.push_back(std::move(done));
        }
    }

    // The only place that adds to failed_, on which finish and succeeded rest, so each failure has
    // to pass through here.
    void fail(const std::string& where, const std::string& reason) {
        report_.line("Fehler in " + where + ": " + reason);
        failed_.push_back(where);
    }

    static std::string joined(const std::vector<std::string>& parts) {
        std::string text;
        for (const std::string& part : parts) {
            text += (text.empty() ? "" : ", ") + part;
        }
        return text;
    }

    FileSystem& fs_;
    Report& report_;
    std::size_t commandCount_;
    RunFiles own_;
    platform::ToolResult* result_;
    bool absent_ = false; // the command found no entry of its name, which is no failure
    // Filled by a successful -open, emptied by close and finish.
    std::optional<Archive> archive_;
    std::vector<std::string> failed_;
    std::vector<std::string> failedExports_; // entry names
    bool saveFailed_ = false;                // the last -save did not get through
};

} // namespace

bool runScript(FileSystem& fs, std::string_view scriptText, Report& report, const RunFiles& own,
               platform::ToolResult* result) {
    const Script script = parseScript(scriptText);
    const std::vector<ScriptLine>& lines = script.lines;
    if (!script.refusal.empty() || lines.empty()) {
        report.line(script.refusal.empty() ? "Fehler: das Skript ist leer, es enthält keinen Befehl."
                                           : "Fehler: " + script.refusal + ".");
        if (result != nullptr) {
            result->commands.push_back({0, "-", ToolOutcome::invalidScript, {}, 0, {}});
        }
        return false;
    }
    ScriptSession session(fs, report, lines.size(), own, result);
    // A failure does not end the loop, so a -save after a failed import still runs, with the
    // changes that did get through.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        session.run(lines[i], i + 1);
    }
    session.finish();
    return session.succeeded();
}

} // namespace velmora::imgarchive
