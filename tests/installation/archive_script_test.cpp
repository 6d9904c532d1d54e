// The archive script's exact bytes, and the paths it must refuse.

#include "installation/archive_script.h"
#include "installation/game_folder.h"
#include "platform/fake/fake_text_encoding.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

TEST(ArchiveScriptTest, HoldsOpenImportsSaveCloseInTheCodePageWithCrLf) {
    platform::FakeTextEncoding encoding;
    const ArchiveScript script =
        BuildArchiveScript(encoding, GameFolder("D:\\Spiele\\SA\\"),
                           {ImportLine("C:\\Mod Für Dich\\files\\models\\gta3.img\\sca\\at400.dff")});
    ASSERT_TRUE(script.ok) << script.error;
    EXPECT_EQ(script.bytes, "-open \"D:\\Spiele\\SA\\models\\gta3.img\"\r\n"
                            "-import \"C:\\Mod F\xFCr Dich\\files\\models\\gta3.img\\sca\\at400.dff\"\r\n"
                            "-save\r\n"
                            "-close\r\n");
}

TEST(ArchiveScriptTest, WithoutImportsItStillOpensSavesAndCloses) {
    platform::FakeTextEncoding encoding;
    EXPECT_EQ(BuildArchiveScript(encoding, GameFolder("C:\\SA\\"), {}).bytes,
              "-open \"C:\\SA\\models\\gta3.img\"\r\n-save\r\n-close\r\n");
}

// A path that would break a line is refused. A Cyrillic or Japanese user name puts the game or the mod
// outside the code page: then, and only then, the whole script is UTF-8 behind the byte-order mark,
// which the tool reads as such.
TEST(ArchiveScriptTest, RefusesWhatWouldBreakALineAndWritesUtf8WhatTheCodePageLacks) {
    struct Case {
        const char* name;
        std::string gameFolder;
        std::string importedFile;
        std::string expectedInError; // empty: written as UTF-8
    };
    const Case cases[] = {
        {"a double quote in the game folder", "C:\\SA\" -close\\", "C:\\a.dff", "Anführungszeichen"},
        {"a line break in the game folder", "C:\\SA\r\n-close\r\n", "C:\\a.dff", "Steuerzeichen"},
        {"a Japanese game folder", "C:\\\xE6\x9C\x88\\", "C:\\M\xC3\xBCnchen\\a.dff", ""},
        {"a Cyrillic package folder", "C:\\M\xC3\xBCnchen\\",
         "C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\a.dff", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeTextEncoding encoding;
        const ArchiveScript script =
            BuildArchiveScript(encoding, GameFolder(c.gameFolder), {ImportLine(c.importedFile)});
        if (!c.expectedInError.empty()) {
            EXPECT_FALSE(script.ok);
            EXPECT_TRUE(script.bytes.empty());
            EXPECT_NE(script.error.find(c.expectedInError), std::string::npos) << script.error;
            continue;
        }
        ASSERT_TRUE(script.ok) << script.error;
        EXPECT_TRUE(script.utf8);
        EXPECT_EQ(script.bytes, "\xEF\xBB\xBF-open \"" + c.gameFolder + "models\\gta3.img\"\r\n-import \"" +
                                    c.importedFile + "\"\r\n-save\r\n-close\r\n");
    }
    platform::FakeTextEncoding encoding;
    EXPECT_FALSE(BuildArchiveScript(encoding, GameFolder("C:\\M\xC3\xBCnchen\\"), {}).utf8)
        << "ü is in the code page";
}

} // namespace
} // namespace velmora::install
