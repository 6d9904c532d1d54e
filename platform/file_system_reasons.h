#pragma once
// The German reasons for the file failures players meet most, the same whichever file system reports
// them, so a message reads alike on Windows and in tests.

namespace velmora::platform::reasons {

inline constexpr const char* fileNotFound = "Datei nicht gefunden";
inline constexpr const char* folderNotFound = "Ordner nicht gefunden";
inline constexpr const char* accessDenied = "Zugriff verweigert (schreibgeschützt oder keine Berechtigung)";
inline constexpr const char* inUse = "die Datei wird gerade von einem anderen Programm benutzt";
inline constexpr const char* folderNotEmpty = "Der Ordner ist nicht leer";
inline constexpr const char* diskFull = "Der Datenträger ist voll";

} // namespace velmora::platform::reasons
