/*
 * Checks a directory's records against the chain, key, overlap and bounds rules and collects a
 * German sentence for breaches, up to a shared limit. Records go in one by one in directory order;
 * chain and bounds are judged at once, while overlaps wait for finish(), which may have to sort
 * the extents first. finish() moves the collected messages out, so it ends a checker's use apart
 * from handing over its name index. A full check lets the checker find repeated keys itself; the
 * check of a changed directory answers that question from the old index and a small one of the
 * records that differ.
 */
#include "imgarchive/reading_rules.h"

#include "imgarchive/entry_name.h"
#include "imgarchive/shown_text.h"

#include <algorithm>

namespace velmora::imgarchive {
namespace {

std::string quoted(const Record& record) {
    return quotedName(record.name);
}

// The second number is end(), the sector where a following record would start, so neighbours in an
// unbroken chain share a number in messages.
std::string sectors(const Record& record) {
    return "Sektoren " + std::to_string(record.offset) + "–" + std::to_string(record.end());
}

} // namespace

std::string quotedName(std::string_view name) {
    return "„" + shownName(name) + "“";
}

// Without a v2 directory in front of the data, directoryEnd_ is 0, and the unsigned test against
// it in addAnswered() can then never be true.
RulesChecker::RulesChecker(ArchiveVersion version, std::uint64_t count, std::uint64_t dataLength,
                           bool recordsAtHand)
    : recordsAtHand_(recordsAtHand)
    , recordCount_(count)
    , directoryEnd_(version == ArchiveVersion::v2 ? directorySectors(count) : 0)
    , fileEnd_(sectorsFor(dataLength)) {}

// The message comes as a callback so that past the limit only the count goes up and no text is
// built. The three groups share the limit: overlaps are noted last, in finish(), so with 1000
// chain and bounds messages already kept they are counted but not shown.
void RulesChecker::note(std::vector<std::string>& group, const std::function<std::string()>& message) {
    ++total_;
    if (namesAndChains_.size() + overlaps_.size() + bounds_.size() < shownBreaches) {
        group.push_back(message());
    }
}

void RulesChecker::add(std::size_t index, const Record& record) {
    addAnswered(index, record, gameSkips(record.name) ? std::nullopt : names_.add(record.name, index));
}

void RulesChecker::addAnswered(std::size_t index, const Record& record, std::optional<std::size_t> first) {
    if (gameSkips(record.name)) {
        // A skipped record breaks the chain: the next one read has no predecessor to be measured
        // against and may start anywhere.
        previousInChain_.reset();
    } else if (first) {
        // The game ignores the second record of a key and links across it.
        note(namesAndChains_, [&] {
            // The folded key is shown because the two names may be spelled differently. Entry
            // numbers count from one: index 4 repeating index 1 reads as entry 5 repeating entry
            // 2.
            const std::string key = foldedName(gameKey(record.name));
            return "Doppelter Name " + quoted(record) + ": Eintrag " + std::to_string(index + 1) +
                   " wiederholt Eintrag " + std::to_string(*first + 1) + " (das Spiel liest beide als " +
                   quotedName(key) + " und nur den ersten)";
        });
    } else {
        // Must match exactly: after a record whose end() is 15, offsets 14 and 16 are both
        // breaches. Records of size 0 are held to this as well.
        if (previousInChain_ && record.offset != previousInChain_->second.end()) {
            const Record& previous = previousInChain_->second;
            note(namesAndChains_, [&] {
                return "Lücke in der Kette: " + quoted(record) + " beginnt bei Sektor " +
                       std::to_string(record.offset) + ", " + quoted(previous) + " davor endet bei Sektor " +
                       std::to_string(previous.end()) + " (das Spiel bekäme falsche Daten)";
            });
        }
        // Kept as a copy, so the caller need not hold on to the record. A duplicate does not get
        // here, so the record after it is measured against the one before it.
        previousInChain_.emplace(index, record);
    }

    if (record.size == 0) {
        // Takes no space, but an offset past the end still says the directory is not what it should be.
        if (record.offset > fileEnd_) {
            // An offset equal to the end is accepted: with fileEnd_ at 100, sector 100 passes and
            // 101 is noted.
            note(bounds_, [&] {
                return quoted(record) + " (Sektor " + std::to_string(record.offset) +
                       ", Größe 0) liegt hinter dem Dateiende (Sektor " + std::to_string(fileEnd_) + ")";
            });
        }
        if (record.offset > fourGiBSector) {
            note(bounds_, [&] {
                return quoted(record) + " (Sektor " + std::to_string(record.offset) +
                       ", Größe 0) liegt jenseits von 4 GiB, wo das Spiel nicht mehr lesen kann";
            });
        }
        return;
    }
    addExtent({record.offset, record.size, static_cast<std::uint32_t>(index)});
    // This test and the two below are independent, so one record can add several breaches.
    if (record.offset < directoryEnd_) {
        note(bounds_, [&] {
            return quoted(record) + " (" + sectors(record) + ") liegt im Verzeichnis, das bis Sektor " +
                   std::to_string(directoryEnd_) + " reicht";
        });
    }
    if (record.end() > fileEnd_) {
        note(bounds_, [&] {
            return quoted(record) + " (" + sectors(record) + ") reicht über das Dateiende hinaus (Sektor " +
                   std::to_string(fileEnd_) + ")";
        });
    }
    if (record.end() > fourGiBSector) {
        note(bounds_, [&] {
            return quoted(record) + " (" + sectors(record) +
                   ") liegt jenseits von 4 GiB, wo das Spiel nicht mehr lesen kann";
        });
    }
}

// Without the records at hand, extents are stored for sorting later. With them, overlaps are found
// on the fly from just two remembered extents, as long as offsets never step back.
void RulesChecker::addExtent(const Extent& extent) {
    if (!recordsAtHand_) {
        extents_.push_back(extent);
        return;
    }
    if (!inOrder_) {
        return;
    }
    if (last_ && extent.offset < last_->offset) {
        // Found in offset order at finish(), from the records at hand.
        inOrder_ = false;
        // The pairs found so far are dropped because findOverlaps() then goes through all records
        // afresh and finds them again.
        overlapsInOrder_ = {};
        return;
    }
    // Added in 64 bits, since offset plus size can exceed 32 bits.
    const auto endOf = [](const Extent& e) { return std::uint64_t{e.offset} + e.size; };
    // Compared with the furthest-reaching extent, not the last one: after offset 0 size 10 and
    // offset 2 size 2, an extent at 5 lies past the last one's end at 4 but still inside the
    // first.
    if (furthest_ && extent.offset < endOf(*furthest_)) {
        overlapsInOrder_.emplace_back(extent, *furthest_);
    }
    if (!furthest_ || endOf(extent) > endOf(*furthest_)) {
        furthest_ = extent;
    }
    last_ = extent;
}

void RulesChecker::noteOverlap(const Extent& extent, const Extent& furthest,
                               const std::function<Record(std::size_t)>& recordAt) {
    // The records are fetched inside the callback, so overlaps past the limit cost no fetch.
    note(overlaps_, [&] {
        const Record record = recordAt(extent.index);
        const Record other = recordAt(furthest.index);
        return "Überlappung: " + quoted(record) + " (" + sectors(record) + ") liegt in " + quoted(other) +
               " (" + sectors(other) + ")";
    });
}

// Overlaps come from the pairs addExtent() kept, or from a sweep over extents sorted by offset,
// which applies the same comparison with the furthest-reaching one. Each extent is reported
// against that one alone, not against all it touches.
void RulesChecker::findOverlaps(const std::function<Record(std::size_t)>& recordAt) {
    if (recordsAtHand_ && inOrder_) {
        for (const auto& [extent, furthest] : overlapsInOrder_) {
            noteOverlap(extent, furthest, recordAt);
        }
        return;
    }
    // In this mode addExtent() stored nothing in extents_, so they are collected here, again
    // leaving out records of size 0.
    if (recordsAtHand_) {
        for (std::size_t i = 0; i < recordCount_; ++i) {
            const Record record = recordAt(i);
            if (record.size > 0) {
                extents_.push_back({record.offset, record.size, static_cast<std::uint32_t>(i)});
            }
        }
    }
    // Equal offsets fall back to the index, so the later record in the directory is the one
    // reported as lying in the earlier.
    const auto byOffset = [](const Extent& a, const Extent& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.index < b.index;
    };
    // Data in directory order, as in stock archives, needs no sorting.
    if (!std::ranges::is_sorted(extents_, byOffset)) {
        std::ranges::sort(extents_, byOffset);
    }
    const Extent* reachingFurthest = nullptr;
    const auto endOf = [](const Extent& e) { return std::uint64_t{e.offset} + e.size; };
    for (const Extent& extent : extents_) {
        if (reachingFurthest != nullptr && extent.offset < endOf(*reachingFurthest)) {
            noteOverlap(extent, *reachingFurthest, recordAt);
        }
        if (reachingFurthest == nullptr || endOf(extent) > endOf(*reachingFurthest)) {
            reachingFurthest = &extent;
        }
    }
    extents_ = {};
}

RulesReport RulesChecker::finish(const std::function<Record(std::size_t)>& recordAt) {
    // Has to run before total_ is read, as it still adds to the count and to overlaps_.
    findOverlaps(recordAt);
    RulesReport report;
    report.total = total_;
    report.breaches = std::move(namesAndChains_);
    report.breaches.insert(report.breaches.end(), std::make_move_iterator(overlaps_.begin()),
                           std::make_move_iterator(overlaps_.end()));
    report.breaches.insert(report.breaches.end(), std::make_move_iterator(bounds_.begin()),
                           std::make_move_iterator(bounds_.end()));
    return report;
}

RulesCheck checkReadingRules(const DirectoryImage& image) {
    RulesChecker checker(image.version, image.records.size(), image.dataLength, true);
    // Enough for a stock archive at once; an archive of mostly skipped records does not pay for more.
    checker.reserveNames(std::min<std::size_t>(image.records.size(), 1u << 16));
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        checker.add(i, image.records[i]);
    }
    RulesReport report = checker.finish([&](std::size_t i) { return image.records[i]; });
    return RulesCheck{std::move(report.breaches), report.total, checker.takeNames()};
}

ChangedCheck checkChangedDirectory(const DirectoryImage& before, const NameIndex& beforeNames,
                                   const DirectoryImage& after) {
    // Compared by position: a record inserted at the front makes those behind it count as changed
    // wherever they no longer equal the old record at their index.
    const auto unchanged = [&](std::size_t i) {
        return i < before.records.size() && i < after.records.size() && before.records[i] == after.records[i];
    };
    RulesChecker checker(after.version, after.records.size(), after.dataLength, true);
    // The keys of the records that differ and that the game reads.
    NameIndex changedNames;
    for (std::size_t i = 0; i < after.records.size(); ++i) {
        const Record& record = after.records[i];
        if (unchanged(i) || gameSkips(record.name)) {
            // An unchanged record shares its key with no other unchanged one: `before` obeys the rules.
            checker.addAnswered(i, record, std::nullopt);
            continue;
        }
        // Another record of the key: an earlier one that differs too, or one left as it was (which may
        // come later; the game then ignores that one instead, a breach all the same).
        std::optional<std::size_t> first = changedNames.add(record.name, i);
        // The old index may answer with i itself, as when entry 3 merely grew and kept its name;
        // that is no duplicate. If the old holder changed too, its present key is a matter for
        // changedNames, so only an unchanged holder counts.
        if (const auto old = beforeNames.find(record.name); !first && old && *old != i && unchanged(*old)) {
            first = old;
        }
        checker.addAnswered(i, record, first);
    }
    RulesReport report = checker.finish([&](std::size_t i) { return after.records[i]; });

    // The index of `after`: that of `before`, with every key that a record which differs has pointing to
    // it. A key whose record went away without another taking it needs the index built anew.
    ChangedCheck check{std::move(report.breaches), report.total, {}, std::nullopt, 0};
    // Several changed records may share a key; only the one changedNames holds for it is listed,
    // so no key is pointed to two records.
    for (std::size_t i = 0; i < after.records.size(); ++i) {
        if (!unchanged(i) && !gameSkips(after.records[i].name) &&
            changedNames.find(after.records[i].name) == i) {
            check.pointTo.push_back(i);
        }
    }
    // Renaming entry 5 from a.x to b.x leaves a.x in the old index with no changed record taking
    // it over, and pointTo can only set keys, not remove them. One such key is enough, since the
    // rebuilt index covers the whole directory.
    for (std::size_t i = 0; i < before.records.size(); ++i) {
        const Record& old = before.records[i];
        if (!unchanged(i) && !gameSkips(old.name) && !changedNames.find(old.name)) {
            check.rebuilt = checkReadingRules(after).names;
            break;
        }
    }
    check.probes = changedNames.probes();
    return check;
}

// Gives at most shownBreaches sentences; the full count is in checkReadingRules().
std::vector<std::string> findBreaches(const DirectoryImage& image) {
    return checkReadingRules(image).breaches;
}

} // namespace velmora::imgarchive
