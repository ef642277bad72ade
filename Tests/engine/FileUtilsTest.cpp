/*
 * Checks FileUtils against real files in temporary folders: finding names through the search
 * paths, handling files, folders and links, writing through a temporary file, and reading and
 * writing property lists. The fixture makes a fresh FileUtils for each test and points it at a
 * root folder for resources and a separate writable folder. Failures show up as return values and
 * as log lines, and a test that provokes a line must clear it, or TearDown() fails. The last two
 * tests use no fixture, as they look at the writable folder chosen without one.
 */
#include "engine/FileUtils.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <regex>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

class FileUtilsTest : public ::testing::Test {
protected:
    // A new instance brings empty search paths and an empty lookup cache, so answers found by an
    // earlier test cannot leak into this one.
    void SetUp() override {
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setDefaultResourceRootPath(root.path());
        files->setWritablePath(writable.path());
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    TempDir root;
    TempDir writable;
    FileUtils* files = nullptr;
    LogCapture log;
};

TEST_F(FileUtilsTest, NamesResolveThroughTheSearchPathsInOrder) {
    TempDir outside;
    root.write("data_a/both.txt", "a");
    root.write("data_b/both.txt", "b");
    root.write("data_b/only_b.txt", "b");
    root.write("only_root.txt", "root");
    root.write("data_a/folder/inner.txt", "inner");
    outside.write("both.txt", "outside");

    files->setSearchPaths({"data_a"});
    files->addSearchPath("data_b/", true);
    // Without the second argument the entry goes to the end, behind data_a, so the both.txt in the
    // outside folder is never the one found.
    files->addSearchPath(outside.path());
    // Entries are given back as they were written, with or without the closing slash; lookups work
    // with either form.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"data_b/", "data_a", outside.path()}));

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"both.txt", root.file("data_b/both.txt")}, // the entry put in front wins
        {"only_b.txt", root.file("data_b/only_b.txt")},
        {"only_root.txt", root.file("only_root.txt")}, // the root comes after the list
        {"folder/inner.txt", root.file("data_a/folder/inner.txt")},
        {"folder", root.file("data_a/folder")}, // folders resolve too
        {"missing.txt", ""},
        {"", ""},
    };
    // Otherwise the missing name in the table would write a log line and fail the test in
    // TearDown().
    files->setPopupNotify(false);
    for (const Case& row : cases) {
        EXPECT_EQ(files->fullPathForFilename(row.name), row.expected) << row.name;
    }
    // An absolute name is taken as it is, whether or not it exists.
    EXPECT_EQ(files->fullPathForFilename("/nowhere/x.txt"), "/nowhere/x.txt");

    // Given again, an entry moves instead of appearing twice.
    files->addSearchPath("data_a", true);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"data_a", "data_b/", outside.path()}));
    // The answer for both.txt was data_b's a moment ago, so changing the search paths must also
    // drop the cached lookups.
    EXPECT_EQ(files->fullPathForFilename("both.txt"), root.file("data_a/both.txt"));
}

TEST_F(FileUtilsTest, LookupsAreCachedUntilPurged) {
    root.write("b/name.txt", "b");
    // a/ comes first, so a name.txt there would win if the folders were searched again.
    files->setSearchPaths({"a/", "b/"});
    EXPECT_EQ(files->fullPathForFilename("name.txt"), root.file("b/name.txt"));
    root.write("a/name.txt", "a"); // behind the cache's back
    // Still the old answer: it comes from the cache and not from the disk. Files that appear while
    // the program runs need purgeCachedEntries() before they can take over a name.
    EXPECT_EQ(files->fullPathForFilename("name.txt"), root.file("b/name.txt"));
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("name.txt"), root.file("a/name.txt"));
}

TEST_F(FileUtilsTest, MissingFileIsLoggedOnlyWithPopupNotify) {
    LogCapture::expect("engine::FileUtils -> file not found [missing.png]");
    EXPECT_TRUE(files->isPopupNotify());
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"engine::FileUtils -> file not found [missing.png]"}));
    log.clear();
    files->setPopupNotify(false);
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    // Asking whether a file exists is no error either; with the notification off, neither call
    // logs.
    EXPECT_FALSE(files->isFileExist("missing.png"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileUtilsTest, FoldersAndFiles) {
    const std::string deep = writable.file("one/two/three");
    // None of the three levels exists yet, and one call makes them all.
    ASSERT_TRUE(files->createDirectory(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep + "/"));
    EXPECT_FALSE(files->isFileExist(deep));
    EXPECT_TRUE(files->createDirectory(deep)); // already there

    // The length is given because the text starts with a zero byte; built from the bare literal,
    // the string would be empty.
    writable.write("one/a.bin", std::string("\x00\x01\x02", 3));
    writable.write("one/b.txt", "text");
    // The listing holds full paths and marks folders with a closing slash. It goes one level deep:
    // one/two/ is there, one/two/three is not.
    EXPECT_EQ(
        files->listFiles(writable.file("one")),
        (std::vector<std::string>{writable.file("one/a.bin"), writable.file("one/b.txt"), writable.file("one/two/")}));
    EXPECT_EQ(files->getFileSize(writable.file("one/a.bin")), 3);
    // -1 stands for a missing file, so it cannot be mistaken for an empty one of size 0.
    EXPECT_EQ(files->getFileSize(writable.file("one/none")), -1);

    // renameFile() has two forms: a folder with two names inside it, and, further down, two full
    // paths that may lie in different folders.
    EXPECT_TRUE(files->renameFile(writable.file("one"), "a.bin", "c.bin"));
    EXPECT_TRUE(files->isFileExist(writable.file("one/c.bin")));
    EXPECT_FALSE(files->isFileExist(writable.file("one/a.bin")));
    EXPECT_TRUE(files->renameFile(writable.file("one/c.bin"), writable.file("d.bin")));
    EXPECT_EQ(files->getStringFromFile(writable.file("d.bin")), std::string("\x00\x01\x02", 3));

    EXPECT_TRUE(files->removeFile(writable.file("d.bin")));
    EXPECT_FALSE(files->removeFile(writable.file("d.bin")));
    EXPECT_FALSE(files->removeFile(writable.file("one"))); // a folder is not a file
    // The folder still holds b.txt and two/three at this point, so removal has to take the
    // contents along.
    EXPECT_TRUE(files->removeDirectory(writable.file("one")));
    EXPECT_FALSE(files->isDirectoryExist(writable.file("one")));
    EXPECT_FALSE(files->removeDirectory(writable.file("one")));
    // The root of the file system must be turned down, since removal is recursive.
    EXPECT_FALSE(files->removeDirectory("/"));
}

TEST_F(FileUtilsTest, WholeFileReadsAndAtomicWrites) {
    const unsigned char bytes[] = {0x00, 0xFF, 0x0A, 0x00}; // zeros and a newline survive
    engine::Data data;
    data.copy(bytes, sizeof(bytes));
    const std::string path = writable.file("blob.bin");
    ASSERT_TRUE(files->writeDataToFile(data, path));
    engine::Data read = files->getDataFromFile(path);
    // The next check reads four bytes from the block, so a shorter result has to stop the test
    // first.
    ASSERT_EQ(read.getSize(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read.getBytes()), 4),
              std::string(reinterpret_cast<const char*>(bytes), 4));
    // A write goes to the path with ".tmp" added and takes the real name when it is complete, so a
    // finished write leaves no temporary behind.
    EXPECT_FALSE(writable.exists("blob.bin.tmp"));

    ASSERT_TRUE(files->writeStringToFile("second", path));
    EXPECT_EQ(files->getStringFromFile(path), "second");
    EXPECT_FALSE(writable.exists("blob.bin.tmp"));

    // Reads resolve relative names.
    root.write("res/config.txt", "configured");
    files->setSearchPaths({"res/"});
    EXPECT_EQ(files->getStringFromFile("config.txt"), "configured");
    EXPECT_TRUE(files->isFileExist("config.txt"));
    // "configured" has 10 characters; the size is found through the search path, just like the
    // contents.
    EXPECT_EQ(files->getFileSize("config.txt"), 10);
}

TEST_F(FileUtilsTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    // The temporary folder has a different name in every run, so the expected lines are patterns.
    // The \S* takes in the opening bracket and the path before that name.
    LogCapture::expect(
        std::regex(R"re(engine::FileUtils::writeToFile\(\) \-> cannot open \S*kvr-test-\w+/kept\.txt\.tmp\])re"));
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::writeToFile\(\) \-> cannot open \S*kvr-test-\w+/no/such/folder/file\.txt\.tmp\])re"));
    const std::string path = writable.file("kept.txt");
    ASSERT_TRUE(files->writeStringToFile("old", path));
    // A folder squatting on the temporary name makes the write fail.
    ASSERT_TRUE(files->createDirectory(path + ".tmp"));
    // The write fails before the real file is touched, so "old" can still be read afterwards.
    EXPECT_FALSE(files->writeStringToFile("new", path));
    EXPECT_EQ(files->getStringFromFile(path), "old");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"engine::FileUtils::writeToFile() -> cannot open [" + path + ".tmp]"}));
    log.clear();

    EXPECT_FALSE(files->writeStringToFile("x", writable.file("no/such/folder/file.txt")));
    // Writing does not create missing folders; callers use createDirectory() first.
    EXPECT_FALSE(writable.exists("no"));
    log.clear();
}

TEST_F(FileUtilsTest, PropertyListRoundTripOfEveryKind) {
    // A list inside a map inside the outer map makes the writer and the reader go through several
    // levels.
    ValueMap inner{{"deep", Value(ValueVector{Value(1), Value("two")})}};
    ValueMap map{
        {"int", Value(-7)},
        {"intMax", Value(2147483647)},
        {"unsignedBig", Value(4000000000u)},
        {"byte", Value(static_cast<unsigned char>(200))},
        {"float", Value(0.1f)},
        {"double", Value(1.0 / 3.0)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"string", Value("a < b & \"c\" > 'd'")},
        {"spaces", Value("   ")},
        {"empty", Value("")},
        {"unicode", Value("\xD0\x9A\xD0\xB8\xD1\x80")}, // Cyrillic, UTF-8
        {"vector", Value(ValueVector{Value(1), Value(2.5), Value(), Value("x")})},
        {"map", Value(inner)},
        {"intKeys", Value(ValueMapIntKey{{10, Value("ten")}, {-2, Value("minus two")}})},
        {"none", Value()},
    };
    const std::string path = writable.file("all.plist");
    ASSERT_TRUE(files->writeValueMapToFile(map, path));
    EXPECT_FALSE(writable.exists("all.plist.tmp"));
    // Starts as false, so the check below shows that the reader set it.
    bool ok = false;
    ValueMap read = files->getValueMapFromFile(path, &ok);
    EXPECT_TRUE(ok);

    struct Case {
        const char* key;
        Value expected; // what the list gives back for it
    };
    // The format has fewer kinds than Value, so some entries come back changed: the byte 200 as a
    // plain integer, the float as a double, the empty value inside the vector as an empty string,
    // and integer keys as text, 10 becoming "10".
    const Case cases[] = {
        {"int", Value(-7)},
        {"intMax", Value(2147483647)},
        {"unsignedBig", Value(4000000000u)},
        {"byte", Value(200)},
        {"float", Value(0.1)}, // written as "0.1", read as a double
        {"double", Value(1.0 / 3.0)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"string", Value("a < b & \"c\" > 'd'")},
        {"spaces", Value("   ")},
        {"empty", Value("")},
        {"unicode", Value("\xD0\x9A\xD0\xB8\xD1\x80")},
        {"vector", Value(ValueVector{Value(1), Value(2.5), Value(""), Value("x")})},
        {"map", Value(inner)},
        {"intKeys", Value(ValueMap{{"10", Value("ten")}, {"-2", Value("minus two")}})},
    };
    for (const Case& row : cases) {
        auto it = read.find(row.key);
        // Stops before the iterator is used, as a missing key would give end().
        ASSERT_NE(it, read.end()) << row.key;
        EXPECT_EQ(it->second, row.expected) << row.key;
    }
    // An empty value in a map is left out together with its key, while in a vector it keeps its
    // place as "", so that later elements do not shift.
    EXPECT_EQ(read.count("none"), 0u);
    // 16 entries went in and 15 come out. The loop looks only for the keys it knows, so this count
    // is what catches an extra one.
    EXPECT_EQ(read.size(), std::size(cases));
    // Nothing is lost on the way: the text "0.1" is read as a double, and narrowing that to float
    // gives 0.1f again.
    EXPECT_EQ(read.at("float").asFloat(), 0.1f);

    // A vector is written with an array as the root of the list and needs its own pair of calls.
    ValueVector vector{Value(1), Value(ValueMap{{"k", Value(true)}})};
    ASSERT_TRUE(files->writeValueVectorToFile(vector, writable.file("list.plist")));
    EXPECT_EQ(files->getValueVectorFromFile(writable.file("list.plist")), vector);
}

TEST_F(FileUtilsTest, PropertyListTextIsFixedAndSorted) {
    // The keys are given as b, a, c and must come out as a, b, c. Equal maps then give equal text,
    // whatever order the map holds them in.
    ValueMap map{{"b", Value(2)}, {"a", Value(ValueVector{Value(true)})}, {"c", Value(1.5f)}};
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                 "<plist version=\"1.0\">\n"
                                 "\t<dict>\n"
                                 "\t\t<key>a</key>\n"
                                 "\t\t<array>\n"
                                 "\t\t\t<true />\n"
                                 "\t\t</array>\n"
                                 "\t\t<key>b</key>\n"
                                 "\t\t<integer>2</integer>\n"
                                 "\t\t<key>c</key>\n"
                                 "\t\t<real>1.5</real>\n"
                                 "\t</dict>\n"
                                 "</plist>\n";
    EXPECT_EQ(files->getValueMapAsXml(map), expected);
    ASSERT_TRUE(files->writeValueMapToFile(map, writable.file("fixed.plist")));
    // The file holds exactly the text that getValueMapAsXml() returns, so both ways of writing
    // have to change together.
    EXPECT_EQ(writable.read("fixed.plist"), expected);
}

TEST_F(FileUtilsTest, ReadsHandWrittenLists) {
    // Other programs and people write lists less strictly: no document type, spaces and a plus
    // sign around a number, an exponent, closed empty elements. +12 reads as 12 and -2.5e3 as
    // -2500.
    const std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
                             "  <key>n</key> <integer> +12 </integer>\n"
                             "  <key>r</key><real>-2.5e3</real>\n"
                             "  <key>e</key><string/>\n"
                             "  <key>d</key><dict/>\n"
                             "</dict></plist>";
    ValueMap map = files->getValueMapFromData(text.data(), static_cast<int>(text.size()));
    EXPECT_EQ(map, (ValueMap{{"n", Value(12)}, {"r", Value(-2500.0)}, {"e", Value("")}, {"d", Value(ValueMap())}}));
}

TEST_F(FileUtilsTest, MalformedListGivesAnEmptyMapAndALogLine) {
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/bad\.plist\])re"));
    std::string tooDeep;
    // Each pass wraps the text once more, ending with 200 arrays inside one another. The text is
    // well formed, and its depth alone makes it bad.
    for (int i = 0; i < 200; ++i) {
        tooDeep = "<array>" + tooDeep + "</array>";
    }
    struct Case {
        const char* what;
        std::string text;
    };
    // Most rows break one rule each. "array root" is a proper list in itself but cannot become a
    // map, so the map reader refuses it as well.
    const Case cases[] = {
        {"empty file", ""},
        {"not XML", "options=1"},
        {"cut off", "<plist version=\"1.0\"><dict><key>a</key><integer>1</integer>"},
        {"no plist root", "<dict><key>a</key><integer>1</integer></dict>"},
        {"array root", "<plist><array/></plist>"},
        {"two roots", "<plist><dict/><dict/></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><integer>1</integer></dict></plist>"},
        {"integer text", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>"},
        {"empty integer", "<plist><dict><key>a</key><integer></integer></dict></plist>"},
        {"real text", "<plist><dict><key>a</key><real>1.5.2</real></dict></plist>"},
        {"text between entries", "<plist><dict><key>a</key>1<integer>1</integer></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><date>2020-01-01</date></dict></plist>"},
        {"nested too deep", "<plist><dict><key>a</key>" + tooDeep + "</dict></plist>"},
    };
    for (const Case& row : cases) {
        writable.write("bad.plist", row.text);
        const std::string path = writable.file("bad.plist");
        // Starts as true, so a reader that forgets to report the failure is caught.
        bool ok = true;
        ValueMap map = files->getValueMapFromFile(path, &ok);
        EXPECT_FALSE(ok) << row.what;
        EXPECT_TRUE(map.empty()) << row.what;
        // Whatever the cause, there is one line with the file's path, and nothing read before the
        // error is handed out.
        EXPECT_EQ(log.lines(), (std::vector<std::string>{
                                   "engine::FileUtils::getValueMapFromFile() -> bad property list [" + path + "]"}))
            << row.what;
        // The check above compares the whole log, so the line of one row must not reach the next.
        log.clear();
    }
}

TEST_F(FileUtilsTest, ListThatWouldNotLoadAgainIsNotWrittenAndTheOldFileStays) {
    // The brackets hold the place of the bad value inside the list: /name for a map key, /0 for
    // the first element of a vector.
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a NUL character [/0]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write a control character [/name]");
    LogCapture::expect("engine::PropertyList::toXml() -> cannot write invalid UTF-8 [/name]");
    const std::string path = writable.file("options.plist");
    ASSERT_TRUE(files->writeValueMapToFile(ValueMap{{"kept", Value(1)}}, path));
    // Kept as raw text, so the last check can tell that the file is unchanged byte for byte.
    const std::string old = writable.read("options.plist");

    // XML 1.0 has no way to hold this character, not even escaped. Written anyway, it would give a
    // file that cannot be loaded, and the options kept in it would be lost.
    EXPECT_FALSE(files->writeValueMapToFile(ValueMap{{"name", Value("bell\x07")}}, path));
    // The length of 3 keeps the zero byte in the string; without it the string would end after
    // "a".
    EXPECT_FALSE(files->writeValueVectorToFile(ValueVector{Value(std::string("a\0b", 3))}, path));
    // The byte 0xFF occurs nowhere in valid UTF-8. When the text itself is asked for, an empty
    // string reports the failure.
    EXPECT_EQ(files->getValueMapAsXml(ValueMap{{"name", Value("\xff")}}), "");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "engine::PropertyList::toXml() -> cannot write a control character [/name]",
                               "engine::PropertyList::toXml() -> cannot write a NUL character [/0]",
                               "engine::PropertyList::toXml() -> cannot write invalid UTF-8 [/name]",
                           }));
    log.clear();
    EXPECT_EQ(writable.read("options.plist"), old);
    EXPECT_FALSE(writable.exists("options.plist.tmp"));
}

TEST_F(FileUtilsTest, LinksAreRemovedAndRenamedThemselvesAndNeverWrittenThrough) {
    namespace fs = std::filesystem;
    TempDir outside;
    outside.write("folder/kept.txt", "outside");
    outside.write("file.txt", "outside");
    const std::string folderLink = writable.file("pack");
    const std::string fileLink = writable.file("file");
    fs::create_directory_symlink(outside.file("folder"), folderLink);
    fs::create_symlink(outside.file("file.txt"), fileLink);

    // With a closing slash the system follows a link to the folder behind it. The slash has to be
    // dropped before looking, or the link would pass for an ordinary folder.
    EXPECT_TRUE(files->isSymbolicLink(folderLink + "/"));
    EXPECT_FALSE(files->isSymbolicLink(outside.file("folder")));
    EXPECT_TRUE(files->removeDirectory(folderLink + "/"));
    // symlink_status() looks at the link itself. A plain exists() on the path would follow the
    // link and report on the target instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folderLink)));
    EXPECT_TRUE(files->removeFile(fileLink));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fileLink)));

    fs::create_directory_symlink(outside.file("folder"), folderLink);
    // Slashes on both names must not matter: the link itself gets the new name, and the folder it
    // points to stays where it is.
    EXPECT_TRUE(files->renameFile(folderLink + "/", writable.file("old/")));
    EXPECT_TRUE(fs::is_symlink(writable.file("old")));
    EXPECT_TRUE(files->removeDirectory(writable.file("old/")));

    // A folder with a link inside: the link goes with the folder, its target stays.
    writable.write("real/inner.txt", "ours");
    fs::create_directory_symlink(outside.file("folder"), writable.file("real/link"));
    // Removal goes down into real folders but not through links. Following the one inside would
    // delete kept.txt in the outside folder.
    EXPECT_TRUE(files->removeDirectory(writable.file("real/")));
    EXPECT_FALSE(writable.exists("real"));

    // A link where the temporary file of an atomic write goes is replaced, not followed.
    fs::create_symlink(outside.file("file.txt"), writable.file("data.bin.tmp"));
    // Had the link been followed, "new" would have ended up in the outside file.txt, which is
    // compared at the end.
    EXPECT_TRUE(files->writeStringToFile("new", writable.file("data.bin")));
    EXPECT_EQ(writable.read("data.bin"), "new");
    EXPECT_FALSE(fs::is_symlink(writable.file("data.bin")));

    EXPECT_EQ(outside.read("folder/kept.txt"), "outside");
    EXPECT_EQ(outside.read("file.txt"), "outside");
}

TEST_F(FileUtilsTest, MissingAndEmptyListsAreToldApart) {
    // Starts as true, so the missing file has to set it to false. The map is empty in both halves
    // of this test, and only the flag tells them apart.
    bool ok = true;
    EXPECT_TRUE(files->getValueMapFromFile(writable.file("absent.plist"), &ok).empty());
    EXPECT_FALSE(ok);
    // A missing list is an ordinary case, such as a first start, and stays silent, unlike a
    // malformed one.
    EXPECT_TRUE(log.lines().empty());

    ASSERT_TRUE(files->writeValueMapToFile(ValueMap(), writable.file("empty.plist")));
    EXPECT_TRUE(files->getValueMapFromFile(writable.file("empty.plist"), &ok).empty());
    EXPECT_TRUE(ok);
}

} // namespace

namespace {

// A program that never names a writable folder gets one under the user's cache, never
// the folder it was started in.
TEST(FileUtilsWritableDefaultTest, WithoutAFolderOfItsOwnItIsUnderTheUserCache) {
    TempDir cache;
    const char* previous = std::getenv("XDG_CACHE_HOME");
    // Copied at once, because the pointer from getenv() may no longer be valid after setenv()
    // changes the variable. Later, previous is only compared with null.
    const std::string kept = previous ? previous : "";
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    // The default has to be emptied before the instance goes, so the one made by the next
    // getInstance() finds no folder set and chooses for itself.
    FileUtils::setDefaultWritablePath(std::string());
    FileUtils::destroyInstance();
    const std::string path = FileUtils::getInstance()->getWritablePath();
    // The environment is put back before the checks, and a variable that was not set is removed
    // again instead of being left empty.
    if (previous) {
        setenv("XDG_CACHE_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CACHE_HOME");
    }
    // The temporary folder's path already ends with a slash, so "kvr/" is added directly.
    EXPECT_EQ(path, cache.path() + "kvr/");
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "made, so the first write succeeds";
}

TEST(FileUtilsWritableDefaultTest, EachTestStartsInAFolderOfItsOwn) {
    const std::string path = FileUtils::getInstance()->getWritablePath();
    // This holds even after the test above has emptied the default, so the folder must be set anew
    // for each test.
    EXPECT_EQ(path, TestEnvironment::writablePath());
    EXPECT_NE(path.find("kvr-test-"), std::string::npos) << path;
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
