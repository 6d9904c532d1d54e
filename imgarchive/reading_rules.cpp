#include "imgarchive/reading_rules.h"

#include "imgarchive/entry_name.h"
#include "imgarchive/name_index.h"

#include <algorithm>
#include <numeric>

namespace velmora::imgarchive {
namespace {

// Names come from the file as they are; bytes a console cannot show come out as '?'.
std::string quoted(const Record& record) {
    std::string shown = record.name;
    std::ranges::replace_if(
        shown, [](char c) { return c < 0x20 || c > 0x7e; }, '?');
    return "„" + shown + "“";
}

std::string sectors(const Record& record) {
    return "Sektoren " + std::to_string(record.offset) + "–" + std::to_string(record.end());
}

void findDuplicatesAndGaps(const DirectoryImage& image, NameIndex& firstWithName,
                           std::vector<std::string>& breaches) {
    const Record* previousInChain = nullptr;
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        const Record& record = image.records[i];
        if (gameSkips(record.name)) {
            previousInChain = nullptr;
            continue;
        }
        if (const auto first = firstWithName.add(record.name, i)) {
            // The game ignores the duplicate and links across it.
            breaches.push_back("Doppelter Name " + quoted(record) + ": Eintrag " + std::to_string(i + 1) +
                               " wiederholt Eintrag " + std::to_string(*first + 1) +
                               " (das Spiel liest nur den ersten)");
            continue;
        }
        if (previousInChain != nullptr && record.offset != previousInChain->end()) {
            breaches.push_back("Lücke in der Kette: " + quoted(record) + " beginnt bei Sektor " +
                               std::to_string(record.offset) + ", " + quoted(*previousInChain) +
                               " davor endet bei Sektor " + std::to_string(previousInChain->end()) +
                               " (das Spiel bekäme falsche Daten)");
        }
        previousInChain = &record;
    }
}

void findOverlaps(const DirectoryImage& image, std::vector<std::string>& breaches) {
    std::vector<std::size_t> byOffset(image.records.size());
    std::iota(byOffset.begin(), byOffset.end(), std::size_t{0});
    std::erase_if(byOffset, [&](std::size_t i) { return image.records[i].size == 0; });
    const auto offsetOf = [&](std::size_t i) { return image.records[i].offset; };
    // Data in directory order, as in stock archives, needs no sorting.
    if (!std::ranges::is_sorted(byOffset, {}, offsetOf)) {
        std::ranges::stable_sort(byOffset, {}, offsetOf);
    }
    const Record* reachingFurthest = nullptr;
    for (const std::size_t i : byOffset) {
        const Record& record = image.records[i];
        if (reachingFurthest != nullptr && record.offset < reachingFurthest->end()) {
            breaches.push_back("Überlappung: " + quoted(record) + " (" + sectors(record) + ") liegt in " +
                               quoted(*reachingFurthest) + " (" + sectors(*reachingFurthest) + ")");
        }
        if (reachingFurthest == nullptr || record.end() > reachingFurthest->end()) {
            reachingFurthest = &record;
        }
    }
}

void findOutOfBounds(const DirectoryImage& image, std::vector<std::string>& breaches) {
    const std::uint64_t directoryEnd =
        image.version == ArchiveVersion::v2 ? directorySectors(image.records.size()) : 0;
    const std::uint64_t fileEnd = sectorsFor(image.dataLength);
    for (const Record& record : image.records) {
        if (record.size == 0) {
            continue;
        }
        if (record.offset < directoryEnd) {
            breaches.push_back(quoted(record) + " (" + sectors(record) +
                               ") liegt im Verzeichnis, das bis Sektor " + std::to_string(directoryEnd) +
                               " reicht");
        }
        if (record.end() > fileEnd) {
            breaches.push_back(quoted(record) + " (" + sectors(record) +
                               ") reicht über das Dateiende hinaus (Sektor " + std::to_string(fileEnd) + ")");
        }
        if (record.end() > fourGiBSector) {
            breaches.push_back(quoted(record) + " (" + sectors(record) +
                               ") liegt jenseits von 4 GiB, wo das Spiel nicht mehr lesen kann");
        }
    }
}

} // namespace

RulesCheck checkReadingRules(const DirectoryImage& image) {
    RulesCheck check;
    check.names.reserve(image.records.size());
    findDuplicatesAndGaps(image, check.names, check.breaches);
    findOverlaps(image, check.breaches);
    findOutOfBounds(image, check.breaches);
    return check;
}

std::vector<std::string> findBreaches(const DirectoryImage& image) {
    return checkReadingRules(image).breaches;
}

} // namespace velmora::imgarchive
