// The archive script's exact bytes, and the paths it must refuse.

#include "install/archive_script.h"
#include "platform/fake/fake_text_encoding.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

// Checks the bytes BuildArchiveScript makes from a game folder and a list of import lines: the
// open command, one line for each import, then save and close. A path that cannot be quoted or
// encoded must give ok as false, an error naming the cause and no bytes. The encoding is passed
// in, so a fake one supplies the code page.
TEST(ArchiveScriptTest, HoldsOpenImportsSaveCloseInTheCodePageWithCrLf) {
    platform::FakeTextEncoding encoding;
    const ArchiveScript script =
        BuildArchiveScript(encoding, "D:\\Spiele\\SA\\",
                           {ImportLine("C:\\Mod Für Dich\\files\\models\\gta3.img\\sca\\at400.dff")});
    ASSERT_TRUE(script.ok) << script.error;
    // The ü must come out as the single byte 0xFC of the code page, not as its two UTF-8 bytes.
    EXPECT_EQ(script.bytes, "-open \"D:\\Spiele\\SA\\models\\gta3.img\"\r\n"
                            "-import \"C:\\Mod F\xFCr Dich\\files\\models\\gta3.img\\sca\\at400.dff\"\r\n"
                            "-save\r\n"
                            "-close\r\n");
}

TEST(ArchiveScriptTest, WithoutImportsItStillOpensSavesAndCloses) {
    platform::FakeTextEncoding encoding;
    EXPECT_EQ(BuildArchiveScript(encoding, "C:\\SA\\", {}).bytes,
              "-open \"C:\\SA\\models\\gta3.img\"\r\n-save\r\n-close\r\n");
}

TEST(ArchiveScriptTest, RefusesWhatWouldBreakOrChangeALine) {
    struct Case {
        const char* name;
        std::string gameFolder;
        std::string importedFile;
        std::string expectedInError;
    };
    // A quote would end the quoted path early and a line break would start a new command. The last
    // two cases use U+6708 and U+20AC in UTF-8; the error quotes the lone character for the game
    // folder, but the whole path for an import.
    const Case cases[] = {
        {"a double quote in the game folder", "C:\\SA\" -close\\", "C:\\a.dff", "Anführungszeichen"},
        {"a line break in the game folder", "C:\\SA\r\n-close\r\n", "C:\\a.dff", "Steuerzeichen"},
        {"a character outside the code page", "C:\\\xE6\x9C\x88\\", "C:\\a.dff", "(»\xE6\x9C\x88«)"},
        {"an import outside the code page", "C:\\SA\\", "C:\\\xE2\x82\xAC\\a.dff",
         "»C:\\\xE2\x82\xAC\\a.dff«"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeTextEncoding encoding;
        const ArchiveScript script = BuildArchiveScript(encoding, c.gameFolder, {ImportLine(c.importedFile)});
        EXPECT_FALSE(script.ok);
        EXPECT_TRUE(script.bytes.empty());
        EXPECT_NE(script.error.find(c.expectedInError), std::string::npos) << script.error;
    }
}

} // namespace
} // namespace velmora::install
