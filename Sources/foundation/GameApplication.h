// The program's application object: the door between the engine and the game.
// Created once by the native entry and kept by the engine until the process ends.
// The engine calls its hooks on the engine thread: launch, every frame, background,
// foreground and memory warning.
#pragma once

#include "engine/Application.h"
#include "engine/Types.h"

#include <string>

class GameApplication : public engine::Application {
public:
    static GameApplication* _instance;

    // The six data folders, in the order they are put in front of the search paths:
    // the last one ends up first.
    static const char* const kDataFolders[6];
    static constexpr float kFrameInterval = 1.0f / 30.0f;
    // Delay before the audio interruption flag is cleared after coming back.
    static constexpr float kAudioInterruptResetDelay = 0.5f;
    static constexpr const char* kAudioInterruptJobKey = "audio.setInterrupted";
    static constexpr const char* kRendererRecreatedEvent = "event_renderer_recreated";

    GameApplication();
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidReceiveMemoryWarning() override;

    void setScreenResolution(const engine::Size& size);
    static float getResolutionScale(const engine::Size& size);
    static void setSearchPath(const std::string& folder);

    void update(float dt);

    // Design points per screen pixel.
    float _inverseScale = 1.0f;
    // Screen size in pixels, zero until the resolution is set.
    engine::Size _screenSize;
};
