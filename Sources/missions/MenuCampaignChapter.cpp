/*
 * Fills the chapter map during init: runScene loads the button atlas, and the base class then
 * walks the picture and calls createMissionButton for each node named kButtonName. The node's tag
 * is the chapter number; it decides whether the button is open, which stars it shows and, copied
 * onto the button, which mission map a tap opens. The finished buttons collect in _chapterButtons,
 * which the tutorial check reads afterwards.
 */
#include "missions/MenuCampaignChapter.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "missions/MenuCampaignMission.h"
#include "player/GamePlayer.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>

namespace {

// The number sits at the button's upper right, the stars below its middle.
constexpr float kNumberShift = 20.0f;
constexpr float kStarsDrop = 30.0f;
constexpr float kStarsSpacing = 2.0f;
constexpr float kStarsFontSize = 22.0f;

} // namespace

MenuCampaignChapter* MenuCampaignChapter::create(int nation) { return createScreen<MenuCampaignChapter>(nation); }

MenuCampaignChapter::MenuCampaignChapter(int nation) : MenuCampaignMap(kType, kButtonName), _nation(nation) {
    KVLog("MenuCampaignChapter create (%p)", static_cast<void*>(this));
}

MenuCampaignChapter::~MenuCampaignChapter() { KVLog("MenuCampaignChapter destroy (%p)", static_cast<void*>(this)); }

std::string MenuCampaignChapter::getDescription() const { return "MenuCampaignChapter"; }

bool MenuCampaignChapter::init() {
    if (!MenuCampaignMap::init()) {
        return false;
    }
    runScene();
    scheduleUpdate();
    return true;
}

void MenuCampaignChapter::onCurrent() {
    MenuCampaignMap::onCurrent();
    checkForTutorial();
}

// The order matters: the atlas must be loaded before the walk makes buttons from its frames, and
// the tutorial check needs both the chapter buttons and the back button, so it comes last.
void MenuCampaignChapter::runScene() {
    KVLog("MenuCampaignChapter runScene (nation:%i)", _nation);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    // One picture serves all chapters of the nation, and its name is kept in the row of chapter 1.
    const VariantMap first = Zarezaduv::getInstance()->getCampaignChapterData(_nation, 1);
    createBackgroundMap(mapPath(Helper::getMapString(first, "GlobalCSB")));
    createTopLineButtons();
    checkForTutorial();
}

void MenuCampaignChapter::createMissionButton(engine::Node* node) {
    GamePlayer* player = GamePlayer::getInstance();
    const int chapter = node->getTag();
    const int done = player->getCampaignChaptersCompleted();
    engine::ui::Button* button = createMapButton(node, kButtonOnImage, kButtonOffImage);
    // With 2 chapters done, chapters 1 to 3 are open and 4 is locked; with none done only chapter
    // 1 is open. Finished chapters stay open to be played again.
    const bool open = chapter <= done + 1;
    button->setEnabled(open);
    const engine::Size size = button->getContentSize();
    if (open) {
        engine::Label* number = createNumberLabel(chapter);
        number->setPosition(size.width * 0.5f + kNumberShift, size.height * 0.5f + kNumberShift);
        button->addChild(number);
    }
    // At most the chapter right after the finished ones matches. Once the last chapter on the
    // picture is done, none does and no effect is shown.
    if (chapter == done + 1) {
        if (engine::Node* effect = Helper::createAndRunEffectCSB(kNextChapterEffect, true, false)) {
            effect->setName(kNextChapterEffectName);
            effect->setPosition(size.width * 0.5f, size.height * 0.5f);
            button->addChild(effect);
        }
    }
    // Mission progress is counted as stars, so missions with 3, 2 and 0 add up to 5. A chapter
    // without stars gets no box at all, rather than one reading 0.
    const int missions = player->getCampaignMissionsCount(chapter);
    int stars = 0;
    for (int mission = 1; mission <= missions; ++mission) {
        stars += player->getCampaignMissionProgress(chapter, mission);
    }
    if (stars > 0) {
        engine::Node* box = createStars(stars, missions, button->isEnabled());
        box->setPosition(size.width * 0.5f, size.height * 0.5f - kStarsDrop);
        button->addChild(box);
    }
    _chapterButtons.push_back(button);
}

// Takes the sum and the mission count: 5 stars in 3 missions read "5/9". The box comes back
// unplaced and without a parent, with its anchor in the middle so that the caller can centre it
// under the button.
engine::Node* MenuCampaignChapter::createStars(int stars, int missions, bool open) {
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kStarsSpacing);
    box->setName(kStarsName);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(open ? kGoldStarImage : kGreyStarImage)) {
        box->addChild(star);
    }
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most, so 32
    // hold any values.
    char text[32];
    std::snprintf(text, sizeof(text), "%i/%i", stars, kStarsPerMission * missions);
    MenuLabelStyle::Style style;
    style.size = kStarsFontSize;
    box->addChild(MenuLabelStyle::createLabel(text, style));
    return box;
}

// The tag was copied from the picture's node by createMapButton, so here it is the chapter number.
// A sender that is not a node is ignored, and when the mission map cannot be made this screen
// simply stays.
void MenuCampaignChapter::touchMissionButton(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    KVLog("touchButton tag:%d", button->getTag());
    if (MenuCampaignMission* missions = MenuCampaignMission::create(_nation, button->getTag())) {
        GameLogic::getInstance()->pushSceneLayer(missions, true, true);
    }
}

void MenuCampaignChapter::checkForTutorial() {
    const int step = GamePlayer::getInstance()->getTutorialStep();
    if (step > kLastTutorialStep) {
        return;
    }
    // During the campaign's steps the hint goes to the first button made, which follows the order
    // of nodes in the picture and not the chapter numbers; without buttons it gets null. During
    // any other tutorial step the player is sent back.
    if (isTutorialStepOfCampaign(step)) {
        tutorialShouldGoTo("LS_TUT_TOUCH_CAMPAIGN", _chapterButtons.empty() ? nullptr : _chapterButtons.front());
    } else {
        tutorialShouldGoTo("LS_TUT_TOUCH", _buttonBack);
    }
}
