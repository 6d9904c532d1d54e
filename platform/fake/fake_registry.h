#pragma once
// A registry held in memory: each test builds the keys and values it needs, decides which keys refuse
// which access, and afterwards sees every open that was asked for and whether every key was closed.

#include "platform/registry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

enum class FakeKeyAccess {
    full,     // opens for reading and for full access
    readOnly, // full access is refused, as on most machine keys for a standard user
    none      // every open is refused
};

struct RegistryOpen {
    std::string path;
    RegistryAccess access = RegistryAccess::read;
    bool opened = false;

    friend bool operator==(const RegistryOpen&, const RegistryOpen&) = default;
};

class FakeRegistry final : public Registry {
public:
    FakeRegistry() = default;
    FakeRegistry(const FakeRegistry&) = delete;
    FakeRegistry& operator=(const FakeRegistry&) = delete;
    // Keys it handed out refer to it: it must outlive them.
    ~FakeRegistry() override = default;

    // Paths are below HKEY_LOCAL_MACHINE, parts separated by "\". Each of these creates the key and its
    // missing parents; a parent lists its sub-keys in the order they were created.
    void addKey(std::string_view path);
    void setString(std::string_view path, std::string_view name, std::string text);
    // A value that holds no text, such as a number.
    void setNonText(std::string_view path, std::string_view name);
    void setAccess(std::string_view path, FakeKeyAccess access);

    std::unique_ptr<RegistryKey> openLocalMachineKey(std::string_view path, RegistryAccess access) override;

    // Every open, in call order, refused ones included.
    const std::vector<RegistryOpen>& opens() const { return opens_; }
    int openKeyCount() const { return openKeyCount_; }
    int mostKeysOpenAtOnce() const { return mostKeysOpenAtOnce_; }

private:
    struct Key {
        std::vector<std::string> subKeys;
        std::map<std::string, RegistryString, std::less<>> values;
        FakeKeyAccess access = FakeKeyAccess::full;
    };
    class OpenKey;

    Key& key(std::string_view path);

    std::map<std::string, Key, std::less<>> keys_;
    std::vector<RegistryOpen> opens_;
    int openKeyCount_ = 0;
    int mostKeysOpenAtOnce_ = 0;
};

} // namespace velmora::platform
