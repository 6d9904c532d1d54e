#include "platform/fake/fake_file_system.h"

#include "platform/file_system_reasons.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {

namespace {

constexpr std::uint32_t attributeArchive = 0x20;

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

std::string_view withoutTrailingSeparator(std::string_view path) {
    while (path.size() > 1 && path.back() == '\\')
        path.remove_suffix(1);
    return path;
}

std::string_view parentOf(std::string_view path) {
    const std::size_t separator = path.find_last_of('\\');
    return separator == std::string_view::npos ? std::string_view{} : path.substr(0, separator);
}

bool globMatches(std::string_view mask, std::string_view name) {
    if (mask.empty())
        return name.empty();
    if (mask.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (globMatches(mask.substr(1), name.substr(skip)))
                return true;
        }
        return false;
    }
    if (name.empty())
        return false;
    if (mask.front() != '?' && upper(mask.front()) != upper(name.front()))
        return false;
    return globMatches(mask.substr(1), name.substr(1));
}

} // namespace

bool maskMatches(std::string_view mask, std::string_view name) {
    if (globMatches(mask, name))
        return true;
    // The system lets a trailing ".*" stand for "with any extension or none".
    return mask.ends_with(".*") && name.find('.') == std::string_view::npos &&
           globMatches(mask.substr(0, mask.size() - 2), name);
}

std::string FakeFileSystem::resolve(std::string_view path) const {
    path = withoutTrailingSeparator(path);
    std::string resolved;
    while (!path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view part = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        if (!resolved.empty())
            resolved += '\\';
        resolved += part;
        const Node* node = find(resolved);
        if (node != nullptr && !node->linkTarget.empty())
            resolved = node->linkTarget;
    }
    return resolved;
}

FakeFileSystem::Node* FakeFileSystem::find(std::string_view resolvedPath) {
    auto it = std::find_if(nodes_.begin(), nodes_.end(),
                           [&](const Node& node) { return sameName(node.path, resolvedPath); });
    return it == nodes_.end() ? nullptr : &*it;
}

const FakeFileSystem::Node* FakeFileSystem::find(std::string_view resolvedPath) const {
    return const_cast<FakeFileSystem*>(this)->find(resolvedPath);
}

FakeFileSystem::Node& FakeFileSystem::add(std::string_view path, bool folder) {
    const std::string resolved = resolve(path);
    const std::string_view parent = parentOf(resolved);
    if (!parent.empty() && find(parent) == nullptr)
        add(parent, true);
    if (Node* existing = find(resolved))
        return *existing;
    Node node;
    node.path = resolved;
    node.folder = folder;
    nodes_.push_back(std::move(node));
    return nodes_.back();
}

void FakeFileSystem::addFolder(std::string_view path) {
    add(path, true);
}

void FakeFileSystem::addFile(std::string_view path, std::string_view content, std::uint32_t attributes) {
    Node& node = add(path, false);
    node.content = content;
    node.attributes = attributes;
}

void FakeFileSystem::addLink(std::string_view path, std::string_view target) {
    Node& node = add(path, true);
    node.linkTarget = resolve(target);
    node.attributes = attributeReparsePoint;
}

void FakeFileSystem::refuseListing(std::string_view folder) {
    add(folder, true).refusesListing = true;
}

void FakeFileSystem::refuseWritesIn(std::string_view folder) {
    add(folder, true).refusesWrites = true;
}

void FakeFileSystem::markInUse(std::string_view file) {
    if (Node* node = find(resolve(file)))
        node->inUse = true;
}

std::optional<std::string> FakeFileSystem::content(std::string_view path) const {
    const Node* node = find(resolve(path));
    if (node == nullptr || node->folder)
        return std::nullopt;
    return node->content;
}

std::vector<std::string> FakeFileSystem::paths() const {
    std::vector<std::string> all;
    for (const Node& node : nodes_)
        all.push_back(node.path);
    return all;
}

std::vector<FoundEntry> FakeFileSystem::list(std::string_view pattern) {
    const std::size_t separator = pattern.find_last_of('\\');
    if (separator == std::string_view::npos)
        return {};
    const std::string folder = resolve(pattern.substr(0, separator));
    const std::string_view mask = pattern.substr(separator + 1);
    const Node* listed = find(folder);
    if (listed == nullptr || !listed->folder || listed->refusesListing)
        return {};
    std::vector<FoundEntry> entries;
    for (const char* dots : {".", ".."}) {
        if (maskMatches(mask, dots))
            entries.push_back({dots, attributeDirectory});
    }
    for (const Node& node : nodes_) {
        if (!sameName(parentOf(node.path), folder))
            continue;
        const std::string name = node.path.substr(node.path.find_last_of('\\') + 1);
        if (!maskMatches(mask, name))
            continue;
        const std::uint32_t kind =
            node.folder ? attributeDirectory : (node.attributes == 0 ? attributeArchive : 0);
        entries.push_back({name, node.attributes | kind});
    }
    return entries;
}

std::optional<FileOutcome> FakeFileSystem::refusalToWrite(const std::string& resolvedFile) const {
    const Node* parent = find(parentOf(resolvedFile));
    if (parent == nullptr || !parent->folder)
        return FileOutcome::failure(reasons::folderNotFound);
    if (parent->refusesWrites)
        return FileOutcome::failure(reasons::accessDenied);
    const Node* existing = find(resolvedFile);
    if (existing == nullptr)
        return std::nullopt;
    if (existing->folder || (existing->attributes & attributeReadOnly) != 0)
        return FileOutcome::failure(reasons::accessDenied);
    if (existing->inUse)
        return FileOutcome::failure(reasons::inUse);
    return std::nullopt;
}

FileOutcome FakeFileSystem::copyFileWatched(std::string_view from, std::string_view to,
                                            const CopyWatch& watch) {
    const Node* source = find(resolve(from));
    if (source == nullptr)
        return FileOutcome::failure(reasons::fileNotFound);
    if (source->folder)
        return FileOutcome::failure(reasons::accessDenied);
    const std::string destination = resolve(to);
    if (auto refusal = refusalToWrite(destination))
        return *refusal;
    if (!take(source->content.size()))
        return FileOutcome::failure(reasons::diskFull);
    const std::string content = source->content;
    const std::uint32_t attributes = source->attributes;
    if (watch.copied) {
        for (std::size_t at = 0; at < content.size(); at += readPiece)
            watch.copied(std::string_view(content).substr(at, readPiece));
    }
    if (watch.beforeReplacing) {
        if (FileOutcome asked = watch.beforeReplacing(); !asked.ok) {
            if (freeSpace_)
                *freeSpace_ += content.size(); // the temporary copy is removed
            return asked;
        }
    }
    addFile(destination, content, attributes);
    if (afterCopy_)
        afterCopy_(to);
    return FileOutcome::success();
}

FileOutcome FakeFileSystem::writeInPlace(std::string_view path, std::uint64_t offset,
                                         std::string_view bytes) {
    Node* file = find(resolve(path));
    if (file == nullptr || file->folder)
        return FileOutcome::failure(reasons::fileNotFound);
    if (auto refusal = refusalToWrite(file->path))
        return *refusal;
    if (offset > file->content.size())
        return FileOutcome::failure(reasons::accessDenied);
    const std::size_t kept = static_cast<std::size_t>(offset);
    if (kept + bytes.size() > file->content.size() && !take(kept + bytes.size() - file->content.size()))
        return FileOutcome::failure(reasons::diskFull);
    file->content.resize(kept);
    file->content += bytes;
    ++inPlaceWrites_;
    return FileOutcome::success();
}

bool FakeFileSystem::fileExists(std::string_view path) {
    const Node* node = find(resolve(path));
    return node != nullptr && !node->folder;
}

bool FakeFileSystem::folderExists(std::string_view path) {
    const Node* node = find(resolve(path));
    return node != nullptr && node->folder;
}

FileOutcome FakeFileSystem::createFolder(std::string_view path) {
    const std::string folder = resolve(path);
    if (const Node* existing = find(folder))
        return existing->folder ? FileOutcome::success() : FileOutcome::failure(reasons::accessDenied);
    const Node* parent = find(parentOf(folder));
    if (parent == nullptr || !parent->folder)
        return FileOutcome::failure(reasons::folderNotFound);
    if (parent->refusesWrites)
        return FileOutcome::failure(reasons::accessDenied);
    addFolder(folder);
    return FileOutcome::success();
}

FileOutcome FakeFileSystem::writeFile(std::string_view path, std::string_view bytes) {
    const std::string file = resolve(path);
    if (auto refusal = refusalToWrite(file))
        return *refusal;
    if (!take(bytes.size()))
        return FileOutcome::failure(reasons::diskFull);
    addFile(file, bytes);
    return FileOutcome::success();
}

std::optional<std::string> FakeFileSystem::readFile(std::string_view path) {
    std::optional<std::string> bytes = content(path);
    if (bytes)
        largestWholeRead_ = std::max(largestWholeRead_, bytes->size());
    return bytes;
}

bool FakeFileSystem::readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) {
    const Node* file = find(resolve(path));
    if (file == nullptr || file->folder)
        return false;
    const std::string_view bytes = file->content;
    for (std::size_t at = 0; at < bytes.size(); at += readPiece)
        consume(bytes.substr(at, readPiece));
    return true;
}

FileOutcome FakeFileSystem::removeFile(std::string_view path) {
    const std::string file = resolve(path);
    if (find(file) == nullptr)
        return FileOutcome::success();
    if (auto refusal = refusalToWrite(file))
        return *refusal;
    std::erase_if(nodes_, [&](const Node& node) { return sameName(node.path, file); });
    return FileOutcome::success();
}

FileOutcome FakeFileSystem::removeFolder(std::string_view path) {
    const std::string folder = resolve(path);
    const Node* existing = find(folder);
    if (existing == nullptr)
        return FileOutcome::success();
    if (!existing->folder || existing->refusesWrites)
        return FileOutcome::failure(reasons::accessDenied);
    if (std::any_of(nodes_.begin(), nodes_.end(),
                    [&](const Node& node) { return sameName(parentOf(node.path), folder); }))
        return FileOutcome::failure(reasons::folderNotEmpty);
    std::erase_if(nodes_, [&](const Node& node) { return sameName(node.path, folder); });
    return FileOutcome::success();
}

FileOutcome FakeFileSystem::checkWritable(std::string_view path) {
    const std::string file = resolve(path);
    const Node* existing = find(file);
    if (existing == nullptr || existing->folder)
        return FileOutcome::failure(reasons::fileNotFound);
    return refusalToWrite(file).value_or(FileOutcome::success());
}

bool FakeFileSystem::take(std::size_t bytes) {
    if (!freeSpace_)
        return true;
    if (bytes > *freeSpace_)
        return false;
    *freeSpace_ -= bytes;
    return true;
}

std::optional<std::uint64_t> FakeFileSystem::fileSize(std::string_view path) {
    const std::optional<std::string> file = content(path);
    return file ? std::optional<std::uint64_t>(file->size()) : std::nullopt;
}

std::optional<std::uint64_t> FakeFileSystem::freeSpace(std::string_view folder) {
    return folderExists(folder) ? freeSpace_ : std::nullopt;
}

} // namespace velmora::platform
