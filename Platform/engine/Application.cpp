/*
 * Registers the Application constructed last as the global instance and runs its start hooks in
 * order.
 */
#include "engine/Application.h"

namespace engine {

namespace {

Application* g_application = nullptr;

} // namespace

Application* Application::getInstance() { return g_application; }

Application::Application() { g_application = this; }

Application::~Application() {
    // Destroying an older object leaves a newer one registered.
    if (g_application == this) {
        g_application = nullptr;
    }
}

int Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching() ? 0 : 1;
}

} // namespace engine
