// The engine's view of the game: the hooks the platform calls through the life of
// the process (launch, background, foreground, memory warning) and the few device
// services a game asks for. The game derives one object from it; its constructor
// makes it the instance getInstance() returns. Engine thread only.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    static Application* getInstance();

    Application();
    virtual ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called before the view is created, to set GLView::setGLContextAttrs.
    virtual void initGLContextAttrs() {}
    // False aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationDidReceiveMemoryWarning() {}

    // Starts the application: the context hook, then the launch. 0 on success, 1
    // when the launch failed.
    int run();

    // Two-letter code of the device language. The host or a test sets it.
    std::string getCurrentLanguageCode() const { return _languageCode; }
    void setCurrentLanguageCode(const std::string& code) { _languageCode = code; }

    // Headless there is no browser: the URL is kept for the host and tests to read.
    void openURL(const std::string& url) { _lastOpenedURL = url; }
    const std::string& getLastOpenedURL() const { return _lastOpenedURL; }

    // Whether the device screen may dim and sleep while the game runs. Headless there
    // is no screen: the wish is kept for the host and tests to read.
    void setKeepScreenOn(bool on) { _keepScreenOn = on; }
    bool isKeepScreenOn() const { return _keepScreenOn; }

private:
    std::string _languageCode = "en";
    std::string _lastOpenedURL;
    bool _keepScreenOn = false;
};

} // namespace engine
