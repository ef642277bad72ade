// The replay store: downloads from the publisher's replay location, their
// replacement and cancellation, the size counter kept in the options, and file
// names from the server that would leave the replay folder.
#include "battle/scene/ReplayCache.h"

#include "HttpTestServer.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives the replay cache against a local HTTP server and temporary folders, and reads the results
// back from disk, the options and the recorded callbacks. The fixture rebuilds the singletons
// around each test and points the publisher at the server through a written manifest. A test
// starts a download, runs director frames until its callback has stored an Answer, then compares
// the stored success and info. Callbacks come from the frames except for cancellations, which call
// back at once. Saving, clearing and name checks need no frames and are tested directly.
struct Answer {
    bool success = false;
    VariantMap info;
};

class ReplayCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The singletons live as long as the process, so what an earlier test left in them is
        // dropped before the new paths are set.
        PackageLines::expectNoPackage();
        GameServer::end();
        ReplayCache::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        useReplayLocation(server.baseURL() + "replays");
    }
    void TearDown() override {
        // This runs before the fixture's members are destroyed, so the singletons are gone before
        // the server and the temporary folders they were pointed at.
        ReplayCache::destroyInstance();
        GameServer::end();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Director::destroyInstance();
    }

    // A manifest whose only publisher keeps its replays at `url`.
    void useReplayLocation(const std::string& url) {
        // The file, the search path and the publisher option are all in place before
        // initPublisher(), which has to find the location through them. A test may call this again
        // to replace the location that SetUp() gave.
        manifest.write("game_manifest.plist",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>QUORVANTIS</key><dict><key>replayURL</key><string>" +
                           url + "</string></dict></dict></plist>\n");
        engine::FileUtils::getInstance()->setSearchPaths({manifest.path()});
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, std::string("QUORVANTIS"));
        GameServer::initPublisher();
    }

    static ReplayCache* cache() { return ReplayCache::getInstance(); }

    // The callback holds a reference, so `answers` must live until the last frame that could still
    // deliver to it. Keeping every call in a list lets a test show that there was exactly one.
    ReplayCache::Callback recordInto(std::vector<Answer>& answers) {
        return [&answers](bool success, const VariantMap& info) { answers.push_back({success, info}); };
    }

    // Runs frames (bounded: 10 s) until `done`, then a few more so that anything
    // delivered late would show.
    template <typename Done> static void runUntil(Done done) {
        // The bound of 2000 frames at 5 ms turns a download that never answers into a failed size
        // check in the test instead of a hang.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Director::getInstance()->mainLoop(0.005f);
        }
        for (int frame = 0; frame < 5; ++frame) {
            engine::Director::getInstance()->mainLoop(0.005f);
        }
    }

    // A fifth of a second of frames: time for anything under way to arrive.
    static void settle() {
        for (int frame = 0; frame < 40; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Director::getInstance()->mainLoop(0.005f);
        }
    }

    // The content does not matter, only the length, which is what the size counter adds up.
    static engine::Data bytes(size_t count) {
        engine::Data data;
        const std::string text(count, 'r');
        data.copy(reinterpret_cast<const unsigned char*>(text.data()), static_cast<ssize_t>(text.size()));
        return data;
    }

    // Reads the counter from the options and not from the cache, so the tests see the value that
    // is kept there.
    static int cacheSize() { return Options::GetInstance()->GetOption(Options::STORE_REPLAY_CACHE_SIZE).asInt(); }
    std::string replayFile(const std::string& name) const { return writable.path() + "replay/" + name; }

    HttpTestServer server;
    TempDir writable;
    TempDir manifest;
    LogCapture log;
};

TEST_F(ReplayCacheTest, ADownloadedReplayIsKeptUnchangedAndCounted) {
    server.put("/replays/league_7.rpl", "compressed replay");
    std::vector<Answer> answers;
    cache()->download("league_7.rpl", recordInto(answers));
    // Nothing may arrive from inside download(): the answer needs director frames, and none has
    // run yet.
    EXPECT_TRUE(answers.empty());
    runUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(answers[0].info, (VariantMap{{"fileName", "league_7.rpl"}}));
    EXPECT_TRUE(cache()->has("league_7.rpl"));
    const engine::Data loaded = cache()->load("league_7.rpl");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loaded.getBytes()), static_cast<size_t>(loaded.getSize())),
              "compressed replay");
    // "compressed replay" has 17 characters, and the counter started at 0 with the fresh options.
    EXPECT_EQ(cacheSize(), 17);
    EXPECT_EQ(cache()->getPendingCount(), 0u);
    EXPECT_TRUE(log.contains("ReplayCache::onDataTaskSuccess() [league_7.rpl]"));
}

TEST_F(ReplayCacheTest, ASecondDownloadOfANameCancelsTheFirstAndAnEmptyBodySavesNothing) {
    server.put("/replays/empty.rpl", "");
    std::vector<Answer> first;
    std::vector<Answer> second;
    cache()->download("empty.rpl", recordInto(first));
    cache()->download("empty.rpl", recordInto(second));
    // No frame has run yet, so the cancellation was delivered from inside the second download()
    // call.
    ASSERT_EQ(first.size(), 1u) << "before the second starts";
    EXPECT_FALSE(first[0].success);
    EXPECT_EQ(first[0].info, (VariantMap{{"fileName", "empty.rpl"}, {"cancel", true}}));
    runUntil([&] { return !second.empty(); });
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].success) << "zero bytes still succeed";
    EXPECT_EQ(first.size(), 1u) << "the replaced download never calls again";
    // An empty body counts as a success but leaves no file, so a caller can't take success alone
    // as proof that has() is true.
    EXPECT_FALSE(cache()->has("empty.rpl"));
    EXPECT_EQ(cacheSize(), 0);
}

TEST_F(ReplayCacheTest, AFailedDownloadReportsTheDownloadersError) {
    LogCapture::expect(std::regex(R"(ReplayCache::onTaskError\(\) \[gone\.rpl\] -> code\[3\] codeInternal\[404\] .*)"));
    std::vector<Answer> answers;
    cache()->download("gone.rpl", recordInto(answers));
    runUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    // Two codes are reported: 3 is the downloader's own, and 404 is the HTTP status for a path the
    // server was never given.
    EXPECT_EQ(answers[0].info.at("errorCode").asInt(), 3);
    EXPECT_EQ(answers[0].info.at("errorCodeInternal").asInt(), 404);
    EXPECT_EQ(answers[0].info.at("fileName").asString(), "gone.rpl");
    EXPECT_EQ(answers[0].info.count("errorStr"), 1u);
    EXPECT_FALSE(cache()->has("gone.rpl"));
}

TEST_F(ReplayCacheTest, ADownloadIsUnderWayFromItsStartUntilItsCallback) {
    LogCapture::expect(std::regex(R"(ReplayCache::onTaskError\(\) \[gone\.rpl\] -> .*)"));
    server.put("/replays/league_8.rpl", "compressed replay");
    std::vector<Answer> answers;
    std::vector<bool> duringCallback;
    EXPECT_FALSE(cache()->isDownloading("league_8.rpl")) << "not asked";
    for (const char* name : {"league_8.rpl", "gone.rpl"}) {
        // `name` is captured by value because the loop variable is gone when the callback runs,
        // while the two lists outlive runUntil() and can be referenced.
        cache()->download(name, [&, name](bool success, const VariantMap& info) {
            duringCallback.push_back(cache()->isDownloading(name));
            answers.push_back({success, info});
        });
        EXPECT_TRUE(cache()->isDownloading(name));
    }
    EXPECT_FALSE(cache()->isDownloading("other.rpl"));
    runUntil([&] { return answers.size() == 2; });
    ASSERT_EQ(answers.size(), 2u);
    // Both entries are false because a download stops counting as under way before its callback is
    // called, whether it succeeded or failed.
    EXPECT_EQ(duringCallback, (std::vector<bool>{false, false}));
    EXPECT_FALSE(cache()->isDownloading("league_8.rpl"));
    EXPECT_FALSE(cache()->isDownloading("gone.rpl"));
}

TEST_F(ReplayCacheTest, ARefusedNameIsNeverUnderWay) {
    LogCapture::expect("ReplayCache::download() -> refused file name [../x]");
    // The refusal reaches a callback only with a later frame. No frame runs here, so the name is
    // shown not to count as under way even while that answer is outstanding.
    cache()->download("../x", {});
    EXPECT_FALSE(cache()->isDownloading("../x"));
    EXPECT_FALSE(cache()->isDownloading(""));
}

TEST_F(ReplayCacheTest, ClearingTheDownloadsCancelsThemAndReplacesTheDownloader) {
    // A peer that takes the connection and never answers: the transfer stays in flight.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind() picks a free one, and getsockname() reads it back for the URL.
    // Since listen() lets the system complete connections without an accept(), the client connects
    // and then waits for a reply.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    socklen_t length = sizeof(address);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    useReplayLocation("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");

    std::vector<Answer> answers;
    cache()->download("slow.rpl", recordInto(answers));
    // Kept only to compare addresses; it must not be dereferenced after clearDownloads().
    const engine::HttpDownloader* before = cache()->getDownloader();
    // Gives the transfer time to get going, so that the cancellation meets one in flight and not
    // one just asked for.
    settle();
    cache()->clearDownloads();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].info, (VariantMap{{"fileName", "slow.rpl"}, {"cancel", true}}));
    EXPECT_NE(cache()->getDownloader(), before);
    settle();
    EXPECT_EQ(answers.size(), 1u) << "the dropped transfer never answers";
    ::close(silent);
}

TEST_F(ReplayCacheTest, ReplacingACopyCountsOnlyTheDifferenceAndAFailedWriteCountsNothing) {
    cache()->save("a.rpl", bytes(3000));
    EXPECT_EQ(cacheSize(), 3000);
    cache()->save("a.rpl", bytes(5000));
    EXPECT_EQ(cacheSize(), 5000) << "raised by 2000";
    // Sets the counter below the 5000 bytes on disk. Taking those off 100 stops at 0 and the new
    // 10 are added, giving 10; without the floor it would be -4890.
    cache()->setCacheSize(100);
    cache()->save("a.rpl", bytes(10));
    EXPECT_EQ(cacheSize(), 10) << "a copy larger than the counter takes it to 0 first";

    // A directory with the file's name makes the write fail, so the 700 bytes must not be counted.
    std::filesystem::create_directories(replayFile("blocked.rpl"));
    LogCapture::expect("ReplayCache::save() -> cannot write [blocked.rpl]");
    LogCapture::expect(std::regex(".*blocked\\.rpl.*"));
    cache()->save("blocked.rpl", bytes(700));
    EXPECT_EQ(cacheSize(), 10);
    // An empty name is dropped as well, and the counter stays at 10.
    cache()->save("", bytes(5));
    EXPECT_EQ(cacheSize(), 10);
}

TEST_F(ReplayCacheTest, ClearEmptiesTheFolderAndWithoutAFolderLeavesNone) {
    cache()->save("a.rpl", bytes(30));
    cache()->clear();
    EXPECT_EQ(cacheSize(), 0);
    EXPECT_FALSE(cache()->has("a.rpl"));
    EXPECT_TRUE(std::filesystem::is_directory(writable.path() + "replay"));

    std::filesystem::remove_all(writable.path() + "replay");
    // A counter of 44 with no folder behind it shows that clear() resets the number even when
    // there is nothing to delete, and does not create the folder.
    cache()->setCacheSize(44);
    cache()->clear();
    EXPECT_EQ(cacheSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "replay"));
}

TEST_F(ReplayCacheTest, NamesThatWouldLeaveTheFolderAreRefusedByEveryOperation) {
    // Seen from the replay folder, "../options.plist" is this file, so a save that got through
    // would overwrite its content.
    writable.write("options.plist", "kept");
    // The last name has an explicit length of 3 to keep its NUL byte. The log expectations below
    // go through c_str() and so end at "a", while the info map must return all three bytes.
    const std::vector<std::string> names = {"../options.plist", "a/b", "a\\b", "..", ".", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReplayCache::isFileNameAccepted(name));
        EXPECT_FALSE(cache()->has(name));
        EXPECT_EQ(cache()->load(name).getSize(), 0);
        LogCapture::expect("ReplayCache::save() -> refused file name [" + std::string(name.c_str()) + "]");
        cache()->save(name, bytes(4));
        LogCapture::expect("ReplayCache::download() -> refused file name [" + std::string(name.c_str()) + "]");
        std::vector<Answer> answers;
        cache()->download(name, recordInto(answers));
        EXPECT_TRUE(answers.empty()) << "not from inside download()";
        // One frame of zero length is enough to deliver the refusal, as no transfer has to finish.
        engine::Director::getInstance()->mainLoop(0.0f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        EXPECT_EQ(answers[0].info, (VariantMap{{"fileName", name},
                                               {"errorCode", ReplayCache::kErrorBadName},
                                               {"errorCodeInternal", 0},
                                               {"errorStr", "refused file name"}}));
    }
    EXPECT_EQ(writable.read("options.plist").substr(0, 4), "kept");
    EXPECT_EQ(cacheSize(), 0);
    // The names are refused before any request is sent, so the server has seen none.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ReplayCacheTest, AnyOtherNameIsKeptAndFetchedPercentEncoded) {
    const std::string name = "league 7 \xC3\xBC.rpl";
    EXPECT_TRUE(ReplayCache::isFileNameAccepted(name));
    // Dots are refused only when they are the whole name, as in "." and "..".
    EXPECT_TRUE(ReplayCache::isFileNameAccepted("..rpl"));
    // The encoding works byte by byte: the space becomes %20 and the two UTF-8 bytes of the last
    // letter become %C3%BC.
    EXPECT_EQ(ReplayCache::encodeFileName(name), "league%207%20%C3%BC.rpl");
    EXPECT_EQ(ReplayCache::encodeFileName("a-b_c.d~e%"), "a-b_c.d~e%25");
    server.put("/replays/league%207%20%C3%BC.rpl", "xyz");
    std::vector<Answer> answers;
    cache()->download(name, recordInto(answers));
    runUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    // Only the request uses the encoded form; the file is stored and looked up under the plain
    // name.
    EXPECT_TRUE(cache()->has(name));
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/replays/league%207%20%C3%BC.rpl"});
}

TEST_F(ReplayCacheTest, WithoutAReplayLocationNothingStartsAndNothingCallsBack) {
    useReplayLocation("");
    LogCapture::expect("ReplayCache::download() -> replayUrl empty");
    std::vector<Answer> answers;
    cache()->download("a.rpl", recordInto(answers));
    // A fixed wait, because no callback is due. Unlike a refused name, a missing location gives
    // the caller no answer at all, so nobody may wait for one.
    settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(cache()->getPendingCount(), 0u);
}

} // namespace
