/*
 * Runs the pack updater end to end against a test HTTP server, a temporary storage folder and the
 * stored options, then checks its error codes, progress reports, requests, files on disk and
 * version numbers. The fixture routes the updater's four callbacks into one Outcome. An end-to-end
 * test prepares options, storage and served files first, then creates the updater and steps its
 * update() and the Director's main loop in turn until a result arrives. The last test uses a
 * fixture of its own to check that a database delivered in a pack is opened from the pack folder.
 */
#include "foundation/AssetsManager.h"

#include "HttpTestServer.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "ZarezaduvDataFixture.h"
#include "ZipBuilder.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// The option holding the installed build number. A second key, this one plus
// "_downloaded-version-code", holds the number of a package that was fetched but not yet
// installed.
constexpr const char* kKey = "STORE_PACK_VERSION_TEST";

// What the updater told its owner.
struct Outcome {
    // A list and not a flag, so that a second report in one run breaks the comparison with a
    // one-element vector.
    std::vector<int> errors;
    // Received and expected amounts, in the order of the reports.
    std::vector<std::pair<int, int>> progress;
    // Number of the entry just written and count of entries in the archive. Folder entries count
    // in both numbers, though they cause no report.
    std::vector<std::pair<int, int>> unzipProgress;
    // Counted, so that a success reported twice shows as 2.
    int successes = 0;
    // Progress alone does not end a run; a success or an error does.
    bool ended() const { return successes > 0 || !errors.empty(); }
};

class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropped so that no value cached by an earlier test is seen. The next GetInstance()
        // builds a new object, by which time the writable path is this test's own folder.
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(storage.path());
        // Called on the class, since this state does not belong to one updater and would otherwise
        // carry over from the test before.
        AssetsManager::resetReportedProgress();
    }
    void TearDown() override {
        // The updater goes first. Its callbacks write to seen, which is declared after manager and
        // would therefore be destroyed before it if this were left to the member destructors.
        manager.reset();
        Options::destroyInstance();
        engine::Director::destroyInstance();
    }

    void make(const std::string& name, bool versioned) {
        // reset() receives its argument first, so when a test calls make() in a loop the new
        // updater is created while the previous one still exists, and only then is the old one
        // deleted.
        manager.reset(AssetsManager::create(
            server.baseURL() + "packs/", name, storage.path(), versioned, kKey,
            [this](int code) { seen.errors.push_back(code); },
            [this](int received, int expected) { seen.progress.emplace_back(received, expected); },
            [this](int done, int total) { seen.unzipProgress.emplace_back(done, total); },
            [this] { ++seen.successes; }));
    }

    // Runs frames (bounded: 10 s) until the updater ended, then a few more so that
    // anything posted late would show.
    void runToEnd() {
        // The sleep gives the transfer and the worker real time to proceed, and the same 5 ms is
        // passed to the main loop as 0.005 seconds. If seen already holds a result from an earlier
        // case, no frame runs at all.
        for (int frame = 0; frame < 2000 && !seen.ended(); ++frame) {
            manager->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Director::getInstance()->mainLoop(0.005f);
        }
        // update() is not called any more, so these frames deliver only what was already posted. A
        // duplicate callback would then show up in seen.
        for (int frame = 0; frame < 5; ++frame) {
            engine::Director::getInstance()->mainLoop(0.005f);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(seen.ended());
    }

    // Sets both halves of an installed pack, the number and a file. samplePack() has no old.txt,
    // so that file shows afterwards whether the old folder was kept or replaced.
    void installOldPack(int version) {
        Options::GetInstance()->SetOption(kKey, version);
        storage.write("kvr_dbase/old.txt", "old");
    }

    static std::string zipOf(const ZipBuilder& builder) { return builder.bytes(); }
    // Three entries in a fixed order: a folder, a file in it, and a file whose folder has no entry
    // of its own. The expected unzip progress depends on this order.
    static ZipBuilder samplePack() { return ZipBuilder().folder("a/").file("a/b.txt", "bee").file("c/d.txt", "dee"); }

    // An option that was never stored reads as 0 here, just like a stored 0. Tests that must tell
    // the two apart look into getAll() instead.
    int option(const std::string& key) { return Options::GetInstance()->GetOption(key).asInt(); }

    // Declared before manager, as is storage, so that both outlive the updater that uses them.
    HttpTestServer server;
    TempDir storage;
    std::unique_ptr<AssetsManager> manager;
    Outcome seen;
    // Exists from the construction of the fixture, so it also holds the lines logged while make()
    // creates the updater.
    LogCapture log;
};

TEST_F(AssetsManagerTest, SameBuildNumberAsInstalledIsNoNewVersion) {
    installOldPack(57);
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=57\n");
    make("kvr_dbase", true);
    runToEnd();
    // An equal build number comes through the error callback, yet the state is Finished and not
    // Failed. An owner has to look at the code to tell this from a real failure.
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorNoNewVersion});
    EXPECT_EQ(manager->getState(), AssetsManager::kStateFinished);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/packs/kvr_dbase.version"}) << "no download";
    EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old");
}

TEST_F(AssetsManagerTest, MalformedVersionFileIsANetworkErrorAndIsRemoved) {
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData empty!");
    LogCapture::expect("AssetsManager[kvr_dbase]::onFileTaskSuccess() -> network error");
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData wrong format [Build=58\n]!");
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData wrong format [KVBuildNumber=\n]!");
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData wrong format [KVBuildNumber= 58]!");
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData wrong format [KVBuildNumber=0]!");
    LogCapture::expect("AssetsManager[kvr_dbase] -> error versionFileData wrong format [KVBuildNumber=99999999999]!");
    // Each text reaches the updater as a successful download, so the network error reported below
    // comes from parsing and not from the transfer.
    const char* texts[] = {
        "",                          // empty
        "Build=58\n",                // no prefix
        "KVBuildNumber=\n",          // no digit
        "KVBuildNumber= 58",         // no digit right after the "="
        "KVBuildNumber=0",           // not above 0
        "KVBuildNumber=99999999999", // beyond an int
    };
    for (const char* text : texts) {
        // Without the reset, ended() would still be true from the previous text, runToEnd() would
        // run no updater frame, and the old error would pass for the new one.
        seen = Outcome();
        server.put("/packs/kvr_dbase.version", text);
        make("kvr_dbase", true);
        runToEnd();
        EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorNetwork}) << "[" << text << "]";
        EXPECT_EQ(manager->getState(), AssetsManager::kStateFailed) << text;
        // Neither the finished file nor its .tmp neighbour may remain after a rejected version
        // text.
        EXPECT_FALSE(storage.exists("kvr_dbase-version.txt")) << text;
        EXPECT_FALSE(storage.exists("kvr_dbase-version.txt.tmp")) << text;
    }
    // The server's list covers all six rounds, so one package request in any of them is caught
    // here.
    for (const std::string& path : server.requests()) {
        EXPECT_EQ(path, "/packs/kvr_dbase.version") << "no package fetched";
    }
}

TEST_F(AssetsManagerTest, VersionFileTextAfterTheDigitsIsIgnored) {
    // Reading stops at the first character that is no digit, here the line end after 57.
    EXPECT_EQ(AssetsManager::parseVersionFile("KVBuildNumber=57\nKVFlavour=2\n"), 57);
    // The prefix may follow other text, and 8abc gives 8.
    EXPECT_EQ(AssetsManager::parseVersionFile("# pack\nKVBuildNumber=8abc"), 8);
    // A minus sign is no digit, so nothing can be read right after the "=". The result is 0, the
    // value that stands for no usable version.
    EXPECT_EQ(AssetsManager::parseVersionFile("KVBuildNumber=-3"), 0);
}

TEST_F(AssetsManagerTest, NewBuildIsDownloadedUnpackedAndSwappedIn) {
    installOldPack(57);
    // The carriage return after 58 is skipped like any other text behind the digits.
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58\r\n");
    // A versioned package is requested as name, dot and build number, with no .zip ending. The
    // number comes from the version file just read.
    server.put("/packs/kvr_dbase.58", zipOf(samplePack()));
    make("kvr_dbase", true);
    runToEnd();

    EXPECT_TRUE(seen.errors.empty());
    EXPECT_EQ(seen.successes, 1);
    // The order matters: the version is asked for first, since the package path is built from it.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/packs/kvr_dbase.version", "/packs/kvr_dbase.58"}));
    // Folder entries report nothing; "c/" is made on demand.
    EXPECT_EQ(seen.unzipProgress, (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}}));
    // These two files prove the swap: they were unpacked into the temporary folder and are now
    // found under the pack's own name.
    EXPECT_EQ(storage.read("kvr_dbase/a/b.txt"), "bee");
    EXPECT_EQ(storage.read("kvr_dbase/c/d.txt"), "dee");
    EXPECT_FALSE(storage.exists("kvr_dbase/old.txt")) << "the old pack is replaced whole";
    EXPECT_FALSE(storage.exists("kvr_dbase-temp-folder"));
    EXPECT_FALSE(storage.exists("kvr_dbase-old-folder"));
    EXPECT_FALSE(storage.exists("kvr_dbase-update-temp-package.zip"));
    EXPECT_EQ(option(kKey), 58);
    // Cleared once the pack is installed. A number left here would make a later run believe that a
    // fetched package is still waiting on disk.
    EXPECT_EQ(option(manager->keyOfDownloadedVersion()), 0);
    ASSERT_FALSE(seen.progress.empty());
    // The last report has to be a complete one, with as much received as expected.
    EXPECT_EQ(seen.progress.back().first, seen.progress.back().second);
    // The options file on disk holds the new number at once.
    Options::destroyInstance();
    EXPECT_EQ(option(kKey), 58);
}

TEST_F(AssetsManagerTest, UnversionedPackAlwaysDownloadsTheZipAndLeavesTheOptionsAlone) {
    server.put("/packs/maps.zip", zipOf(ZipBuilder().file("m.txt", "map")));
    make("maps", false);
    runToEnd();
    EXPECT_EQ(seen.successes, 1);
    // An unversioned pack asks for no version file, and its package is the plain name with .zip.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/packs/maps.zip"});
    EXPECT_EQ(storage.read("maps/m.txt"), "map");
    EXPECT_EQ(seen.unzipProgress, (std::vector<std::pair<int, int>>{{1, 1}}));
    // Checked by presence, because option() would give 0 for a missing key as well as for one
    // wrongly written as 0.
    EXPECT_FALSE(Options::GetInstance()->getAll().count(kKey));
    EXPECT_FALSE(Options::GetInstance()->getAll().count(std::string(kKey) + "_downloaded-version-code"));
}

TEST_F(AssetsManagerTest, DownloadProgressIsReportedOncePerPercent) {
    const std::string big(400000, 'x');
    server.put("/packs/maps.zip", zipOf(ZipBuilder().file("big.txt", big)));
    make("maps", false);
    runToEnd();
    ASSERT_FALSE(seen.progress.empty());
    // No real percentage is -1, so the first report passes even if it is 0 percent.
    int last = -1;
    for (const auto& [received, expected] : seen.progress) {
        // Stops the test before the division below if a report came without an expected size.
        ASSERT_GT(expected, 0);
        // Widened before the multiplication: above 21,474,836 bytes, received times 100 no longer
        // fits a 32-bit int.
        const int percent = static_cast<int>(int64_t(received) * 100 / expected);
        // Only neighbours are compared, which is enough to show that one percentage is not
        // reported twice in a row.
        EXPECT_NE(percent, last) << received;
        last = percent;
    }
    EXPECT_EQ(last, 100);
}

TEST_F(AssetsManagerTest, DownloadPercentageHoldsForLargePackages) {
    EXPECT_EQ(AssetsManager::downloadPercent(0, 0), 0);
    // With nothing expected there is nothing to divide by, and the result is 0 whatever was
    // received.
    EXPECT_EQ(AssetsManager::downloadPercent(50, 0), 0) << "nothing expected";
    EXPECT_EQ(AssetsManager::downloadPercent(15000000, 30000000), 50) << "x 100 is past 32 bits";
    // Both sizes still fit an int, whose limit is 2,147,483,647, but the product 200,000,000,000
    // does not, so the calculation needs a wider type.
    EXPECT_EQ(AssetsManager::downloadPercent(2000000000, 2000000000), 100);
}

TEST_F(AssetsManagerTest, EntryNamesLeavingTheTemporaryFolderFailTheUnpackAndWriteNothing) {
    // The names step up at once, step up from inside a folder (a/../../evil ends one level above),
    // are absolute, use backslashes, or carry a drive letter. The backslash name would resolve to
    // a place inside the folder and is refused all the same.
    const char* names[] = {"../evil", "a/../../evil", "/tmp/evil", "a\\..\\evil", "C:evil"};
    for (const char* name : names) {
        seen = Outcome();
        // Repeated for each name, so that every round starts from version 57 with the old file in
        // place.
        installOldPack(57);
        server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
        // The harmless entry comes first on purpose. An unpacker that checked each name just
        // before writing would have written first.txt already, so the empty progress below shows
        // that all names are checked before the first write.
        server.put("/packs/kvr_dbase.58", zipOf(ZipBuilder().file("first.txt", "1").file(name, "evil")));
        make("kvr_dbase", true);
        runToEnd();
        EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress}) << name;
        EXPECT_TRUE(seen.unzipProgress.empty()) << name << ": nothing written, not even the safe entry";
        EXPECT_FALSE(std::filesystem::exists(storage.file("evil"))) << name;
        EXPECT_FALSE(std::filesystem::exists(storage.file("../evil"))) << name;
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil")) << name;
        // is_empty() throws for a missing path, so this also requires that the temporary folder
        // itself still exists.
        EXPECT_TRUE(std::filesystem::is_empty(storage.file("kvr_dbase-temp-folder"))) << name;
        EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old") << name;
        EXPECT_EQ(option(kKey), 57) << name;
    }
}

TEST_F(AssetsManagerTest, PackageThatCannotBeOpenedKeepsTheOldPackAndVersion) {
    installOldPack(57);
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    // The transfer succeeds with these bytes, so the failure belongs to unpacking and is not a
    // network error.
    server.put("/packs/kvr_dbase.58", "this is no zip archive");
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old");
    EXPECT_EQ(option(kKey), 57);
    // The stored download number and the package file go together. If only one were left, the next
    // run could take the unusable package for one kept from an interrupted run.
    EXPECT_EQ(option(manager->keyOfDownloadedVersion()), 0);
    EXPECT_FALSE(storage.exists("kvr_dbase-update-temp-package.zip"));
    EXPECT_TRUE(log.contains("AssetsManager[kvr_dbase]::unzip() -> can not open downloaded zip file " +
                             storage.file("kvr_dbase-update-temp-package.zip")));
}

TEST_F(AssetsManagerTest, FailedSwapKeepsTheVersionAndReportsAnUnpackError) {
    // A pattern, because the name of the temporary test folder differs from run to run.
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::renameFile\(\) \-> cannot rename \S*kvr-test-\w+/kvr_dbase\-temp\-folder\] to \S*kvr-test-\w+/kvr_dbase\])re"));
    Options::GetInstance()->SetOption(kKey, 57);
    // A plain file occupies the target path. Unpacking into the temporary folder works, but a
    // folder cannot be renamed onto a file, so only the last step fails.
    storage.write("kvr_dbase", "a file where the pack folder goes");
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    server.put("/packs/kvr_dbase.58", zipOf(samplePack()));
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    EXPECT_EQ(seen.successes, 0);
    // The new number may be stored only after the swap has succeeded. Stored earlier, it would
    // claim build 58 and stop later runs from trying again.
    EXPECT_EQ(option(kKey), 57);
    EXPECT_EQ(storage.read("kvr_dbase"), "a file where the pack folder goes");
}

TEST_F(AssetsManagerTest, PackageKeptFromAnInterruptedRunIsUnpackedWithoutDownloading) {
    installOldPack(57);
    // Together with the package file below, this is what an interrupted run leaves: build 58
    // fetched but not installed. It is set before make() and matches the number the server offers.
    Options::GetInstance()->SetOption(std::string(kKey) + "_downloaded-version-code", 58);
    storage.write("kvr_dbase-update-temp-package.zip", zipOf(samplePack()));
    // The temporary folder must be emptied before unpacking, or this file would move into the pack
    // along with the new ones.
    storage.write("kvr_dbase-temp-folder/half.txt", "left by the interrupted unpack");
    // No package is served, so an attempt to download it would end in an error as well as show in
    // the request list.
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.successes, 1);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/packs/kvr_dbase.version"});
    EXPECT_EQ(storage.read("kvr_dbase/c/d.txt"), "dee");
    EXPECT_FALSE(storage.exists("kvr_dbase/half.txt"));
    EXPECT_EQ(option(kKey), 58);
}

TEST_F(AssetsManagerTest, FailedPackageDownloadRemovesItsFilesAndReportsANetworkError) {
    installOldPack(57);
    // Only the version file is served; the request for the package gets status 404.
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorNetwork});
    EXPECT_EQ(manager->getState(), AssetsManager::kStateFailed);
    EXPECT_FALSE(storage.exists("kvr_dbase-update-temp-package.zip"));
    EXPECT_FALSE(storage.exists("kvr_dbase-update-temp-package.zip.tmp"));
    EXPECT_TRUE(
        log.contains("AssetsManager[kvr_dbase]::onTaskError() -> download code:3 internal:404 str:HTTP status 404"));
    EXPECT_EQ(option(kKey), 57);
}

TEST_F(AssetsManagerTest, LinkedPackFolderIsRefusedAndWhatItPointsToIsKept) {
    TempDir outside;
    outside.write("mine.txt", "not the game's");
    Options::GetInstance()->SetOption(kKey, 57);
    // The pack path is now a link to a foreign folder. Following it during the swap would move or
    // delete files that do not belong to the game.
    std::filesystem::create_directory_symlink(outside.path(), storage.file("kvr_dbase"));
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    server.put("/packs/kvr_dbase.58", zipOf(samplePack()));
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    // The refusal comes before the first entry is written, not only at the swap.
    EXPECT_TRUE(seen.unzipProgress.empty());
    EXPECT_TRUE(log.contains("AssetsManager[kvr_dbase]::unzip() -> refused, symbolic link [" +
                             storage.file("kvr_dbase/") + "]"));
    EXPECT_EQ(outside.read("mine.txt"), "not the game's");
    EXPECT_FALSE(outside.exists("a"));
    // Asked without a trailing slash, since a path that ends in one leads to the link's target and
    // would not count as a link.
    EXPECT_TRUE(std::filesystem::is_symlink(storage.file("kvr_dbase"))) << "the old pack stays as it was";
    EXPECT_EQ(option(kKey), 57);
}

TEST_F(AssetsManagerTest, LinkedTemporaryFolderIsNeverUnpackedIntoOrEmptied) {
    TempDir outside;
    outside.write("mine.txt", "not the game's");
    const std::string temp = storage.file("kvr_dbase-temp-folder");
    // Left before the updater starts: only the link goes, and a real folder takes its place.
    std::filesystem::create_directory_symlink(outside.path(), temp);
    installOldPack(57);
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    server.put("/packs/kvr_dbase.58", zipOf(samplePack()));
    // Creating the updater is enough to replace the link; the two checks below hold before any
    // update() has run.
    make("kvr_dbase", true);
    EXPECT_EQ(outside.read("mine.txt"), "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(temp));

    // Put there while the updater runs: refused.
    std::filesystem::remove(temp);
    std::filesystem::create_directory_symlink(outside.path(), temp);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    EXPECT_TRUE(log.contains("AssetsManager[kvr_dbase]::unzip() -> refused, symbolic link [" + temp + "/]"));
    EXPECT_EQ(outside.read("mine.txt"), "not the game's");
    // samplePack() starts with the folder a/, so it would appear here if the archive had been
    // unpacked through the link.
    EXPECT_FALSE(outside.exists("a"));
    EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old");
    EXPECT_EQ(option(kKey), 57);
}

TEST_F(AssetsManagerTest, PackDeclaringMoreThanTheFreeSpaceIsNotUnpacked) {
    installOldPack(57);
    // Sizes as the archive declares them: each entry's at most 4 GiB, enough of them
    // to pass the free space of the test's storage.
    const uint64_t available = std::filesystem::space(storage.path()).available;
    const uint64_t perEntry = 0xF0000000ull; // 0xFFFFFFFF would mean "see the 64-bit record"
    ZipBuilder pack;
    // The loop makes two entries more than the whole quotient. With 10,000,000,000 bytes free the
    // quotient is 2, so four entries declare 16,106,127,360 bytes. The surplus is above one
    // entry's size, which leaves room for space freed during the test.
    for (uint64_t i = 0; i <= available / perEntry + 1; ++i) {
        // The entry really holds five bytes; the last argument sets only the size the archive
        // declares.
        pack.file("part" + std::to_string(i) + ".bin", "small", static_cast<uint32_t>(perEntry));
    }
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    server.put("/packs/kvr_dbase.58", zipOf(pack));
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    EXPECT_TRUE(seen.unzipProgress.empty());
    // Only the start is compared, because the figures that follow depend on the machine. A
    // negative index means that no line matched.
    EXPECT_GE(log.indexOfPrefix("AssetsManager[kvr_dbase]::unzip() -> not enough free space ["), 0);
    // The declared sizes are added up before unpacking, so not even one of the small entries is
    // written.
    EXPECT_TRUE(std::filesystem::is_empty(storage.file("kvr_dbase-temp-folder")));
    EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old");
    EXPECT_EQ(option(kKey), 57);
}

TEST_F(AssetsManagerTest, EntryInflatingPastItsDeclaredSizeIsStopped) {
    installOldPack(57);
    const uint32_t declared = 1000;
    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    // The second entry declares 1000 bytes but inflates to 200,000. The entry before it is sound,
    // so unpacking has already begun when the mismatch shows.
    server.put("/packs/kvr_dbase.58",
               zipOf(ZipBuilder().file("a.txt", "fine").file("zeros.bin", std::string(200000, '\0'), declared)));
    make("kvr_dbase", true);
    runToEnd();
    EXPECT_EQ(seen.errors, std::vector<int>{AssetsManager::kErrorUncompress});
    EXPECT_TRUE(log.contains("AssetsManager[kvr_dbase]::unzip() -> entry larger than declared [zeros.bin]"));
    // The partial file stays in the temporary folder but must not pass 1000 bytes: output is
    // stopped at the limit and not measured afterwards. file_size() throws if the file is missing.
    EXPECT_LE(std::filesystem::file_size(storage.file("kvr_dbase-temp-folder/zeros.bin")), declared);
    EXPECT_EQ(storage.read("kvr_dbase/old.txt"), "old");
    EXPECT_EQ(option(kKey), 57);
}

TEST_F(AssetsManagerTest, NothingReachesTheOwnerAfterTheUpdaterIsDeleted) {
    server.put("/packs/maps.zip", zipOf(ZipBuilder().file("big.txt", std::string(2000000, 'b'))));
    make("maps", false);
    // Steps like runToEnd() but stops at a state, since the updater has to be deleted while
    // unpacking is under way.
    for (int frame = 0; frame < 2000 && manager->getState() != AssetsManager::kStateUncompressing; ++frame) {
        manager->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::Director::getInstance()->mainLoop(0.005f);
    }
    // In any other state the deletion would not meet a running worker, and the test would show
    // nothing.
    ASSERT_EQ(manager->getState(), AssetsManager::kStateUncompressing);
    manager.reset(); // waits for the worker
    EXPECT_TRUE(log.contains("AssetsManager[maps] -> released"));
    // Gives anything the worker posted before the deletion its chance to run. It must not reach
    // the callbacks any more.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Director::getInstance()->mainLoop(0.005f);
    }
    EXPECT_TRUE(seen.unzipProgress.empty());
    EXPECT_FALSE(seen.ended());
}

// ---- With the game data service

class AssetsManagerDatabaseTest : public ZarezaduvDataFixture {
protected:
    void TearDown() override {
        // This override replaces the base version, so it has to be called by hand.
        ZarezaduvDataFixture::TearDown();
        engine::Director::destroyInstance();
    }
    HttpTestServer server;
};

TEST_F(AssetsManagerDatabaseTest, InstalledPackDatabaseIsOpenedInPlace) {
    auto* files = engine::FileUtils::getInstance();
    const std::string packFolder = writable.path() + "kvr_dbase/";
    files->addSearchPath(packFolder, true);
    Zarezaduv::restart();
    // Loads the data once before the update, so that an installed copy exists. The pack's database
    // has to win over that copy later.
    Zarezaduv::getInstance(); // the packaged copy, installed under "temporary/"

    server.put("/packs/kvr_dbase.version", "KVBuildNumber=58");
    // The pack gets the packaged database byte for byte, read in binary mode, so the same products
    // can be expected from it at the end.
    std::ifstream packaged(package.file("kvr_dbase/") + kDatabase, std::ios::binary);
    std::stringstream bytes;
    bytes << packaged.rdbuf();
    server.put("/packs/kvr_dbase.58", ZipBuilder().file(kDatabase, bytes.str()).bytes());
    bool done = false;
    // Declared after done, which its callbacks capture by reference, so it is destroyed first. No
    // progress callbacks are given here.
    std::unique_ptr<AssetsManager> manager(AssetsManager::create(
        server.baseURL() + "packs/", "kvr_dbase", writable.path(), true, "STORE_DBASE_VERSION",
        [&](int) { done = true; }, nullptr, nullptr, [&] { done = true; }));
    for (int frame = 0; frame < 2000 && !done; ++frame) {
        manager->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::Director::getInstance()->mainLoop(0.005f);
    }
    // done is set by errors too, so the state has to be checked. An unchanged version would also
    // end as Finished, which is why the file is looked for next.
    ASSERT_EQ(manager->getState(), AssetsManager::kStateFinished);
    ASSERT_TRUE(std::filesystem::exists(packFolder + kDatabase));

    // Created only now, so that the first load above, which did install a copy, leaves no lines in
    // it.
    LogCapture log;
    Zarezaduv::restart();
    const std::vector<VariantMap> products = Zarezaduv::getInstance()->getProductsDataTable();
    EXPECT_TRUE(log.contains("loading DB path [" + packFolder + kDatabase + "]"));
    // A negative index means no such line was logged.
    EXPECT_LT(log.indexOfPrefix("PureSQLite::open() -> copying database file"), 0) << "no copy of a pack database";
    EXPECT_EQ(products.size(), 2u);
}

} // namespace
