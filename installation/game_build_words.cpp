/*
 * Words the result of IdentifyGameBuild in German: one line for the log, one question and one
 * refusal for the player. The log line can describe whatever build was found and lists the
 * evidence behind it, while the question and the refusal each assume a build that CheckGameFolder
 * has already sorted out. Nothing is decided or read from disk here, so the texts have to stay in
 * step with the rules in IdentifyGameBuild and ScriptsRunOn.
 */
#include "installation/game_build_words.h"

#include "installation/game_folder.h"

#include <cstdio>
#include <vector>

namespace velmora::install {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a new build
// without a name. Unknown leaves the switch for the shared return at the end, as in the two
// functions below.
const char* nameOf(GameBuild build) {
    switch (build) {
    case GameBuild::us10:
        return "Version 1.0 (US)";
    case GameBuild::us10Compact:
        return "Version 1.0 (US, kompakte gta_sa.exe)";
    case GameBuild::eu10:
        return "Version 1.0 (Europa)";
    case GameBuild::release2014:
        return "Ausgabe von 2014 (Steam, gta-sa.exe)";
    case GameBuild::launcher2019:
        return "Neuauflage von 2019 für den Launcher des Herstellers";
    case GameBuild::remaster:
        return "64-Bit-Neuauflage (Remaster)";
    case GameBuild::unknown:
        break;
    }
    return "unbekannte Version";
}

const char* certaintyOf(Certainty certainty) {
    switch (certainty) {
    case Certainty::certain:
        return "sicher erkannt";
    case Certainty::probable:
        return "wahrscheinlich, nicht jedes Merkmal passt";
    case Certainty::unknown:
        break;
    }
    return "die Dateien sagen es nicht";
}

const char* scriptsOf(ScriptSupport support) {
    switch (support) {
    case ScriptSupport::yes:
        return "Cleo-Skripte laufen";
    case ScriptSupport::withWarnings:
        return "Cleo-Skripte laufen meist, der Skript-Lader warnt";
    case ScriptSupport::no:
        return "Cleo-Skripte laufen nicht";
    case ScriptSupport::unknown:
        break;
    }
    return "ob die Cleo-Skripte laufen, wissen wir nicht";
}

std::string hex(std::uint64_t value) {
    // The longest text is "0x", 16 digits and the closing zero, 19 characters, so 24 suffice for
    // any 64-bit value.
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Digits in groups of three, as a German reader writes them.
std::string bytes(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A dot goes in where the digits still to come form whole groups of three: 14383616 has 8
        // digits, so dots precede positions 2 and 5, giving 14.383.616. Without the test for
        // position 0, 123456 would start with a dot.
        if (at != 0 && (digits.size() - at) % 3 == 0)
            grouped += '.';
        grouped += digits[at];
    }
    return grouped + " Bytes";
}

std::vector<std::string> classicFacts(const ExecutableFacts& facts) {
    std::vector<std::string> said{"gta_sa.exe " + (facts.size ? bytes(*facts.size) : "(Größe nicht lesbar)")};
    // readExecutable stops at a bad header and leaves the later fields empty, so listing them
    // would only repeat that nothing was read.
    if (!facts.portableExecutable) {
        said.emplace_back("kein lesbarer Kopf eines Windows-Programms");
        return said;
    }
    said.push_back("Einsprungpunkt " + (facts.entryPoint ? hex(*facts.entryPoint) : "nicht lesbar"));
    // Three cases: offset and word, an offset at which no word could be read, or no offset because
    // the section data gave none. Raw data starting at 0x400 puts the word at 0x347ADD + 0x400,
    // logged as "an 0x347EDD das Wort 0x53FF" for the US marker.
    if (facts.markerOffset) {
        said.push_back("an " + hex(*facts.markerOffset) + " " +
                       (facts.markerWord ? "das Wort " + hex(*facts.markerWord) : "nichts lesbar"));
    } else {
        said.emplace_back("keine Abschnittstabelle");
    }
    if (facts.encrypted)
        said.emplace_back(
            "DOS-Teil einer verschlüsselten DVD-Programmdatei, ihr Code ist auf der Platte nicht lesbar");
    return said;
}

std::string evidenceOf(const GameBuildEvidence& evidence) {
    std::vector<std::string> said;
    // This assignment replaces the whole list, so it has to come before the other facts are added.
    // A missing gta_sa.exe is said outright; the other files are named only when present.
    if (evidence.classic)
        said = classicFacts(*evidence.classic);
    else
        said.emplace_back("keine gta_sa.exe");
    if (evidence.release2014Executable)
        said.emplace_back("gta-sa.exe");
    if (evidence.indexBin)
        said.emplace_back("index.bin");
    if (evidence.mtlxDll)
        said.emplace_back("MTLX.dll");
    if (!evidence.remasterExecutable.empty())
        said.push_back(evidence.remasterExecutable);
    std::string text;
    // The empty text marks the first fact, so separators stand only between facts.
    for (const std::string& fact : said)
        text += (text.empty() ? "" : "; ") + fact;
    return text;
}

// What the files say of a build whose scripts do not run, as the question begins.
std::string whatLiesThere(const GameFolder& folder, const GameBuildIdentification& found) {
    const std::string in = "In »" + folder.path() + "« ";
    // Index.bin and MTLX.dll can be stated as present, because IdentifyGameBuild picks this build
    // only when both lie beside gta_sa.exe.
    if (found.build == GameBuild::launcher2019) {
        return in + "liegen neben gta_sa.exe die Dateien index.bin und MTLX.dll: Das ist die Neuauflage von "
                    "San Andreas aus dem Jahr 2019 für den Launcher des Herstellers.";
    }
    // What remains is the 2014 build, and its certainty tells the two cases apart: certain means
    // there is no gta_sa.exe, probable that one lies there whose code did not settle the build. If
    // IdentifyGameBuild grades differently, these sentences become untrue.
    if (found.certainty == Certainty::certain)
        return in + "liegt gta-sa.exe und keine gta_sa.exe: Das ist die Ausgabe von San Andreas aus dem Jahr "
                    "2014 (Steam).";
    return in + "liegt gta-sa.exe, die Programmdatei der Ausgabe von San Andreas aus dem Jahr 2014 (Steam), "
                "und daneben eine gta_sa.exe ohne die Merkmale der Version 1.0. Wahrscheinlich ist das also "
                "die Ausgabe von 2014, ohne Downgrade auf die Version 1.0.";
}

} // namespace

std::string GameBuildLogLine(const GameFolder& folder, const GameBuildIdentification& found) {
    // The script support is derived from the build here and not stored in `found`, so the log
    // agrees with what CheckGameFolder decides.
    return "Spielversion in " + folder.path() + ": " + nameOf(found.build) + " (" +
           certaintyOf(found.certainty) + "; " + scriptsOf(ScriptsRunOn(found.build)) +
           "). Gelesen: " + evidenceOf(found.evidence);
}

std::string ScriptsWillNotRunQuestion(const GameFolder& folder, const GameBuildIdentification& found) {
    // Meant for the 2014 and 2019 builds alone; whatLiesThere would describe another build as the
    // 2014 one.
    return whatLiesThere(folder, found) +
           "\n\nMit dieser Version funktionieren die Modelle, die Karte und die Texturen des Mods, die "
           "Cleo-Skripte aber nicht: Der Skript-Lader, über den sie laufen, unterstützt die Version 1.0 von "
           "gta_sa.exe, nicht diese.\n\nFür die Skripte: Mach zuerst eine Kopie des ganzen Spielordners und "
           "mach dann mit einem Downgrade-Werkzeug die Version 1.0 daraus (wo es eines gibt, sagt der "
           "Hilfedialog). Wähle danach den Ordner noch einmal.\n\nTrotzdem in diesen Ordner installieren?";
}

std::string RemasterRefusal(const GameFolder& folder, const GameBuildIdentification& found) {
    // Needs a remaster result: remasterExecutable is then set, relative to the folder, and would
    // otherwise leave a gap in the sentence.
    return "In »" + folder.path() + "« liegt " + found.evidence.remasterExecutable +
           ": Das ist die 64-Bit-Neuauflage von San Andreas (das Remaster), nicht das ursprüngliche Spiel. "
           "Sie hat kein models\\gta3.img, in das der Mod seine Modelle und Texturen einträgt, und der "
           "Skript-Lader läuft nicht mit ihr; deshalb lässt sich Velmora dort nicht installieren.\n\nVelmora "
           "braucht das ursprüngliche San Andreas, für die Cleo-Skripte in der Version 1.0. Wähle mit "
           "»Neu Suche« dessen Ordner (den mit gta_sa.exe). Es wurde nichts verändert.";
}

} // namespace velmora::install
