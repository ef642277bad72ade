// The campaign's chapter map of one nation (screen type 12): every chapter is a button
// on the editor's picture, open up to the chapter after the last one finished, with
// its number and the stars won in its missions; the chapter to play next carries a
// looping effect. A tap opens the chapter's mission map. The mode screen opens it,
// and the screen factory builds it for the account's nation when the saved screen is
// restored. Built once per creation; becoming current again re-runs only the
// tutorial check. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "missions/MenuCampaignMap.h"

#include <vector>

class MenuCampaignChapter : public MenuCampaignMap {
public:
    static constexpr Type kType = 12;
    static constexpr const char* kButtonName = "ButtonChapter";
    static constexpr const char* kButtonOnImage = "menu_campaign_chapter_button_on.png";
    static constexpr const char* kButtonOffImage = "menu_campaign_chapter_button_off.png";
    static constexpr const char* kNextChapterEffect = "QVHarbour/Chapter_Button_effect_last_visit.csb";
    static constexpr const char* kNextChapterEffectName = "nextChapterEffect";
    static constexpr const char* kStarsName = "stars";
    static constexpr const char* kGoldStarImage = "menu_star_gold.png";
    static constexpr const char* kGreyStarImage = "menu_star_grey.png";
    // A mission gives at most this many stars.
    static constexpr int kStarsPerMission = 3;

    // Autoreleased, or null.
    static MenuCampaignChapter* create(int nation);
    ~MenuCampaignChapter() override;
    std::string getDescription() const override;

    void onCurrent() override;
    void createMissionButton(engine::Node* node) override;
    void touchMissionButton(engine::Ref* sender) override;

    int getNation() const { return _nation; }
    // In the order they were made from the picture.
    const std::vector<engine::ui::Button*>& getChapterButtons() const { return _chapterButtons; }

protected:
    explicit MenuCampaignChapter(int nation);
    bool init() override;
    void runScene();
    void checkForTutorial();

private:
    friend class MenuSceneLayer;
    // The stars won in the chapter's missions against the most there are, with a gold
    // star on an open chapter and a grey one on a locked one.
    static engine::Node* createStars(int stars, int missions, bool open);

    int _nation;
    std::vector<engine::ui::Button*> _chapterButtons;
};
