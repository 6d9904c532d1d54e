/*
 * Builds a registry tree in a map from full path to key and hands out views of its keys. The setup
 * methods go through key(), which finds or creates the entry, while openLocalMachineKey only looks
 * up and never creates. Each view counts itself in the owner while it lives, which is how a test
 * notices a key left open.
 */
#include "platform/fake/fake_registry.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {

class FakeRegistry::OpenKey final : public RegistryKey {
public:
    OpenKey(FakeRegistry& owner, const Key& key)
        : owner_(owner)
        , key_(key) {
        ++owner_.openKeyCount_;
        owner_.mostKeysOpenAtOnce_ = std::max(owner_.mostKeysOpenAtOnce_, owner_.openKeyCount_);
    }
    ~OpenKey() override { --owner_.openKeyCount_; }

    std::vector<std::string> subKeyNames() const override { return key_.subKeys; }
    bool hasValue(std::string_view name) const override { return key_.values.contains(name); }
    RegistryString readString(std::string_view name) const override {
        const auto found = key_.values.find(name);
        return found == key_.values.end() ? RegistryString{} : found->second;
    }

private:
    FakeRegistry& owner_;
    // Refers to the map's own entry, which stays in place when other keys are added, so values set
    // after the open show through this view.
    const Key& key_;
};

FakeRegistry::Key& FakeRegistry::key(std::string_view path) {
    const auto found = keys_.find(path);
    // Returning here for a known path keeps its parent from listing it twice.
    if (found != keys_.end()) {
        return found->second;
    }
    const std::size_t separator = path.rfind('\\');
    if (separator != std::string_view::npos) {
        // Recursion makes the missing parents first: for "A\B\C" it reaches "A", which has no
        // separator, then adds "B" to A's list and "C" to B's.
        key(path.substr(0, separator)).subKeys.emplace_back(path.substr(separator + 1));
    }
    return keys_[std::string(path)];
}

void FakeRegistry::addKey(std::string_view path) {
    key(path);
}

void FakeRegistry::setString(std::string_view path, std::string_view name, std::string text) {
    key(path).values.insert_or_assign(
        std::string(name), RegistryString{.state = RegistryValueState::text, .text = std::move(text)});
}

void FakeRegistry::setNonText(std::string_view path, std::string_view name) {
    key(path).values.insert_or_assign(std::string(name),
                                      RegistryString{.state = RegistryValueState::invalidType, .text = {}});
}

void FakeRegistry::setAccess(std::string_view path, FakeKeyAccess access) {
    key(path).access = access;
}

std::unique_ptr<RegistryKey> FakeRegistry::openLocalMachineKey(std::string_view path, RegistryAccess access) {
    const auto found = keys_.find(path);
    // Access is judged on this key alone, not on its parents: a readOnly key opens for read and is
    // refused for anything else.
    const bool opens = found != keys_.end() && found->second.access != FakeKeyAccess::none &&
                       (access == RegistryAccess::read || found->second.access == FakeKeyAccess::full);
    opens_.push_back({.path = std::string(path), .access = access, .opened = opens});
    if (!opens) {
        return nullptr;
    }
    return std::make_unique<OpenKey>(*this, found->second);
}

} // namespace velmora::platform
