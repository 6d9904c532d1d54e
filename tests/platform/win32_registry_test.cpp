// The registry implementation on a key of its own under HKEY_LOCAL_MACHINE, made with every kind of
// value the probes may meet and removed afterwards.

#include "platform/win32/registry_key_handle.h"
#include "platform/win32/win32_registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::platform {
namespace {

// The test writes through this wide path, while the calls under test get the same path as UTF-8.
// Both spellings have to change together.
const wchar_t* const testKeyPath = L"SOFTWARE\\VelmoraRegistryTest";

class Win32RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        // Writing under HKEY_LOCAL_MACHINE needs administrator rights. Without them this fails,
        // and GoogleTest skips the test's body.
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, testKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.put(), nullptr),
                  ERROR_SUCCESS);
        setText(L"Plain", REG_SZ, L"NVIDIA GeForce GTX 1080", true);
        setText(L"Expandable", REG_EXPAND_SZ, L"%SystemRoot%\\system32", true);
        setText(L"Empty", REG_SZ, L"", true);
        // The registry stores the bytes as given and does not insist on a closing zero, so a
        // reader has to cope with a text that lacks one.
        setText(L"Unterminated", REG_SZ, L"no zero at the end", false);
        setText(L"Umlaut", REG_SZ, L"Gr\u00f6\u00dfe", true);
        // Long enough that a reader with a small fixed buffer would fail or cut it.
        setText(L"Long", REG_SZ, std::wstring(5000, L'x'), true);
        const DWORD number = 7;
        RegSetValueExW(key.get(), L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
        // A multi-string ends with two zeros: the one written here after "two" and the literal's
        // own, which sizeof counts.
        const wchar_t list[] = L"one\0two\0";
        RegSetValueExW(key.get(), L"List", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(list), sizeof list);
        // Made out of order and in mixed case, so that the expected list cannot come from the
        // order of creation.
        for (const wchar_t* name : {L"Bravo", L"alpha", L"Charlie"}) {
            RegistryKeyHandle subKey;
            RegCreateKeyExW(key.get(), name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, subKey.put(), nullptr);
        }
    }
    void TearDown() override {
        // The handle is given up first, since a deleted key goes away only when its last open
        // handle is closed.
        key = {};
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, testKeyPath);
    }

    void setText(const wchar_t* name, DWORD type, const std::wstring& text, bool withZero) {
        // The size is in bytes and not in letters. "Empty" is stored as 2 bytes, just its zero,
        // and "Unterminated" as 36 bytes for its 18 letters.
        const DWORD bytes = static_cast<DWORD>((text.size() + (withZero ? 1 : 0)) * sizeof(wchar_t));
        ASSERT_EQ(
            RegSetValueExW(key.get(), name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()), bytes),
            ERROR_SUCCESS);
    }

    std::unique_ptr<RegistryKey> open(RegistryAccess access = RegistryAccess::read) {
        return registry.openLocalMachineKey("SOFTWARE\\VelmoraRegistryTest", access);
    }

    RegistryKeyHandle key;
    Win32Registry registry;
};

TEST_F(Win32RegistryTest, ReadsTextsAsStoredAndTellsWhatIsNoText) {
    const auto opened = open();
    ASSERT_NE(opened, nullptr);
    struct Case {
        const char* name;
        RegistryValueState state;
        std::string text;
    };
    const Case cases[] = {
        {"Plain", RegistryValueState::text, "NVIDIA GeForce GTX 1080"},
        {"Expandable", RegistryValueState::text, "%SystemRoot%\\system32"},
        {"Empty", RegistryValueState::text, ""},
        {"Unterminated", RegistryValueState::text, "no zero at the end"},
        {"Umlaut", RegistryValueState::text, "Größe"},
        {"Long", RegistryValueState::text, std::string(5000, 'x')},
        {"Number", RegistryValueState::invalidType, ""},
        {"List", RegistryValueState::invalidType, ""},
        {"Missing", RegistryValueState::missing, ""},
    };
    for (const Case& c : cases) {
        const RegistryString value = opened->readString(c.name);
        EXPECT_EQ(value.state, c.state) << c.name;
        EXPECT_EQ(value.text, c.text) << c.name;
        // hasValue() asks about presence only, so "Number" and "List" are there although
        // readString() refuses their type.
        EXPECT_EQ(opened->hasValue(c.name), c.state != RegistryValueState::missing) << c.name;
    }
}

TEST_F(Win32RegistryTest, ListsTheSubKeysInTheRegistrysOrder) {
    const auto opened = open();
    ASSERT_NE(opened, nullptr);
    // The order ignores case; sorted by character code, "alpha" would come last.
    EXPECT_EQ(opened->subKeyNames(), (std::vector<std::string>{"alpha", "Bravo", "Charlie"}));
}

TEST_F(Win32RegistryTest, OpensWithEitherAccessAndNeverCreates) {
    EXPECT_NE(open(RegistryAccess::read), nullptr);
    EXPECT_NE(open(RegistryAccess::allAccess), nullptr);
    EXPECT_NE(registry.openLocalMachineKey("SOFTWARE\\VelmoraRegistryTest\\alpha", RegistryAccess::read),
              nullptr);
    EXPECT_EQ(registry.openLocalMachineKey("SOFTWARE\\VelmoraRegistryTest\\Missing", RegistryAccess::read),
              nullptr);
    RegistryKeyHandle missing;
    // Asks the system directly, past the class under test: the null result above could also come
    // from a call that had created the key on the way.
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\VelmoraRegistryTest\\Missing", 0, KEY_READ,
                            missing.put()),
              ERROR_FILE_NOT_FOUND);
}

// Reads a key that Windows itself provides. The product's name differs between systems, so the
// test only asks for some text.
TEST(Win32Registry, ReadsTheSystemsVersionKey) {
    Win32Registry registry;
    const auto key =
        registry.openLocalMachineKey("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", RegistryAccess::read);
    ASSERT_NE(key, nullptr);
    const RegistryString name = key->readString("ProductName");
    EXPECT_EQ(name.state, RegistryValueState::text);
    EXPECT_NE(name.text, "");
}

} // namespace
} // namespace velmora::platform
