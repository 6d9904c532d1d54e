#pragma once
// Lists the files under a folder that match a mask, for the map imports and the slideshow's pictures.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

class FileSystem;

// Appends folder + "\" + name for every file of `folder` matching `mask` (the system's wildcards and
// letter-case rule) to `foundFiles`; with `recurse`, first those of every sub-folder, depth first, each
// sub-folder's files before its parent's, in the order the system lists them. Folders that cannot be
// listed add nothing. Junctions and symbolic links to folders are not entered: they can lead back up the
// tree and would list it without end.
void CollectFiles(FileSystem& fs, std::string_view folder, std::string_view mask, bool recurse,
                  std::vector<std::string>& foundFiles);

} // namespace velmora::platform
