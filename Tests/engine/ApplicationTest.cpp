/*
 * Drives Application through a subclass that writes down its launch hooks, and checks their order,
 * the exit code, the current instance, and the language and URL it keeps.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes the two launch hooks by name and answers the second with a result chosen by the test. The
// background and foreground hooks leave no entry.
class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(bool launchResult) : _launchResult(launchResult) {}

    void initGLContextAttrs() override { calls.push_back("initGLContextAttrs"); }
    bool applicationDidFinishLaunching() override {
        calls.push_back("applicationDidFinishLaunching");
        return _launchResult;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::vector<std::string> calls;

private:
    bool _launchResult;
};

TEST(ApplicationTest, RunCallsTheHooksInOrderAndReportsTheLaunch) {
    struct Case {
        bool launchResult;
        int exitCode;
    };
    // A successful launch gives exit code 0 and a refused one gives 1; in both cases each launch
    // hook has run exactly once.
    for (const Case& row : {Case{true, 0}, Case{false, 1}}) {
        RecordingApplication app(row.launchResult);
        EXPECT_EQ(app.run(), row.exitCode) << row.launchResult;
        EXPECT_EQ(app.calls, (std::vector<std::string>{"initGLContextAttrs", "applicationDidFinishLaunching"}));
    }
}

TEST(ApplicationTest, InstanceIsTheLatestLiveApplication) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        // The application registers itself when built and withdraws when the block ends, so the
        // instance is null again afterwards.
        RecordingApplication app(true);
        EXPECT_EQ(engine::Application::getInstance(), &app);
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(ApplicationTest, LanguageAndUrlAreKeptForTheHost) {
    RecordingApplication app(true);
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    app.setCurrentLanguageCode("ru");
    EXPECT_EQ(app.getCurrentLanguageCode(), "ru");
    EXPECT_EQ(app.getLastOpenedURL(), "");
    // The URL is read back from the application, which lets a host pick it up later.
    app.openURL("https://example.com/faq");
    EXPECT_EQ(app.getLastOpenedURL(), "https://example.com/faq");
}

} // namespace
