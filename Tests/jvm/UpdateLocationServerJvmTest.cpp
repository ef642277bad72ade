// The desktop's update location (gameserver.UpdateLocationServer) as the engine's HTTP
// client sees it: the files of its folder, and nothing outside it.
#include "JvmEnvironment.h"
#include "ServedUpdateLocation.h"
#include "engine/BackgroundWork.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UpdateLocationServerTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
    }

    // The status and body of one GET.
    static std::pair<long, std::string> get(const std::string& url) {
        std::pair<long, std::string> answer{0, "<none>"};
        engine::HttpClient::getInstance()->get(url, [&answer](const engine::HttpResponse* response) {
            if (response) {
                answer.first = response->statusCode;
                answer.second.assign(reinterpret_cast<const char*>(response->body.getBytes()),
                                     static_cast<size_t>(response->body.getSize()));
            }
        });
        engine::BackgroundWork::waitUntilIdle(10.0);
        engine::Director::getInstance()->mainLoop(0.0f);
        return answer;
    }

    ServedUpdateLocation updates;
};

TEST_F(UpdateLocationServerTest, ServesItsFilesAndNothingOutsideItsFolder) {
    ASSERT_TRUE(updates.serving());
    EXPECT_EQ(get(updates.url() + "/status.txt"), (std::pair<long, std::string>{200, "KVServerStatus=1\n"}));
    EXPECT_EQ(get(updates.url() + "/kvr_dbase.version"), (std::pair<long, std::string>{200, "KVBuildNumber=1\n"}));
    const char* refused[] = {
        "/missing.txt",
        // A folder is no file.
        "/",
        // Encoded dots pass the client's own clean-up and reach the server as "..".
        "/%2e%2e/%2e%2e/etc/hostname",
        "/..%2f..%2fetc%2fhostname",
    };
    for (const char* path : refused) {
        EXPECT_EQ(get(updates.url() + path).first, 404) << path;
    }
}

} // namespace
