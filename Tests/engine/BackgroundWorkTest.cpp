/*
 * Checks that BackgroundWork's pending count follows HTTP requests and downloads from start to
 * end. A test starts work against a local server, waits for the count to reach zero, then runs one
 * director frame, because finished work is only posted by then and its callbacks run on the engine
 * thread. Destroying the director or the downloader early must still bring the count back to zero.
 */
#include "engine/BackgroundWork.h"

#include "HttpTestServer.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpDownloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::BackgroundWork;

class BackgroundWorkTest : public ::testing::Test {
protected:
    // The client goes before the director its answers are posted to. The server is a member and so
    // outlives this body, which keeps it available while the client shuts down.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
    }

    HttpTestServer server;
};

TEST_F(BackgroundWorkTest, AnHttpRequestIsPendingUntilItsAnswerIsPostedAndRunsOnTheNextFrame) {
    ASSERT_EQ(BackgroundWork::pending(), 0);
    server.put("/a.txt", "alpha");
    std::string body;
    // The callback writes to a local by reference, which works because the frame that runs it
    // comes before the test returns. The bytes are copied with an explicit size, so they need no
    // terminating zero.
    engine::HttpClient::getInstance()->get(server.baseURL() + "a.txt", [&body](const engine::HttpResponse* response) {
        body.assign(reinterpret_cast<const char*>(response->body.getBytes()),
                    static_cast<size_t>(response->body.getSize()));
    });
    // Ten seconds is an upper limit, not a pause: the wait ends as soon as nothing is pending.
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(10.0));
    EXPECT_EQ(BackgroundWork::pending(), 0);
    EXPECT_TRUE(body.empty()) << "the answer waits for the engine thread";
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_EQ(body, "alpha");
}

TEST_F(BackgroundWorkTest, ARequestWhoseEngineWentAwayEndsWithoutAnAnswer) {
    server.put("/b.txt", "beta");
    bool answered = false;
    engine::HttpClient::getInstance()->get(server.baseURL() + "b.txt",
                                           [&answered](const engine::HttpResponse*) { answered = true; });
    // The scheduler the answer was meant for is deleted while the request is queued or running.
    engine::Director::destroyInstance();
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(10.0));
    EXPECT_EQ(BackgroundWork::pending(), 0);
    // This creates a new director, and running its frame shows that the old answer did not find
    // its way to the new scheduler.
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_FALSE(answered);
}

TEST_F(BackgroundWorkTest, DownloadsCountUntilTheirOutcomeAndADestroyedDownloaderLeavesNothingPending) {
    TempDir storage;
    server.put("/b.bin", "beta");
    int outcomes = 0;
    auto downloader = std::make_unique<engine::HttpDownloader>();
    // Success and error add to the same counter, so the expected 2 is one file that arrives and
    // one path the server was not given.
    downloader->onFileTaskSuccess = [&outcomes](const engine::DownloadTask&) { ++outcomes; };
    downloader->onTaskError = [&outcomes](const engine::DownloadTask&, int, int, const std::string&) { ++outcomes; };
    downloader->createDownloadFileTask(server.baseURL() + "b.bin", storage.file("b.bin"), "b");
    downloader->createDownloadFileTask(server.baseURL() + "missing", storage.file("c.bin"), "c");
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(10.0));
    engine::Director::getInstance()->mainLoop(0.0f);
    EXPECT_EQ(outcomes, 2);

    // Queued tasks that never run still end their count.
    for (int i = 0; i < 5; ++i) {
        downloader->createDownloadFileTask(server.baseURL() + "b.bin", storage.file("d.bin"), "d");
    }
    // The downloader is destroyed straight after five tasks are queued, so some may not have
    // started.
    downloader.reset();
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(10.0));
    EXPECT_EQ(BackgroundWork::pending(), 0);
}

TEST_F(BackgroundWorkTest, AWaitGivesUpAfterItsTime) {
    // An unmatched begin() keeps the count at one, so the wait has to time out. The matching end()
    // also keeps the shared count from holding up later tests.
    BackgroundWork::begin();
    EXPECT_FALSE(BackgroundWork::waitUntilIdle(0.05));
    BackgroundWork::end();
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(0.05));
}

} // namespace
