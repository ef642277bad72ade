/*
 * Steers a marker along the screen edge towards a ship that is out of view. init finds the ship
 * once and builds the arrow, the label box and the bubble from it. After that only the ID is kept,
 * and update looks the ship up again every frame, then removes the node, hides it or passes the
 * ship's offset from the screen centre to updateArrowMode. That method relies on the sizes init
 * measured.
 */
#include "battle/view/GuiShipIndicatorArrow.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/UIPSDBubbleText.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cmath>
#include <new>

namespace {

// 180 / pi: std::atan2 returns radians, while setRotation is given degrees.
constexpr float kRadiansToDegrees = 57.29577951f;

// Classes 7 to 10 and 12 carry no class name by the arrow; 11 keeps its own.
bool hasClassLabel(int shipClass) { return shipClass < 7 || shipClass == 11 || shipClass > 12; }

} // namespace

GuiShipIndicatorArrow* GuiShipIndicatorArrow::create(BattleScene* scene, int shipID) {
    auto* indicator = new (std::nothrow) GuiShipIndicatorArrow();
    if (indicator && indicator->init(scene, shipID)) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

// Gives back the extra reference createLayoutClassStar took; the label is null for classes without
// one.
GuiShipIndicatorArrow::~GuiShipIndicatorArrow() {
    if (classLabel) {
        classLabel->release();
    }
}

bool GuiShipIndicatorArrow::init(BattleScene* owner, int id) {
    if (!engine::Node::init()) {
        return false;
    }
    scene = owner;
    shipID = id;
    Ship* ship = scene && scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
    if (!ship) {
        return false;
    }
    layout = createLayoutClassStar(ship);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.6f));
    addChild(layout);
    arrow = engine::Sprite::createWithSpriteFrameName("target_arrow.png");
    // An empty sprite stands in for a missing frame, because updateIndicatorColor and
    // updateArrowMode use the arrow without a null check.
    if (!arrow) {
        arrow = engine::Sprite::create();
    }
    const engine::Size arrowSize = arrow->getContentSize();
    arrow->setPosition(engine::Vec2(arrowSize.width * 0.5f, arrowSize.height * 0.5f));
    addChild(arrow);
    arrowHalfSize = arrowSize * 0.5f;
    setContentSize(arrowSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bubble = UIPSDBubbleText::create("");
    if (bubble) {
        bubble->setPosition(engine::Vec2(0.0f, 50.0f));
        bubble->setVisible(false);
        addChild(bubble);
    }
    // Measured once, after the star and label are in the box; updateArrowMode works from this
    // copy, so later changes to the box's content would not move the labels.
    layoutSize = layout->getContentSize();
    updateIndicatorColor();
    scheduleUpdate();
    return true;
}

MenuLayoutBox* GuiShipIndicatorArrow::createLayoutClassStar(Ship* ship) {
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(2.0f);
    if (engine::Node* star = GuiShipIndicator::createStar(ship->getStar())) {
        box->addChild(star);
    }
    const int shipClass = static_cast<int>(ship->getShipClass());
    if (hasClassLabel(shipClass)) {
        classLabel = engine::Label::createWithSystemFont(
            LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getShipClassNameShort(shipClass)),
            "Roboto-Bold", 14.0f);
        classLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        // Our own reference keeps the pointer valid for updateIndicatorColor whatever happens to
        // the box.
        classLabel->retain();
        box->addChild(classLabel);
    }
    return box;
}

void GuiShipIndicatorArrow::updateIndicatorColor() {
    colour = GuiShipIndicator::calculateIndicatorColor(scene, shipID);
    arrow->setColor(colour);
    if (classLabel) {
        classLabel->setTextColor(engine::Color4B(colour, 255));
    }
}

void GuiShipIndicatorArrow::showMessage(const std::string& text, float seconds) {
    if (bubble) {
        bubble->showMessage(text, seconds);
    }
}

std::string GuiShipIndicatorArrow::getMessage() const { return bubble ? bubble->getMessage() : std::string(); }

void GuiShipIndicatorArrow::update(float /*dt*/) {
    Ship* ship = scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
    if (!ship) {
        // The parent's reference may be the last one, so no member is touched after this call.
        removeFromParent();
        return;
    }
    const GameCamera* camera = scene->camera;
    // Sunk or unseen ships only hide the arrow; the node stays and is tested again next frame.
    if (!camera || !ship->isAlive() || !scene->shipCache->isShipVisibleForPlayerTeam(shipID)) {
        setVisible(false);
        return;
    }
    const engine::Size& view = camera->getViewSize();
    const engine::Vec2 halfView(view.width * 0.5f, view.height * 0.5f);
    const engine::Vec2 p = camera->worldToScreen(ship->getPosition()) - halfView;
    // Tests the ship's position, not its hull, and the edge counts as on screen. In an 800 x 600
    // view, a ship at screen (1000, 300) gives p = (600, 0), which is beyond 400, so the arrow
    // shows.
    if (std::fabs(p.x) <= halfView.x && std::fabs(p.y) <= halfView.y) {
        setVisible(false);
        return;
    }
    setVisible(true);
    updateArrowMode(p, halfView);
}

// Pulls the point onto the screen's edge, inset by the arrow's half size, and puts
// the labels on the screen side of the arrow.
void GuiShipIndicatorArrow::updateArrowMode(engine::Vec2 p, const engine::Vec2& halfView) {
    const float aw = arrowHalfSize.width;
    const float ah = arrowHalfSize.height;
    const float lw = layoutSize.width;
    const float lh = layoutSize.height;
    const engine::Size bubbleSize = bubble ? bubble->getContentSize() : engine::Size();
    const float bw = bubbleSize.width;
    const float bh = bubbleSize.height;
    // Positions are relative to the node's lower left corner. At the left edge the box starts at
    // the arrow's right side, x = 2 * aw, and the bubble follows after the box's width.
    const auto place = [this](const engine::Vec2& layoutAt, const engine::Vec2& bubbleAt) {
        layout->setPosition(layoutAt);
        if (bubble) {
            bubble->setPosition(bubbleAt);
        }
    };
    // Scaling both coordinates by one factor keeps the direction from the centre. With half view
    // (400, 300) and aw = ah = 20, p = (800, 600) is scaled by 380 / 800 to (380, 285).
    if (p.x < aw - halfView.x) {
        place(engine::Vec2(2 * aw + lw / 2, ah), engine::Vec2(2 * aw + lw + bw / 2, ah));
        p = p * ((aw - halfView.x) / p.x);
    } else if (p.x > halfView.x - aw) {
        place(engine::Vec2(-2 * aw - lw / 2, ah), engine::Vec2(-2 * aw - lw - bw / 2, ah));
        p = p * ((halfView.x - aw) / p.x);
    }
    // Runs on the already scaled point, and in a corner its label placement replaces the sideways
    // one. (380, 285) exceeds 280, so it shrinks to about (373, 280), still inside the horizontal
    // inset.
    if (p.y < ah - halfView.y) {
        place(engine::Vec2(aw, 2 * ah + lh / 2), engine::Vec2(aw, 2 * ah + lh + bh / 2));
        p = p * ((ah - halfView.y) / p.y);
    } else if (p.y > halfView.y - ah) {
        place(engine::Vec2(aw, -2 * ah - lh / 2), engine::Vec2(aw, -2 * ah - lh - bh / 2));
        p = p * ((halfView.y - ah) / p.y);
    }
    setPosition(p + halfView);
    // With x first, the angle runs clockwise from straight up: 0 for a ship above, 90 for one to
    // the right. Only the arrow turns, so the labels stay upright.
    arrow->setRotation(std::atan2(p.x, p.y) * kRadiansToDegrees);
}
