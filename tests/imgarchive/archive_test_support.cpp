/*
 * Reads an archive the way the game would, so that tests can compare entry contents by folded name
 * instead of the directory's layout, and writes the input files they need.
 */
#include "tests/imgarchive/archive_test_support.h"

#include "imgarchive/entry_name.h"
#include "imgarchive/inspection.h"
#include "imgarchive/save_plan.h"

namespace velmora::imgarchive::testing {

std::filesystem::path ArchiveFixture::file(const std::string& name, const Bytes& content) const {
    const auto path = folder / name;
    writeBytes(path, content);
    return path;
}

GameView ArchiveFixture::gameView(const std::filesystem::path& archive) {
    Archive opened = Archive::open(*fs, archive);
    GameView view;
    for (const Record& record : opened.records()) {
        if (!gameSkips(record.name)) {
            // emplace keeps the first record of a folded name, so a later duplicate stays hidden
            // behind it.
            view.emplace(foldedName(record.name), opened.readEntry(record));
        }
    }
    return view;
}

std::vector<Record> ArchiveFixture::recordsOf(const std::filesystem::path& archive) {
    return inspectArchive(*fs, archive).records;
}

Bytes padded(const Bytes& content) {
    return padToSectors(content);
}

} // namespace velmora::imgarchive::testing
