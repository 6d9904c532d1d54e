#pragma once
// Writes a whole archive in one pass: entries in directory order, each directly after the previous one.

#include "imgarchive/file_system.h"
#include "imgarchive/record.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// Bytes of entry `index`, any length up to the limit of one entry; padded to whole sectors on writing.
using ContentSource = std::function<Bytes(std::size_t index)>;

// Writes `names.size()` entries into `data` (and the version 1 directory into `directory`, which must be
// given for version 1) and flushes. Returns the records written.
std::vector<Record> writeCompactArchive(ArchiveVersion version, const std::vector<std::string>& names,
                                        const ContentSource& content, File& data, File* directory);

} // namespace velmora::imgarchive
