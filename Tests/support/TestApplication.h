// An application object for tests that read what the code asked of it: the engine's
// open-URL service keeps the last address. Nothing starts or stops.
#pragma once

#include "engine/Application.h"

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
