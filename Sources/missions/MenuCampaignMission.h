// The mission map of one campaign chapter of a nation (screen type 13): each mission
// is a button on the editor's picture with its number and the stars won (0 to 3).
// Missions unlock along a tree: a mission is playable only when every mission up its
// chain of parents has been won. A bar at the bottom shows the nation's admiral and
// the chapter's story; the chapter's briefing opens over the map on every visit until
// a mission is won, its debriefing on every visit once all are. A tap on a mission
// opens its details panel. The chapter map, the mode screen and the result screen
// of a campaign battle open it; it is built once per creation, so a new one shows
// current stars and locks. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "foundation/Variant.h"
#include "missions/MenuCampaignMap.h"

#include <vector>

namespace engine {
class Sprite;
}

class MenuCampaignMission : public MenuCampaignMap {
public:
    static constexpr Type kType = 13;
    static constexpr const char* kButtonName = "ButtonMission";
    static constexpr const char* kButtonOnImage = "menu_campaign_mission_button_on.png";
    static constexpr const char* kButtonOffImage = "menu_campaign_mission_button_off.png";
    static constexpr const char* kBriefingName = "briefing";
    static constexpr const char* kDebriefingName = "debriefing";
    static constexpr const char* kStarsName = "stars";
    // Dialogs and the details panel open above the map and the bars.
    static constexpr int kDialogZ = 15;
    static constexpr int kMaxStars = 3;

    // Autoreleased, or null.
    static MenuCampaignMission* create(int nation, int chapter);
    ~MenuCampaignMission() override;
    std::string getDescription() const override;

    void update(float dt) override;
    void onCurrent() override;
    void createMissionButton(engine::Node* node) override;
    void touchMissionButton(engine::Ref* sender) override;

    // The "Parent" of the mission's row; 0 without parent or row.
    int getParentMission(int mission) const;
    // The stars picture of 0 to 3 stars; any other count shows none.
    static engine::Sprite* createMissionButtonStars(int stars);
    void showMissionButtons(bool show);

    int getNation() const { return _nation; }
    int getChapter() const { return _chapter; }
    const std::vector<engine::ui::Button*>& getMissionButtons() const { return _missionButtons; }
    bool isShowBriefing() const { return _showBriefing; }
    bool isShowDebriefing() const { return _showDebriefing; }
    bool isTutorialCheckDone() const { return _tutorialCheckDone; }
    // The bottom bar: the story band and the button over it.
    engine::Node* getBriefingLine() const { return _briefingLine; }
    engine::ui::Button* getBriefingLineButton() const { return _briefingLineButton; }

protected:
    MenuCampaignMission(int nation, int chapter);
    bool init() override;
    void runScene();
    void createBriefingLine();
    // The debriefing once the chapter is finished, else the briefing.
    void showChapterDialog(bool debriefing);
    void checkForTutorial();

private:
    friend class MenuSceneLayer;
    // True when a mission up the chain of parents has no stars. The chain is at most
    // as long as the chapter has missions: a longer one loops, and counts as locked.
    bool isLockedByParents(int mission) const;

    int _nation;
    int _chapter;
    std::vector<VariantMap> _missions;
    std::vector<engine::ui::Button*> _missionButtons;
    bool _tutorialCheckDone = false;
    bool _showBriefing = false;
    bool _showDebriefing = false;
    engine::Node* _briefingLine = nullptr;
    engine::ui::Button* _briefingLineButton = nullptr;
};
