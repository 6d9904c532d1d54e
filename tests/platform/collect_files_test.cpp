// The file listing against trees held in memory: order, masks, folders it must not or cannot enter.

#include "platform/collect_files.h"
#include "platform/fake/fake_file_system.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::platform {
namespace {

using platform::FakeFileSystem;
using Paths = std::vector<std::string>;

// A\x.txt, A\B\y.txt, A\B\C\z.jpg, A\Leer\ (empty), A\D\BILD.JPG, in that order of creation.
void sampleTree(FakeFileSystem& fs) {
    fs.addFile("C:\\A\\x.txt", "x");
    fs.addFile("C:\\A\\B\\y.txt", "y");
    fs.addFile("C:\\A\\B\\C\\z.jpg", "z");
    fs.addFolder("C:\\A\\Leer");
    fs.addFile("C:\\A\\D\\BILD.JPG", "b");
    fs.addFile("C:\\A\\ohne_punkt", "o");
}

struct Case {
    const char* name;
    std::function<void(FakeFileSystem&)> tree;
    const char* folder;
    const char* mask;
    bool recurse;
    Paths expected;
};

TEST(CollectFilesTest, ListsAsTheSystemWould) {
    const Case cases[] = {
        {"sub-folders' files before their parent's, at any depth",
         sampleTree,
         "C:\\A",
         "*.*",
         true,
         {"C:\\A\\B\\C\\z.jpg", "C:\\A\\B\\y.txt", "C:\\A\\D\\BILD.JPG", "C:\\A\\x.txt",
          "C:\\A\\ohne_punkt"}},
        {"a trailing backslash changes nothing",
         sampleTree,
         "C:\\A\\",
         "*.*",
         true,
         {"C:\\A\\B\\C\\z.jpg", "C:\\A\\B\\y.txt", "C:\\A\\D\\BILD.JPG", "C:\\A\\x.txt",
          "C:\\A\\ohne_punkt"}},
        {"without recursion only the folder's own files",
         sampleTree,
         "C:\\A",
         "*.*",
         false,
         {"C:\\A\\x.txt", "C:\\A\\ohne_punkt"}},
        {"*.jpg in any letter case, also in folders the mask does not match",
         sampleTree,
         "C:\\A",
         "*.jpg",
         true,
         {"C:\\A\\B\\C\\z.jpg", "C:\\A\\D\\BILD.JPG"}},
        {"a missing folder adds nothing", sampleTree, "C:\\Fehlt", "*.*", true, {}},
        {"the system's order, not sorted",
         [](FakeFileSystem& fs) {
             fs.addFile("C:\\M\\b.dff", "");
             fs.addFile("C:\\M\\a.dff", "");
             fs.addFile("C:\\M\\C.dff", "");
         },
         "C:\\M",
         "*.*",
         true,
         {"C:\\M\\b.dff", "C:\\M\\a.dff", "C:\\M\\C.dff"}},
        {"hidden, system and read-only files count like any other",
         [](FakeFileSystem& fs) {
             fs.addFile("C:\\M\\versteckt.txd", "", 0x2);
             fs.addFile("C:\\M\\system.txd", "", 0x4);
             fs.addFile("C:\\M\\lesen.txd", "", 0x1);
         },
         "C:\\M",
         "*.txd",
         false,
         {"C:\\M\\versteckt.txd", "C:\\M\\system.txd", "C:\\M\\lesen.txd"}},
        {"a folder that refuses listing is skipped, its siblings are not",
         [](FakeFileSystem& fs) {
             fs.addFile("C:\\M\\Gesperrt\\geheim.txd", "");
             fs.refuseListing("C:\\M\\Gesperrt");
             fs.addFile("C:\\M\\Offen\\frei.txd", "");
         },
         "C:\\M",
         "*.*",
         true,
         {"C:\\M\\Offen\\frei.txd"}},
        {"a junction back up the tree is not entered",
         [](FakeFileSystem& fs) {
             fs.addFile("C:\\M\\Sub\\tief.txd", "");
             fs.addLink("C:\\M\\Sub\\Schleife", "C:\\M");
             fs.addFile("C:\\M\\oben.txd", "");
         },
         "C:\\M",
         "*.*",
         true,
         {"C:\\M\\Sub\\tief.txd", "C:\\M\\oben.txd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem fs;
        c.tree(fs);
        Paths found;
        CollectFiles(fs, c.folder, c.mask, c.recurse, found);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(CollectFilesTest, OnlyAppendsToTheCallersList) {
    FakeFileSystem fs;
    fs.addFile("C:\\M\\a.jpg", "");
    Paths found{"schon da"};
    CollectFiles(fs, "C:\\M", "*.jpg", true, found);
    CollectFiles(fs, "C:\\M", "*.jpg", true, found);
    EXPECT_EQ(found, (Paths{"schon da", "C:\\M\\a.jpg", "C:\\M\\a.jpg"}));
}

} // namespace
} // namespace velmora::platform
