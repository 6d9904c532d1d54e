#pragma once
// The archive tool's -rebuild writes the rewritten archive beside the old one under the archive's name
// and this suffix, then renames it over the old one; the installer watches it grow.

namespace velmora::platform {

inline constexpr const char* archiveReplacementSuffix = ".neu";

} // namespace velmora::platform
