#include "engine/HttpDownloader.h"

#include "HttpTestServer.h"
#include "TempDir.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::DownloadTask;
using engine::HttpDownloader;

struct Recorded {
    std::vector<std::string> successes;
    std::vector<std::string> data;
    struct Error {
        std::string identifier;
        int code;
        int internal;
    };
    std::vector<Error> errors;
    std::vector<std::pair<int64_t, int64_t>> progress;
    size_t outcomes() const { return successes.size() + data.size() + errors.size(); }
};

class HttpDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        downloader = std::make_unique<HttpDownloader>();
        downloader->onFileTaskSuccess = [this](const DownloadTask& task) { seen.successes.push_back(task.identifier); };
        downloader->onDataTaskSuccess = [this](const DownloadTask&, std::vector<unsigned char>& bytes) {
            seen.data.emplace_back(bytes.begin(), bytes.end());
        };
        downloader->onTaskError = [this](const DownloadTask& task, int code, int internal, const std::string&) {
            seen.errors.push_back({task.identifier, code, internal});
        };
        downloader->onTaskProgress = [this](const DownloadTask&, int64_t, int64_t received, int64_t expected) {
            seen.progress.emplace_back(received, expected);
        };
    }
    void TearDown() override {
        downloader.reset();
        engine::Director::destroyInstance();
    }

    // Runs frames until `count` tasks have ended (bounded: 10 s).
    void runUntilOutcomes(size_t count) {
        for (int frame = 0; frame < 2000 && seen.outcomes() < count; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Director::getInstance()->mainLoop(0.005f);
        }
        ASSERT_EQ(seen.outcomes(), count);
    }

    HttpTestServer server;
    TempDir dir;
    std::unique_ptr<HttpDownloader> downloader;
    Recorded seen;
};

TEST_F(HttpDownloaderTest, FileTaskWritesTheBodyThroughATemporaryFile) {
    const std::string body(100000, 'x');
    server.put("/pack.zip", body);
    downloader->createDownloadFileTask(server.baseURL() + "pack.zip", dir.file("pack.bin"), "download");
    runUntilOutcomes(1);

    EXPECT_EQ(seen.successes, std::vector<std::string>{"download"});
    EXPECT_EQ(dir.read("pack.bin"), body);
    EXPECT_FALSE(dir.exists("pack.bin.tmp"));
    ASSERT_FALSE(seen.progress.empty());
    EXPECT_EQ(seen.progress.back(), std::make_pair(int64_t(100000), int64_t(100000)));
}

TEST_F(HttpDownloaderTest, DataTaskHandsTheBodyOver) {
    server.put("/note", "KVBuildNumber=3");
    downloader->createDownloadDataTask(server.baseURL() + "note", "data");
    runUntilOutcomes(1);
    EXPECT_EQ(seen.data, std::vector<std::string>{"KVBuildNumber=3"});
}

TEST_F(HttpDownloaderTest, FailuresReportTheirKindAndLeaveTheTargetAlone) {
    struct Case {
        const char* what;
        std::string url;
        int code;
        int internal; // -1: any non-zero value
    };
    HttpTestServer::Route cut;
    cut.body = "half";
    cut.contentLength = 1000;
    server.put("/cut", cut);
    server.put("/gone", "", 410);
    const Case cases[] = {
        {"missing path", server.baseURL() + "nothing", HttpDownloader::kErrorHttpStatus, 404},
        {"other status", server.baseURL() + "gone", HttpDownloader::kErrorHttpStatus, 410},
        {"body cut short", server.baseURL() + "cut", HttpDownloader::kErrorNetwork, -1},
        {"not a web URL", "file:///etc/hostname", HttpDownloader::kErrorNetwork, -1},
    };
    dir.write("target", "old");
    for (const Case& c : cases) {
        seen = Recorded();
        downloader->createDownloadFileTask(c.url, dir.file("target"), c.what);
        runUntilOutcomes(1);
        ASSERT_EQ(seen.errors.size(), 1u) << c.what;
        EXPECT_EQ(seen.errors[0].identifier, c.what);
        EXPECT_EQ(seen.errors[0].code, c.code) << c.what;
        if (c.internal >= 0) {
            EXPECT_EQ(seen.errors[0].internal, c.internal) << c.what;
        } else {
            EXPECT_NE(seen.errors[0].internal, 0) << c.what;
        }
        EXPECT_EQ(dir.read("target"), "old") << c.what;
    }
}

TEST_F(HttpDownloaderTest, AnUnwritableTargetIsAFileError) {
    server.put("/a", "abc");
    downloader->createDownloadFileTask(server.baseURL() + "a", dir.file("no-such-folder/a"), "a");
    runUntilOutcomes(1);
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_EQ(seen.errors[0].code, HttpDownloader::kErrorFileIO);
    EXPECT_NE(seen.errors[0].internal, 0);
}

TEST_F(HttpDownloaderTest, TasksRunInOrderAndNothingIsDeliveredAfterDestruction) {
    server.put("/1", "one");
    server.put("/2", "two");
    downloader->createDownloadFileTask(server.baseURL() + "1", dir.file("1"), "first");
    downloader->createDownloadFileTask(server.baseURL() + "2", dir.file("2"), "second");
    runUntilOutcomes(2);
    EXPECT_EQ(seen.successes, (std::vector<std::string>{"first", "second"}));

    seen = Recorded();
    downloader->createDownloadFileTask(server.baseURL() + "1", dir.file("3"), "late");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    downloader.reset(); // the finished task's callback is still queued
    engine::Director::getInstance()->mainLoop(0.01f);
    EXPECT_EQ(seen.outcomes(), 0u);
}

} // namespace
