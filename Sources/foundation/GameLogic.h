// The application controller. For now the life-cycle hooks the application object
// calls and the top of the screen-layer stack that the options reach.
// One instance, created on first use; engine thread.
#pragma once

#include <vector>

class MenuSceneLayer;

class GameLogic {
public:
    static GameLogic* getInstance();

    void appDidEnterBackground();
    void appWillEnterForeground();

    // The top full screen, or null when the stack is empty.
    MenuSceneLayer* getTopSceneLayer() const;

    // Screen layers, bottom first.
    std::vector<MenuSceneLayer*> _sceneLayers;
    // Set by platform screens (purchase, sign-in, native dialog) so the session survives them.
    bool _keepSessionOnResume = false;
    bool _inForeground = true;

private:
    GameLogic() = default;

    static GameLogic* _instance;
};
