#pragma once
// The rules the game's reader needs an archive to obey, checked on a directory.

#include "imgarchive/directory_image.h"
#include "imgarchive/name_index.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// Every breach, one readable sentence each, grouped by rule: two records the game takes for one,
// records of a chain that do not follow each other, overlaps with other records or the directory,
// records past the end of the file or at 4 GiB and beyond (records of size 0 too). Empty when the game
// reads every entry correctly.
//
// A record counts as read by the game unless its name has no dot or the dot stands past index 20; names
// the game may still skip for their extension are held to the chain rule too, which can only be stricter.
// Two records are one for the game when their keys (see gameKey) are the same without letter case.
struct RulesReport {
    std::vector<std::string> breaches; // the first `shownBreaches` of them
    std::uint64_t total = 0;           // all of them
};
inline constexpr std::size_t shownBreaches = 1000;

// The check fed one record at a time in directory order, so that an archive need not be in memory to be
// checked: what it keeps is the index of the names the game reads and, unless the records are at hand,
// 12 bytes for each record that takes space.
class RulesChecker {
public:
    // `recordsAtHand`: the caller can give every record again at finish() cheaply (it has them in
    // memory), so records in offset order, as stock archives and saves keep them, need no extents kept.
    RulesChecker(ArchiveVersion version, std::uint64_t count, std::uint64_t dataLength,
                 bool recordsAtHand = false);
    void add(std::size_t index, const Record& record);
    // As add(), with the question whether an earlier record has the key already answered by the caller
    // (`firstOfKey`); the checker's own index is neither asked nor grown.
    void addAnswered(std::size_t index, const Record& record, std::optional<std::size_t> firstOfKey);
    // Ends the check; `recordAt` fetches a record again by its number, for the messages about overlaps.
    RulesReport finish(const std::function<Record(std::size_t)>& recordAt);
    // The index of the names the game reads, built on the way; an archive keeps it.
    NameIndex takeNames() { return std::move(names_); }
    void reserveNames(std::size_t records) { names_.reserve(records); }

private:
    struct Extent {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint32_t index;
    };
    void note(std::vector<std::string>& group, const std::function<std::string()>& message);
    void addExtent(const Extent& extent);
    void noteOverlap(const Extent& extent, const Extent& furthest,
                     const std::function<Record(std::size_t)>& recordAt);
    void findOverlaps(const std::function<Record(std::size_t)>& recordAt);

    bool recordsAtHand_;
    // Records taking space met in offset order so far, and the one reaching furthest among them; the
    // overlaps found in that order wait with their two records for finish().
    bool inOrder_ = true;
    std::optional<Extent> last_;
    std::optional<Extent> furthest_;
    std::vector<std::pair<Extent, Extent>> overlapsInOrder_;
    std::uint64_t recordCount_;
    std::uint64_t directoryEnd_;
    std::uint64_t fileEnd_;
    NameIndex names_;
    std::optional<std::pair<std::size_t, Record>> previousInChain_;
    std::vector<Extent> extents_;
    std::vector<std::string> namesAndChains_;
    std::vector<std::string> overlaps_;
    std::vector<std::string> bounds_;
    std::uint64_t total_ = 0;
};

std::vector<std::string> findBreaches(const DirectoryImage& image);

// The breaches, and the index of names the check builds on the way, which an archive keeps.
struct RulesCheck {
    std::vector<std::string> breaches;
    std::uint64_t total = 0;
    NameIndex names;
};
RulesCheck checkReadingRules(const DirectoryImage& image);

// The same check of a directory made from `before` (which obeys the rules and which `beforeNames`
// indexes) by changing and adding records, as a save does. The changes are found by comparing the
// records, whatever made them; chains, overlaps and bounds are checked on every record as above, keys are
// looked up only for the records that differ.
struct ChangedCheck {
    std::vector<std::string> breaches;
    std::uint64_t total = 0;
    // How `beforeNames` becomes the index of `after`: the key of each of these records of `after` is to
    // point to it. When a key lost its record without another taking it, `rebuilt` is the whole new
    // index instead.
    std::vector<std::size_t> pointTo;
    std::optional<NameIndex> rebuilt;
    std::uint64_t probes = 0; // by the check's own index of the changed records
};
ChangedCheck checkChangedDirectory(const DirectoryImage& before, const NameIndex& beforeNames,
                                   const DirectoryImage& after);

// A record's name as messages show it: in „“, with bytes a console would act on escaped.
std::string quotedName(std::string_view name);

} // namespace velmora::imgarchive
