/*
 * Turns a failed file operation into the German message the player reads. Both FileError
 * constructors build the whole text through describe while initialising the base class, so it is
 * fixed from then on. One constructor first has inWords put the system's code into words; the
 * other passes its caller's detail on as it is. The kind stays beside the text, so callers can
 * branch without parsing it.
 */
#include "imgarchive/archive_error.h"

#include "imgarchive/text_encoding.h"

#include "platform/windows_error_words.h"

namespace velmora::imgarchive {
namespace {

// Only the kind other puts detail into the text; for the named kinds it is dropped.
std::string describe(FileErrorKind kind, const std::filesystem::path& path, const std::string& detail) {
    const std::string shown = shownPath(path);
    switch (kind) {
    case FileErrorKind::notFound:
        return "Datei nicht gefunden: " + shown;
    case FileErrorKind::inUse:
        return "Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?): " + shown;
    case FileErrorKind::inUseByWriter:
        return "Datei wird gerade von einem anderen Programm geschrieben, wohl von einem anderen Lauf von "
               "SparkCS (einem "
               "Skript zwischen -open und -close oder einem -rebuild); warte, bis er fertig ist, und "
               "versuche es "
               "dann noch einmal: " +
               shown;
    case FileErrorKind::accessDenied:
        return "Zugriff verweigert: " + shown;
    case FileErrorKind::isFolder:
        return "Das ist ein Ordner, keine Datei: " + shown;
    case FileErrorKind::notRegular:
        return "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein FIFO): " + shown;
    case FileErrorKind::invalidPath:
        return "Ungültiger Pfad, er enthält ein Steuerzeichen: " + shown;
    case FileErrorKind::endOfFile:
        return "Datei ist kürzer als erwartet: " + shown;
    case FileErrorKind::other:
        break;
    }
    // An empty detail takes its parentheses with it, so the message ends after the path.
    return "Dateifehler bei " + shown + (detail.empty() ? std::string() : " (" + detail + ")");
}

std::string inWords(SystemErrorCode code) {
    // The empty result makes describe leave out the parentheses.
    if (code.system == ErrorSystem::none) {
        return {};
    }
    const bool windows = code.system == ErrorSystem::windows;
    const auto words = windows ? platform::WindowsErrorInWords(code.value)
                               : platform::PosixErrorInWords(static_cast<int>(code.value));
    // The number is given even when no words are known: a Windows code 1234 without words becomes
    // "Windows-Fehler 1234".
    return (words ? std::string(*words) + ", " : std::string()) +
           (windows ? "Windows-Fehler " : "POSIX-Fehler ") + std::to_string(code.value);
}

} // namespace

FileError::FileError(FileErrorKind kind, const std::filesystem::path& path, SystemErrorCode code)
    : ArchiveError(describe(kind, path, inWords(code)))
    , kind_(kind)
    , code_(code) {}

// code_ keeps its default here, since the failure comes with words and no system code.
FileError::FileError(FileErrorKind kind, const std::filesystem::path& path, const std::string& detail)
    : ArchiveError(describe(kind, path, detail))
    , kind_(kind) {}

} // namespace velmora::imgarchive
