#pragma once
// Windows error codes in German words, for every report a player reads. The codes are the system's
// fixed numbers, so this needs no Windows header and also serves codes another program reports, such
// as the archive tool's result file.

#include "platform/file_system_reasons.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::platform {

struct WindowsErrorWords {
    std::uint32_t code;
    const char* words;
};

// The codes a file, folder, drive or program start can meet.
inline constexpr WindowsErrorWords windowsErrorWords[] = {
    {2, reasons::fileNotFound},
    {3, reasons::folderNotFound},
    {4, "Es sind zu viele Dateien geöffnet"},
    {5, reasons::accessDenied},
    {8, "Nicht genug Arbeitsspeicher"},
    {14, "Nicht genug Arbeitsspeicher"},
    {15, "Das Laufwerk wurde nicht gefunden"},
    {19, reasons::accessDenied},
    {21, "Das Laufwerk ist nicht bereit"},
    {23, "Die Daten auf dem Datenträger sind beschädigt (Prüfsummenfehler)"},
    {25, "Ein Bereich des Datenträgers kann nicht gefunden werden"},
    {27, "Ein Bereich des Datenträgers kann nicht gefunden werden"},
    {29, "Auf das Laufwerk kann nicht geschrieben werden"},
    {30, "Vom Laufwerk kann nicht gelesen werden"},
    {31, "Ein Gerät des Computers funktioniert nicht"},
    {32, reasons::inUse},
    {33, reasons::inUse},
    {38, "Das Ende der Datei wurde erreicht"},
    {39, reasons::diskFull},
    {53, reasons::folderNotFound},
    {59, "Unerwarteter Netzwerkfehler"},
    {64, "Der Netzwerkname ist nicht mehr verfügbar"},
    {80, "Die Datei ist bereits vorhanden"},
    {82, "Die Datei oder der Ordner kann nicht angelegt werden"},
    {112, reasons::diskFull},
    {123, reasons::folderNotFound},
    {183, "Eine Datei dieses Namens ist bereits vorhanden"},
    {193, "Das ist kein Programm, das Windows ausführen kann"},
    {206, "Der Dateiname oder der Pfad ist zu lang"},
    {225, "Der Virenschutz hat die Datei gesperrt"},
    {1117, "Ein Gerätefehler hat das Lesen oder Schreiben verhindert"},
    {1224, "Die Datei ist von einem anderen Programm in den Speicher geladen"},
    {1223, "Der Vorgang wurde abgebrochen"},
    {1392, "Die Datei oder der Ordner ist beschädigt und nicht lesbar"},
    {1455, "Nicht genug Arbeitsspeicher"},
    {1920, "Auf die Datei kann nicht zugegriffen werden"},
    {1921, "Der Name der Datei lässt sich nicht auflösen (zu viele Verweise)"},
};

inline std::optional<std::string_view> WindowsErrorInWords(std::uint32_t code) {
    for (const WindowsErrorWords& known : windowsErrorWords) {
        if (known.code == code)
            return known.words;
    }
    return std::nullopt;
}

// A POSIX error a file operation can meet, in the words of the Windows error of the same meaning, so
// that both systems say it alike.
inline std::optional<std::string_view> PosixErrorInWords(int error) {
    struct Equivalent {
        int posix;
        std::uint32_t windows;
    };
    constexpr Equivalent equivalents[] = {
        {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},   {ENFILE, 4},         {EACCES, 5},   {EPERM, 5},
        {ENOMEM, 8}, {EROFS, 19},  {EBUSY, 32},   {ETXTBSY, 32},       {ENOSPC, 112}, {EEXIST, 80},
        {EIO, 1117}, {EFBIG, 112}, {ELOOP, 1921}, {ENAMETOOLONG, 206},
    };
    for (const Equivalent& known : equivalents) {
        if (known.posix == error)
            return WindowsErrorInWords(known.windows);
    }
    return std::nullopt;
}

} // namespace velmora::platform
