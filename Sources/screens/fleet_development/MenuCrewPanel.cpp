/*
 * Shows one team as a row of sailor icons, from its present level through the levels it can still
 * reach, beside the team's name and description. initWith stores the team's state and builds the
 * texts and icons from it; setLevel later throws the icons away and builds them anew. The front
 * icon stands for the present level and carries the live training and experience values, so the
 * other setters write to it. A caller that changes the level must therefore do so before setting
 * times and totals, and call updateProgress last.
 */
#include "screens/fleet_development/MenuCrewPanel.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerGradient.h"
#include "engine/Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSailor.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

const engine::Color4B kTeamTextColour(81, 77, 73, 255);
const engine::Color4B kLevelNameColour(229, 224, 217, 255);
const engine::Color4B kEfficiencyColour(250, 222, 137, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kShadow(0, 0, 0, 255);
const engine::Size kShadowOffset(2.0f, -2.0f);
const engine::Size kMasterStrip(120.0f, 40.0f);
// A team shows its level and every level above it up to master.
constexpr int kLevelsToMaster = 5;
constexpr float kDescriptionHeight = 50.0f;
constexpr float kLevelNameAbove = 35.0f;
constexpr float kInfoBackY = 25.0f;
constexpr float kMasterStripY = 20.0f;
// Negative heights put the efficiency title and its value below the icon's own box.
constexpr float kEfficiencyTitleY = -20.0f;
constexpr float kEfficiencyValueY = -40.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createLabel(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                           bool shadow) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(colour);
    if (shadow) {
        label->enableShadow(kShadow, kShadowOffset);
    }
    return label;
}

} // namespace

MenuCrewPanel* MenuCrewPanel::createWith(int shipID, int shipClass, int team, int level, int battleXP, bool training) {
    auto* panel = new (std::nothrow) MenuCrewPanel();
    if (panel && panel->initWith(shipID, shipClass, team, level, battleXP, training)) {
        // The panel is handed out autoreleased, so the caller has to add it to a parent to keep
        // it. If creation or initialisation fails, the delete below copes with both cases, as
        // deleting null does nothing.
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

MenuCrewPanel::~MenuCrewPanel() = default;

std::string MenuCrewPanel::getDescription() const { return "MenuCrewPanel"; }

bool MenuCrewPanel::initWith(int shipID, int shipClass, int team, int level, int battleXP, bool training) {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("MenuCrewPanel runScene");
    _windowSize = engine::Director::getInstance()->getWinSize();
    // The state is stored before the build steps at the end, which read the team, level,
    // experience and training flag from these members.
    _shipID = shipID;
    _shipClass = shipClass;
    _team = team;
    _level = level;
    _battleXP = battleXP;
    _training = training;

    engine::Sprite* background = engine::Sprite::create(kBackgroundImage);
    if (!background) {
        background = engine::Sprite::create();
    }
    background->setTextureRect(engine::Rect(0.0f, 0.0f, _windowSize.width, background->getContentSize().height));
    background->setAnchorPoint(engine::Vec2());
    addChild(background, 0);
    setContentSize(background->getContentSize());

    createTeamTexts();
    createSailors();
    return true;
}

void MenuCrewPanel::createTeamTexts() {
    const VariantMap info = Zarezaduv::getInstance()->getSailorTypeResourceInfo(_team);
    engine::Label* name =
        createLabel(localized(Helper::getMapString(info, "Name")), "Roboto-Bold", 35.0f, kTeamTextColour, false);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(engine::Vec2(GameLogic::getScreenWorkArea().getMinX() + kMargin, kTextY));
    addChild(name, kTextZ, "teamName");

    engine::Label* description = createLabel(localized(Helper::getMapString(info, "Description")), "Roboto-Medium",
                                             20.0f, kTeamTextColour, false);
    // The description starts where the measured name ends, so its place depends on the length of
    // the translated name.
    const float x = name->getPositionX() + name->getContentSize().width + kMargin;
    // The text gets the width left up to the right margin. A very long name could make that
    // negative, hence the floor of zero.
    description->setDimensions(std::max(0.0f, _windowSize.width - x - kMargin), kDescriptionHeight);
    description->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    description->setPosition(engine::Vec2(x, kTextY));
    addChild(description, kTextZ, "teamDesc");
}

void MenuCrewPanel::createSailors() {
    // Level 0 gives five icons, for levels 0 to 4; level 3 gives two. Levels 4 and 5 both give
    // one, because the lower bound keeps the present level on display when nothing is left above
    // it.
    const int count = std::max(1, kLevelsToMaster - _level);
    for (int i = 0; i < count; ++i) {
        ButtonSailor* sailor = createSailor(i);
        if (!sailor) {
            continue;
        }
        // Centres the row on the window: with three icons the offsets from the middle are minus
        // one spacing, zero and plus one spacing. The place follows from i rather than from the
        // number already added, so an icon that could not be made leaves a gap.
        sailor->setPosition(engine::Vec2(_windowSize.width * 0.5f -
                                             static_cast<float>(count - 1) * kIconSpacing * 0.5f +
                                             static_cast<float>(i) * kIconSpacing,
                                         kIconY));
        _sailors.push_back(sailor);
        addChild(sailor);
    }
    // The arrows are placed from the icons' positions, so they are drawn after the row is
    // complete.
    drawLines();
}

ButtonSailor* MenuCrewPanel::createSailor(int index) {
    const int level = _level + index;
    ButtonSailor* sailor = ButtonSailor::create(_shipClass, _team, level, _battleXP, _training);
    if (!sailor) {
        return nullptr;
    }
    // The icons are for display; unlike the slots of the crew screen, they do not take taps.
    sailor->setTouchEnabled(false);
    // Only the first icon, the team's present level, is shown as active; the ones after it are
    // levels still to come.
    sailor->setActive(index == 0);
    const engine::Size size = sailor->getContentSize();
    if (index == 0) {
        if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("ui_sailor_back_big.png")) {
            back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            back->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            sailor->addChild(back, 0, "back");
        }
    }
    engine::Label* name = createLabel(localized(Zarezaduv::getInstance()->getSailorLevelName(level)), "Roboto-Bold",
                                      22.0f, kLevelNameColour, false);
    name->setPosition(engine::Vec2(size.width * 0.5f, size.height + kLevelNameAbove));
    sailor->addChild(name, kTextZ, "name");

    engine::Sprite* infoBack = engine::Sprite::createWithSpriteFrameName("ui_sailor_info_back.png");
    if (!infoBack) {
        infoBack = engine::Sprite::create();
    }
    infoBack->setPosition(engine::Vec2(size.width * 0.5f, kInfoBackY));
    sailor->addChild(infoBack);
    // This tests the team's level and not the icon's, so a team that has yet to become master
    // shows no remaining time on its future master icon.
    if (_level == kMasterLevel) {
        addMasterTime(infoBack, sailor->getPortrait()->getContentSize().width);
    }

    engine::Label* title =
        createLabel(localized("LS_SAILOR_EFFICIENCY"), "Roboto-Bold", 18.0f, kEfficiencyColour, true);
    title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    title->setPosition(engine::Vec2(size.width * 0.5f, kEfficiencyTitleY));
    sailor->addChild(title);
    char percent[16];
    // The efficiency is a fraction turned into a whole percentage with the rest cut off: 0.25
    // shows as 25% and 0.125 as 12%.
    std::snprintf(percent, sizeof percent, "%d%%",
                  static_cast<int>(Zarezaduv::getSailorLevelEfficiency(level) * 100.0f));
    engine::Label* value = createLabel(percent, "Roboto-Bold", 18.0f, kWhite, true);
    value->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    value->setPosition(engine::Vec2(size.width * 0.5f, kEfficiencyValueY));
    sailor->addChild(value, 0, "efficiency");
    return sailor;
}

void MenuCrewPanel::addMasterTime(engine::Node* parent, float x) {
    engine::LayerGradient* strip =
        engine::LayerGradient::create(engine::Color4B(0, 0, 0, 128), engine::Color4B(0, 0, 0, 0));
    strip->setContentSize(kMasterStrip);
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(engine::Vec2());
    // The strip starts at the portrait's width, handed in as x, so the time stands to the right of
    // the portrait.
    strip->setPosition(engine::Vec2(x, kMasterStripY));
    parent->addChild(strip, 0, "masterTime");
    const int timeLeft = GamePlayer::getInstance()->getSailorMasterTimeLeft(_shipID, _team);
    engine::Label* time = createLabel(Helper::SecondsToTimeString(timeLeft), "Roboto-Bold", 18.0f, kWhite, true);
    time->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    time->setPosition(engine::Vec2(kMargin, kMasterStrip.height * 0.5f));
    strip->addChild(time, 0, "time");
}

void MenuCrewPanel::drawLines() {
    // setLevel leads here again through createSailors, so the previous set of arrows is removed
    // before a new one is added under the same name.
    removeChildByName("DrawNode");
    engine::Node* lines = engine::Node::create();
    lines->setPosition(engine::Vec2(0.0f, kLinesY));
    addChild(lines, kLinesZ, "DrawNode");
    // Starting at 1 pairs each icon with the one before it, and a row of one or none gets no
    // arrow. The arrow sits midway: between icons at 400 and 600 it is placed at 500.
    for (size_t i = 1; i < _sailors.size(); ++i) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("ui_sailor_info_next.png");
        if (!arrow) {
            arrow = engine::Sprite::create();
        }
        arrow->setPosition(engine::Vec2((_sailors[i - 1]->getPositionX() + _sailors[i]->getPositionX()) * 0.5f, 0.0f));
        lines->addChild(arrow);
    }
}

void MenuCrewPanel::setLevel(int level) {
    // The crew screen passes the level on each refresh, so without this test the icons would be
    // rebuilt every second.
    if (level == _level) {
        return;
    }
    // The icons leave the scene before the vector is cleared, as it holds the pointers needed to
    // remove them. The new front icon does not inherit the old one's training time, time left or
    // total experience; the caller has to set them again.
    for (ButtonSailor* sailor : _sailors) {
        sailor->removeFromParent();
    }
    _sailors.clear();
    _level = level;
    createSailors();
}

void MenuCrewPanel::setBattleXP(int battleXP) {
    if (battleXP == _battleXP) {
        return;
    }
    // Kept in the member as well as in the icon, because a later rebuild passes the member to the
    // new icons. The training flag is handled the same way.
    _battleXP = battleXP;
    if (!_sailors.empty()) {
        _sailors.front()->xpCollected = battleXP;
    }
}

void MenuCrewPanel::setTraining(bool training) {
    if (training == _training) {
        return;
    }
    _training = training;
    if (!_sailors.empty()) {
        _sailors.front()->setTraining(training);
    }
}

void MenuCrewPanel::setTrainingTime(int seconds) {
    // The time is stored in the front icon and nowhere else, so with no icons the value is dropped
    // and the getter returns 0. The time left and the total experience follow the same rule.
    if (!_sailors.empty()) {
        _sailors.front()->trainingTime = seconds;
    }
}

int MenuCrewPanel::getTrainingTime() const { return _sailors.empty() ? 0 : _sailors.front()->trainingTime; }

void MenuCrewPanel::setTimeLeft(float seconds) {
    if (!_sailors.empty()) {
        _sailors.front()->trainingTimeLeft = seconds;
    }
}

float MenuCrewPanel::getTimeLeft() const { return _sailors.empty() ? 0.0f : _sailors.front()->trainingTimeLeft; }

void MenuCrewPanel::setXPTotal(int xp) {
    if (!_sailors.empty()) {
        _sailors.front()->xpRequired = xp;
    }
}

int MenuCrewPanel::getXPTotal() const { return _sailors.empty() ? 0 : _sailors.front()->xpRequired; }

void MenuCrewPanel::updateProgress() {
    if (!_sailors.empty()) {
        // MenuCrew calls this after the setters, so that the front icon works from the complete
        // new set of values.
        _sailors.front()->updateProgress(0.0f);
    }
}
