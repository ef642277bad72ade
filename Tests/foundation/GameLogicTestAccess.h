// The controller's private state as its tests read and set it: the transition and
// swipe bookkeeping, the pending screen, the mode history and the start flags that
// no other class touches. GameLogic names this class its friend.
#pragma once

#include "foundation/GameLogic.h"

class GameLogicTestAccess {
public:
    static bool& loadingScreenShown(GameLogic* logic) { return logic->_loadingScreenShown; }
    static bool& inForeground(GameLogic* logic) { return logic->_inForeground; }
    static bool& newVersionPending(GameLogic* logic) { return logic->_newVersionPending; }
    static float& duelInviteCooldown(GameLogic* logic) { return logic->_duelInviteCooldown; }
    static engine::Scene*& currentScene(GameLogic* logic) { return logic->_currentScene; }
    static engine::Scene*& pendingScene(GameLogic* logic) { return logic->_pendingScene; }
    static bool& inTransition(GameLogic* logic) { return logic->_inTransition; }
    static engine::EventListenerTouchOneByOne*& transitionTouchListener(GameLogic* logic) {
        return logic->_transitionTouchListener;
    }
    static engine::EventListenerTouchOneByOne*& swipeTouchListener(GameLogic* logic) {
        return logic->_swipeTouchListener;
    }
    static bool& swipeActive(GameLogic* logic) { return logic->_swipeActive; }
    static bool& swipePopped(GameLogic* logic) { return logic->_swipePopped; }
    static MenuSceneLayer*& sceneLayerNext(GameLogic* logic) { return logic->_sceneLayerNext; }
    static engine::Sprite*& slideShadow(GameLogic* logic) { return logic->_slideShadow; }
    static std::string& deviceToken(GameLogic* logic) { return logic->_deviceToken; }
    static std::string& historyFilePath(GameLogic* logic) { return logic->_historyFilePath; }
    static VariantMap& history(GameLogic* logic) { return logic->_history; }
    static int32_t& activeHistoryMission(GameLogic* logic) { return logic->_activeHistoryMission; }
    static int32_t& onlineBattleType(GameLogic* logic) { return logic->_onlineBattleType; }

    // The scene on screen, or the one a running fade is about to show.
    static engine::Scene* shownOrPendingScene(GameLogic* logic) {
        return logic->_pendingScene ? logic->_pendingScene : logic->_currentScene;
    }
};
