/*
 * Reuses the briefing's layout with the debriefing's texts and passes a reward block in as the
 * extra node. Once the dialog has been built, init reports the chapter as completed, which makes
 * building this dialog more than a display matter: creating one just to look at it also sends the
 * claim.
 */
#include "missions/MenuCampaignChapterDebriefing.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

constexpr float kRewardSpacing = 20.0f;
constexpr float kGoldSpacing = 10.0f;
constexpr float kRewardFontSize = 34.0f;

} // namespace

MenuCampaignChapterDebriefing* MenuCampaignChapterDebriefing::create(int nation, int chapter) {
    auto* dialog = new (std::nothrow) MenuCampaignChapterDebriefing(nation, chapter);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

// The base constructor and destructor log as well, so one debriefing leaves both a briefing and a
// debriefing line in the log at each end of its life.
MenuCampaignChapterDebriefing::MenuCampaignChapterDebriefing(int nation, int chapter)
    : MenuCampaignChapterBriefing(nation, chapter) {
    KVLog("MenuCampaignChapterDebriefing create (%p)", static_cast<void*>(this));
}

MenuCampaignChapterDebriefing::~MenuCampaignChapterDebriefing() {
    KVLog("MenuCampaignChapterDebriefing destroy (%p)", static_cast<void*>(this));
}

std::string MenuCampaignChapterDebriefing::getDescription() const { return "MenuCampaignChapterDebriefing"; }

// The claim goes out on every showing; paying once is the server's part.
bool MenuCampaignChapterDebriefing::init() {
    // createReward runs before initStory, and so before the panel is set up. It may therefore use
    // only what the constructor has set, _nation and _chapter, and must not touch _story.
    if (!initStory("LS_CHAPTER_DEBRIEFING", "Debrief", createReward())) {
        return false;
    }
    // Reached only when the dialog was built, so a failed init claims nothing. The call passes the
    // chapter alone; the amount on show comes from the local row and is not sent along.
    GamePlayer::getInstance()->campaignChapterCompleted(_chapter);
    return true;
}

engine::Node* MenuCampaignChapterDebriefing::createReward() const {
    const VariantMap row = Zarezaduv::getInstance()->getCampaignChapterData(_nation, _chapter);
    MenuLayoutBoxVerticalReverse* reward = MenuLayoutBoxVerticalReverse::create(kRewardSpacing);
    reward->addChild(createBlackLabel(LocalizationSystem::getInstance()->getLocalizedString("LS_REWARD"), "Roboto-Bold",
                                      kRewardFontSize));
    // The mark and the amount share a row of their own, so the reward column has two entries: the
    // title, then this row. If the mark's frame is missing the amount still stands alone.
    MenuLayoutBoxHorizontal* gold = MenuLayoutBoxHorizontal::create(kGoldSpacing);
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kGoldImage)) {
        gold->addChild(mark);
    }
    gold->addChild(
        createBlackLabel(std::to_string(Helper::getMapInt(row, "RewardGold")), "Roboto-Bold", kRewardFontSize));
    reward->addChild(gold);
    return reward;
}
