// The dialog that ends a campaign chapter: as its briefing, under "LS_CHAPTER_DEBRIEFING"
// with the debriefing text and the chapter's gold reward. Every time it is built it
// claims that reward from the server ("campaignChapterCompleted"); the server pays a
// chapter once. The chapter's mission map opens it once every mission is won.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "missions/MenuCampaignChapterBriefing.h"

class MenuCampaignChapterDebriefing : public MenuCampaignChapterBriefing {
public:
    static constexpr const char* kGoldImage = "menu_mark_gold.png";

    // Autoreleased, or null.
    static MenuCampaignChapterDebriefing* create(int nation, int chapter);
    ~MenuCampaignChapterDebriefing() override;
    std::string getDescription() const override;

protected:
    MenuCampaignChapterDebriefing(int nation, int chapter);
    using MenuSimple::init;
    bool init() override;

private:
    // "LS_REWARD" above the gold mark and the chapter's gold.
    engine::Node* createReward() const;
};
