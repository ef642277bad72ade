// The harbour assault screen's defender column, the ships' skill widgets and their
// per-frame state, the skill arrows and target circles in the battle's 2D world, and
// the editor effects at a stage start and for each skill.
#include "screens/harbour/MenuHarbourBattle.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/EffectReader.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerGradient.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIText.h"
#include "foundation/AudioManager.h"
#include "foundation/ESkillType.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuPlayerIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Alpha 120 of 255 is about 47 % black. kClear is black as well, so a fade between the two changes
// only the opacity and joins the shade without a tint.
const engine::Color4B kShade(0, 0, 0, 120);
const engine::Color4B kClear(0, 0, 0, 0);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
constexpr float kShadeFadeWidth = 40.0f;
constexpr float kBarWidth = 128.0f;
constexpr float kBarHeight = 30.0f;
constexpr float kBarTextInset = 20.0f;
constexpr float kColumnSpacing = 10.0f;
constexpr float kColumnAvatarSize = 64.0f;
constexpr float kEffectAvatarSize = 128.0f;
constexpr float kAttackerSkillSize = 48.0f;
constexpr float kDefenderSkillSize = 32.0f;
constexpr float kAttackerFadeWidth = 30.0f;
constexpr float kDefenderFadeWidth = 24.0f;
constexpr float kSkillLabelGap = 5.0f;
// Placeholder fill of a new widget's bar; the first updateSkillState() replaces it with the real
// charge.
constexpr float kProgressStart = 60.0f;
constexpr float kReadyScale = 1.5f;
constexpr int kSkillOverlayZ = 4;
// The arrows and the circles share the battle's 2D world, so these two values keep the circles
// (100) above the arrows (1).
constexpr int kArrowZ = 1;
constexpr int kTargetMarkZ = 100;
// The marks of a skill stay this long after its begin.
constexpr float kTargetMarksSeconds = 3.0f;
constexpr float kArrowFade = 0.1f;
// With a fade on each side, an arrow is seen for 0.1 + 0.5 + 0.1 = 0.7 s after its own delay.
constexpr float kArrowHold = 0.5f;
constexpr float kRadiansToDegrees = 57.29578f;
// Ships closer than this give no direction for the arrows.
constexpr float kArrowMinDistance = 0.01f;
// The editor lays effects out for a screen this high.
constexpr float kEffectDesignHeight = 1080.0f;
constexpr float kEffectSeconds = 2.0f;
constexpr const char* kEffectFolder = "QVHarbourAssault/";
constexpr const char* kReadyEffect = "QVHarbourAssault/Skill_Cooltime_Ready.csb";
constexpr const char* kGreenMarkEffect = "QVHarbour/Circle_target_green_my_ship.csb";
constexpr const char* kRedMarkEffect = "QVHarbour/Circle_target_red_enemy_ship.csb";
constexpr const char* kArrowFrame = "ui_skill_arrow.png";
constexpr const char* kUnavailableFrame = "skill-icon_not-available.png";

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Marks and arrows keep ship IDs and look the ship up here on each use, so no Ship pointer is held
// after a ship is gone. Callers pass -1 to mean "no ship", which relies on no ship having that ID.
Ship* shipByID(const BattleScene* scene, int id) {
    return scene && scene->shipCache ? scene->shipCache->getShipByID(id) : nullptr;
}

engine::Label* boldLabel(const std::string& text, float size) {
    return engine::Label::createWithSystemFont(text, "Roboto-Bold", size);
}

std::string levelText(int level) { return std::to_string(level) + " " + localized("LS_LEVEL"); }

// A gradient of the height along x, from `left` to `right`.
engine::LayerGradient* horizontalGradient(const engine::Color4B& left, const engine::Color4B& right, float width,
                                          float height) {
    engine::LayerGradient* gradient = engine::LayerGradient::create(left, right, engine::Vec2(1.0f, 0.0f));
    gradient->setContentSize(engine::Size(width, height));
    // While the flag is on, the position means the bottom left corner whatever the anchor; off,
    // the anchors that the callers set take effect.
    gradient->setIgnoreAnchorPointForPosition(false);
    return gradient;
}

engine::LayerColor* shade(float width, float height) {
    engine::LayerColor* layer = engine::LayerColor::create(kShade, width, height);
    layer->setIgnoreAnchorPointForPosition(false);
    // Centred, so that createSkillNode() can leave the shade at (0, 0) and place the fades at half
    // a side to either hand.
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return layer;
}

// Sets the text of the named descendant, a label or an editor text.
void setTextOf(engine::Node* root, const std::string& name, const std::string& text) {
    engine::Node* node = Helper::getChildByNameRecursive(root, name);
    // A name that is not found gives null, both casts then give null, and the call does nothing.
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    } else if (auto* editorText = dynamic_cast<engine::ui::Text*>(node)) {
        editorText->setString(text);
    }
}

// The named picture slot gets `icon` in place of its child "icons".
void replaceIcon(engine::Node* root, const std::string& name, engine::Node* icon) {
    engine::Node* slot = Helper::getChildByNameRecursive(root, name);
    // Without a new icon the slot keeps the picture it has instead of going empty.
    if (!slot || !icon) {
        return;
    }
    // The old picture goes first, so the slot holds one child named "icons" and a later call finds
    // the right one to replace.
    if (engine::Node* old = slot->getChildByName("icons")) {
        old->removeFromParent();
    }
    slot->addChild(icon, 1, "icons");
}

// Where a ship stands in the scene's 2D world.
engine::Vec2 isometricPosition(const BattleScene* scene, const Ship* ship) {
    const engine::Vec2& at = ship->getPosition();
    // Without a camera the world position is returned as it is, with no projection.
    return scene && scene->camera ? scene->camera->worldToIsometry(at) : at;
}

// The circle under the ship `id` (its tag), replacing any other; none for a ship
// that does not exist.
void setTargetMark(BattleScene* scene, engine::Node*& mark, const char* effect, int id) {
    // The same ship keeps its running circle, so repeated calls do not restart the effect. With -1
    // a live mark fails this test, is removed below, and the ship lookup then ends the call: that
    // is how a circle is cleared.
    if (mark && mark->getTag() == id) {
        return;
    }
    if (mark) {
        // `mark` refers to the screen's own member, so setting it to null here also tells
        // updateTargetMarks() that there is nothing left to move.
        mark->removeFromParent();
        mark = nullptr;
    }
    Ship* ship = shipByID(scene, id);
    if (!ship || !scene) {
        return;
    }
    mark = Helper::createAndRunEffectCSB(effect, false, false);
    if (mark) {
        // The tag is the only record of whose circle this is; the test at the top and
        // updateTargetMarks() read it back.
        mark->setTag(id);
        mark->setPosition(isometricPosition(scene, ship));
        scene->addToWorld2d(mark, kTargetMarkZ);
    }
}

// The effect of a skill type (ESkillType) for the side, or null for a type without one.
const char* skillEffectName(int type, bool attacker) {
    struct Names {
        const char* left;
        const char* right;
    };
    // Indexed directly by the skill type, so the rows must stay in the order of ESkillType: type
    // 4, for example, gives "torpedo_ss_skill_left.csb" for an attacker. A new type without a row
    // would hold null names, which createAndRunSkillEffect() skips.
    static const Names kNames[SKILL_TYPE_COUNT] = {
        {"cl_dd_skill_left.csb", "cl_dd_skill_right.csb"},
        {"cl_dd_skill_left.csb", "cl_dd_skill_right.csb"},
        {"torpedo_dd_cl_skill_left.csb", "torpedo_dd_cl_skill_right.csb"},
        {"torpedo_dd_cl_skill_left.csb", "torpedo_dd_cl_skill_right.csb"},
        {"torpedo_ss_skill_left.csb", "torpedo_ss_skill_right.csb"},
        {"aaw_skill_left.csb", "aaw_skill_right.csb"},
        {"aaw_skill_left.csb", "aaw_skill_right.csb"},
        {"aaw_skill_left.csb", "aaw_skill_right.csb"},
        {"huge_gun_skill_left.csb", "huge_gun_skill_right.csb"},
        {"huge_gun_skill_left.csb", "huge_gun_skill_right.csb"},
        {"dive_bomber_skill_left.csb", "dive_bomber_skill_right.csb"},
        {"torpedobomber_skill_left.csb", "torpedobomber_skill_right.csb"},
    };
    // Checked before the lookup, since a type outside the enum would read beyond the table.
    if (type < SKILL_TYPE_0 || type >= SKILL_TYPE_COUNT) {
        return nullptr;
    }
    return attacker ? kNames[type].left : kNames[type].right;
}

} // namespace

// ---- The defender's column.

engine::Node* MenuHarbourBattle::createDefenderInfoLayout() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    column->setHAlign(MenuHAlignment::HRight);
    engine::Label* name = boldLabel(ownerName, 30.0f);
    name->setTextColor(kWhite);
    name->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    name->enableOutline(kBlack, 1);
    column->addChild(name);

    engine::Node* levelBar = createGradientLayer(kBarWidth, kBarHeight);
    engine::Label* level = boldLabel(levelText(ownerLevel), 18.0f);
    level->setTextColor(engine::Color4B(255, 7, 4, 255));
    // Anchored at its right end at x = 128 - 20 = 108, so a longer level text grows to the left
    // and the right edge stays in line with the reward rows.
    level->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    level->setPosition(kBarWidth - kBarTextInset, kBarHeight * 0.5f);
    levelBar->addChild(level);
    column->addChild(levelBar);

    if (MenuMemberIcon* avatar = MenuMemberIcon::create(ownerIcon, ownerPaid, kColumnAvatarSize)) {
        column->addChild(avatar);
    }
    // The bars are added in this order: fuel, steel, XP.
    const std::pair<ResourceType, int> rewards[] = {
        {RESOURCE_FUEL, rewardFuel}, {RESOURCE_STEEL, rewardSteel}, {RESOURCE_XP, rewardXP}};
    for (const auto& reward : rewards) {
        engine::Node* bar = createGradientLayer(kBarWidth, kBarHeight);
        engine::Node* row = createResourceRow(reward.first, reward.second);
        // The row's origin is the right edge of its icon, so the icon ends at x = 108 and the
        // amount, 46 further left, ends at x = 62.
        row->setPosition(kBarWidth - kBarTextInset, kBarHeight * 0.5f);
        bar->addChild(row);
        column->addChild(bar);
    }
    return column;
}

engine::Node* MenuHarbourBattle::createGradientLayer(float width, float height) {
    // The spacing of 0 makes the fade touch the shade; any gap would show as a stripe.
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(0.0f);
    engine::LayerGradient* fade = horizontalGradient(kClear, kShade, kShadeFadeWidth, height);
    fade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->addChild(fade);
    box->addChild(shade(width, height));
    // The box arranges whatever is added to it, so it is wrapped in a plain node. The text and
    // rows that createDefenderInfoLayout() adds then stay at the positions they are given.
    engine::Node* holder = engine::Node::create();
    // Read only after both parts are in the box, because its size comes from them. It includes the
    // fade, so the bar is wider than `width`.
    const engine::Size size = box->getContentSize();
    holder->setContentSize(size);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPosition(size.width * 0.5f, size.height * 0.5f);
    holder->addChild(box);
    return holder;
}

engine::Node* MenuHarbourBattle::createResourceRow(int type, int amount) {
    engine::Node* row = engine::Node::create();
    // A type without an icon still shows its amount, at the same place.
    if (engine::Sprite* icon = ButtonPrice::createIconByType(type)) {
        icon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        icon->setPosition(engine::Vec2());
        row->addChild(icon);
    }
    engine::Label* label = boldLabel(std::to_string(amount), 20.0f);
    label->setTextColor(kWhite);
    label->enableOutline(kBlack, 2);
    label->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // Everything in the row lies to the left of its origin, hence the negative x; the 46 units
    // leave room for the icon.
    label->setPosition(-46.0f, 0.0f);
    row->addChild(label);
    return row;
}

// ---- Skill widgets and their states.

void MenuHarbourBattle::createSkillNode(ShipState& state) {
    // Removing the old widget first lets this be called again for the same ship without leaving a
    // second widget in the box. It also clears the pointers of a ship that has no skill now.
    deleteSkillNode(state);
    if (state.skill.empty()) {
        return;
    }
    const float side = state.attacker ? kAttackerSkillSize : kDefenderSkillSize;
    const engine::Size target(side, side);
    const std::string backFrame = Helper::getMapString(state.skill, "BackIcon");
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(backFrame);
    const float backHeight = back ? back->getContentSize().height : 0.0f;
    // Fits the back picture's height to the widget: a picture 96 high gives 48 / 96 = 0.5 for an
    // attacker and 32 / 96 = 0.33 for a defender. The icon, the unavailable overlay and the ready
    // effect reuse this scale to stay in proportion. A missing picture gives 1.
    state.skillScale = backHeight > 0.0f ? side / backHeight : 1.0f;

    state.skillNode = engine::Node::create();
    state.skillNode->addChild(shade(side, side));
    const float fadeWidth = state.attacker ? kAttackerFadeWidth : kDefenderFadeWidth;
    engine::LayerGradient* leftFade = horizontalGradient(kClear, kShade, fadeWidth, side);
    leftFade->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // The node's origin is the middle of the icon. An attacker's shade spans -24 to 24, so this
    // fade ends at -24 and the right one starts at 24.
    leftFade->setPosition(-0.5f * side, 0.0f);
    state.skillNode->addChild(leftFade);
    engine::LayerGradient* rightFade = horizontalGradient(kShade, kClear, fadeWidth, side);
    rightFade->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    rightFade->setPosition(0.5f * side, 0.0f);
    state.skillNode->addChild(rightFade);

    state.skillButton = ButtonSimple::create();
    state.skillButton->setScale9Enabled(true);
    state.skillButton->setContentSize(target);
    // Children of the button are placed from its bottom left corner, unlike those of the node, so
    // its middle is (24, 24) for an attacker and not (0, 0).
    const engine::Vec2 middle(side * 0.5f, side * 0.5f);
    if (back) {
        back->setScale(state.skillScale);
        back->setPosition(middle);
        state.skillButton->addChild(back);
    }
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(Helper::getMapString(state.skill, "Icon"))) {
        engine::ProgressTimer* bar = engine::ProgressTimer::create(icon);
        bar->setType(engine::ProgressTimer::Type::BAR);
        // A midpoint at x = 0 with a change along x only makes the icon fill from left to right at
        // full height as the skill charges.
        bar->setMidpoint(engine::Vec2(0.0f, 1.0f));
        bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        bar->setPercentage(kProgressStart);
        bar->setScale(state.skillScale);
        bar->setPosition(middle);
        state.skillButton->setProgress(bar);
    }
    state.skillUnavailableIcon = engine::Sprite::createWithSpriteFrameName(kUnavailableFrame);
    if (state.skillUnavailableIcon) {
        state.skillUnavailableIcon->setScale(state.skillScale);
        state.skillUnavailableIcon->setPosition(middle);
        // Hidden until updateSkillState() finds that the ship has no target.
        state.skillUnavailableIcon->setVisible(false);
        state.skillButton->addChild(state.skillUnavailableIcon, kSkillOverlayZ);
    }
    state.skillNode->addChild(state.skillButton, 0, "button");
    state.skillNode->setContentSize(state.skillButton->getContentSize());
    if (state.attacker) {
        state.skillButton->setTag(state.shipID);
    }

    // The cast drops the fraction: 7.9 s reads "7", and the last second reads "0".
    state.skillLabel = boldLabel(std::to_string(static_cast<int>(state.skillCoolTime)), 24.0f);
    const float labelX = kSkillLabelGap + 0.5f * side;
    // The labels stand on opposite sides of the icons: an attacker's starts at x = 5 + 24 = 29 and
    // grows right, a defender's ends at -(5 + 16) = -21 and grows left.
    state.skillLabel->setAnchorPoint(engine::Vec2(state.attacker ? 0.0f : 1.0f, 0.5f));
    state.skillLabel->setPosition(state.attacker ? labelX : -labelX, 0.0f);
    state.skillNode->addChild(state.skillLabel, 0, "label");

    if (MenuLayoutBoxVerticalReverse* box = state.attacker ? attackerSkillBox : defenderSkillBox) {
        box->addChild(state.skillNode);
    }
}

void MenuHarbourBattle::deleteSkillNode(ShipState& state) {
    if (state.skillNode) {
        state.skillNode->removeFromParent();
    }
    // The button, label, overlay and ready effect are all descendants of the node and go with it,
    // so every pointer is cleared together. A state without a widget passes through unchanged. The
    // cool-down values are left alone.
    state.skillNode = nullptr;
    state.skillButton = nullptr;
    state.skillLabel = nullptr;
    state.skillUnavailableIcon = nullptr;
    state.skillReadyEffect = nullptr;
}

void MenuHarbourBattle::updateSkillState(float dt, ShipState& state) {
    if (state.skill.empty()) {
        return;
    }
    if (state.skillCoolTime > 0.0f) {
        // Clamped to exactly 0, which the comparison for `ready` relies on: 0.010 s left and a
        // frame of 0.016 s give 0, not -0.006.
        state.skillCoolTime = std::max(0.0f, state.skillCoolTime - dt);
    }
    // Searched anew on each call, since ships move and sink; a charged skill can therefore stop
    // being ready and become ready again.
    const bool hasTarget = getSkillClosestTargetShip(state) != nullptr;
    const bool ready = state.skillCoolTime == 0.0f && hasTarget;
    showSkillReadyEffect(state, ready);
    if (!state.skillButton) {
        return;
    }
    // The server may send no cool-down at all: the skill then counts as charged.
    const float charged = state.skillCoolDuration > 0.0f
                              ? (state.skillCoolDuration - state.skillCoolTime) / state.skillCoolDuration * 100.0f
                              : 100.0f;
    if (engine::ProgressTimer* bar = state.skillButton->getProgress()) {
        bar->setPercentage(charged);
    }
    // A charged skill without a target stays disabled: the bar is full, the label still shows "0"
    // and the unavailable icon lies over the button. That icon depends on the target alone, so it
    // can also appear during the cool-down.
    state.skillButton->setEnabled(ready);
    state.skillLabel->setString(std::to_string(static_cast<int>(state.skillCoolTime)));
    state.skillLabel->setVisible(!ready);
    if (state.skillUnavailableIcon) {
        state.skillUnavailableIcon->setVisible(!hasTarget);
    }
}

void MenuHarbourBattle::showSkillReadyEffect(ShipState& state, bool ready) {
    // The effect pointer doubles as the state now shown, so the call made on every update acts
    // only when `ready` changes and does not restart the running effect. If the effect could not
    // be created, the pointer stays null and the next ready update tries again.
    if ((state.skillReadyEffect != nullptr) == ready || !state.skillButton) {
        return;
    }
    if (state.skillReadyEffect) {
        state.skillReadyEffect->removeFromParent();
        state.skillReadyEffect = nullptr;
    }
    if (ready) {
        state.skillReadyEffect = Helper::createAndRunEffectCSB(kReadyEffect, true, false);
        if (state.skillReadyEffect) {
            state.skillReadyEffect->setScale(state.skillScale);
            state.skillButton->addChild(state.skillReadyEffect, kSkillOverlayZ);
        }
    }
    // Scales the whole widget with its fades and label, so a ready attacker's icon grows from 48
    // to 72.
    state.skillNode->setScale(ready ? kReadyScale : 1.0f);
}

// ---- Target circles and skill arrows.

void MenuHarbourBattle::updateTargetMarks() {
    // The circles are children of the 2D world, not of their ships, so they follow only through
    // this call. When the ship no longer exists, setting -1 removes its circle.
    if (greenTargetMark) {
        if (Ship* ship = shipByID(battleScene, greenTargetMark->getTag())) {
            greenTargetMark->setPosition(isometricPosition(battleScene, ship));
        } else {
            setTargetGreen(-1);
        }
    }
    if (redTargetMark) {
        if (Ship* ship = shipByID(battleScene, redTargetMark->getTag())) {
            redTargetMark->setPosition(isometricPosition(battleScene, ship));
        } else {
            setTargetRed(-1);
        }
    }
}

void MenuHarbourBattle::setTargetGreen(int id) { setTargetMark(battleScene, greenTargetMark, kGreenMarkEffect, id); }

void MenuHarbourBattle::setTargetRed(int id) { setTargetMark(battleScene, redTargetMark, kRedMarkEffect, id); }

void MenuHarbourBattle::createLineOfArrows(int sourceID, int targetID, float duration) {
    Ship* source = shipByID(battleScene, sourceID);
    Ship* target = shipByID(battleScene, targetID);
    // Leaves before anything is changed, so the circles and the timer of an earlier skill go on as
    // they were.
    if (!source || !target) {
        return;
    }
    // Both colours are cleared, because the new target uses only one and a circle of the other
    // colour would remain from the previous skill.
    setTargetGreen(-1);
    setTargetRed(-1);
    // Team 1 counts as friendly and gets a green circle and green arrows; any other team gets red
    // ones.
    const bool friendly = target->getTeam() == 1;
    if (friendly) {
        setTargetGreen(targetID);
    } else {
        setTargetRed(targetID);
    }
    // Without this an earlier skill's timer would remove the new circles too soon: with skills at
    // 0 s and 2 s the circles would go at 3 s, while now they stay until 5 s.
    stopActionByTag(kTargetMarksActionTag);
    engine::Action* clear =
        engine::Sequence::create({engine::DelayTime::create(kTargetMarksSeconds), engine::CallFunc::create([this] {
                                      setTargetGreen(-1);
                                      setTargetRed(-1);
                                  })});
    clear->setTag(kTargetMarksActionTag);
    // Run on the screen itself, so the timer ends with the screen and does not call back into a
    // destroyed one.
    runAction(clear);

    // Both ends are taken once, so the line stays where it was drawn while the ships sail on; only
    // the circle follows.
    const engine::Vec2 p0 = isometricPosition(battleScene, source);
    const engine::Vec2 p1 = isometricPosition(battleScene, target);
    const float distance = p0.distance(p1);
    // Ships at one point give no direction to draw along.
    if (distance < kArrowMinDistance || !battleScene) {
        return;
    }
    const engine::Vec2 dir = (p1 - p0) / distance;
    engine::Sprite* first = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
    if (!first) {
        return;
    }
    // Arrows move closer together the steeper the line is, down to half a width when vertical. An
    // arrow 40 wide gives a step of 40 for a level line, about 26 at 45 degrees and 20 straight
    // up.
    const float step = first->getContentSize().width * (1.0f - 0.5f * std::fabs(dir.y));
    // Rounded down but at least one: a distance of 210 with a step of 40 gives 5 arrows, at 0, 40,
    // 80, 120 and 160; a distance of 30 still gives one.
    const int count = step > 0.0f ? static_cast<int>(std::max(distance / step, 1.0f)) : 1;
    // atan2 measures counter-clockwise in radians while the node's rotation is clockwise in
    // degrees, hence the minus: a target straight above gives -90.
    const float rotation = -kRadiansToDegrees * std::atan2(dir.y, dir.x);
    for (int i = 0; i < count; ++i) {
        // The sprite created to measure the width serves as the first arrow.
        engine::Sprite* arrow = i == 0 ? first : engine::Sprite::createWithSpriteFrameName(kArrowFrame);
        // Anchored at the tail, so each arrow turns about its point on the line and reaches
        // forward from there.
        arrow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        arrow->setPosition(p0 + dir * (static_cast<float>(i) * step));
        arrow->setRotation(rotation);
        arrow->setColor(friendly ? kGreen : kRed);
        arrow->setOpacity(0);
        // The delays make the line run from the source to the target. With 5 arrows and a duration
        // of 1 s they start at 0, 0.2, 0.4, 0.6 and 0.8 s, and the last is gone at 1.5 s. Each
        // arrow removes itself, so nothing has to keep track of them.
        arrow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(i) * duration / static_cast<float>(count)),
             engine::FadeIn::create(kArrowFade), engine::DelayTime::create(kArrowHold),
             engine::FadeOut::create(kArrowFade), engine::RemoveSelf::create()}));
        battleScene->addToWorld2d(arrow, kArrowZ);
    }
}

// ---- Editor effects.

void MenuHarbourBattle::createAndRunSkillEffect(int type, bool attacker) {
    const char* name = skillEffectName(type, attacker);
    if (!name) {
        return;
    }
    // `attacker` chooses both the file and the screen edge, so a "left" effect also stands at the
    // left. A missing effect has been logged already and is skipped.
    if (engine::Node* effect = createAndRunScaledEffectCSB(std::string(kEffectFolder) + name, attacker, false)) {
        addChild(effect, kEffectZ);
    }
}

engine::Node* MenuHarbourBattle::createAndRunScaledEffectCSB(const std::string& path, bool leftSide, bool centred) {
    engine::Node* node = engine::EffectReader::createNode(path);
    if (!node) {
        KVLog("createAndRunEffectCSB() -> effect [%s] not found", path.c_str());
        return nullptr;
    }
    engine::Node* holder = engine::Node::create();
    Helper::findAndChangeLabelTextToLocalized(node);
    // Only the height counts: a window 720 high scales the effect by 0.67, whatever its width.
    node->setScale(engine::Director::getInstance()->getWinSize().height / kEffectDesignHeight);
    // One point serves as the effect's anchor and as the holder's place in its parent. (0, 0.5)
    // thus puts the effect's left edge on the parent's left edge at half height, and (1, 0.5) does
    // the same on the right.
    const engine::Vec2 anchor = centred ? engine::Vec2(0.5f, 0.5f) : engine::Vec2(leftSide ? 0.0f : 1.0f, 0.5f);
    node->setAnchorPoint(anchor);
    holder->setPositionNormalized(anchor);
    if (engine::ActionTimeline* timeline = engine::EffectReader::createTimeline(path, node)) {
        // Plays once from the first frame, without a loop.
        timeline->gotoFrameAndPlay(0, false);
        timeline->setFrameEventCallFunc(
            [this](engine::EffectFrame* frame) { onSoundCallback(frame, frame->getNode()); });
        node->runAction(timeline);
    }
    // Lets a change of the root's opacity reach all the pictures below it.
    node->setCascadeOpacityEnabled(true);
    holder->addChild(node);
    // The effect goes with its holder after 2 s even if its timeline is longer. The holder is
    // returned without a parent, so the caller has to add it to the scene.
    holder->runAction(
        engine::Sequence::create({engine::DelayTime::create(kEffectSeconds), engine::RemoveSelf::create()}));
    return holder;
}

void MenuHarbourBattle::onSoundCallback(engine::EffectFrame* frame, engine::Node* node) {
    if (!frame || !frame->isEventFrame()) {
        return;
    }
    // An event frame on a particle system restarts it, and one on a node with an audio component
    // plays its file. The two tests are independent, so one frame can do both.
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) {
        particles->resetSystem();
    }
    if (engine::AudioComponent* audio = Helper::getAudioComponent(node)) {
        AudioManager::getInstance()->playEffect(audio->getFile());
    }
}

void MenuHarbourBattle::changeNamesInStartEffect(engine::Node* node) {
    // Loaded before the avatars are created below, so that the atlas's frames are already in the
    // cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    GamePlayer* player = GamePlayer::getInstance();
    // The "LS_" strings here are node names inside the effect, not keys to translate. Names that
    // the effect lacks are skipped, so an effect with only some of these slots works as well.
    setTextOf(node, "LS_CAPTAIN_NAME", player->getName());
    setTextOf(node, "LS_CAPTAIN_LEVEL", levelText(player->getLevel()));
    replaceIcon(node, "Captain_Image", MenuPlayerIcon::create(kEffectAvatarSize));
    setTextOf(node, "LS_CAPTAIN_ENEMY_NAME", ownerName);
    setTextOf(node, "LS_CAPTAIN_ENEMY_LEVEL", levelText(ownerLevel));
    replaceIcon(node, "Captain_Image_Enemy", MenuMemberIcon::create(ownerIcon, ownerPaid, kEffectAvatarSize));
}
