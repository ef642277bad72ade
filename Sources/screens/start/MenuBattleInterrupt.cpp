/*
 * Shows one given text centred on a black layer of the window's size, then leaves by itself: init
 * builds the picture and starts a timed action, and the end of that action calls openHarbour,
 * which hands a new harbour scene to GameLogic.
 */
#include "screens/start/MenuBattleInterrupt.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "screens/harbour/MenuHarbour.h"

#include <new>

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr float kTransitionSeconds = 1.0f;

} // namespace

MenuBattleInterrupt* MenuBattleInterrupt::create(const std::string& text) {
    auto* scene = new (std::nothrow) MenuBattleInterrupt();
    if (scene && scene->init(text)) {
        scene->autorelease();
        return scene;
    }
    // A scene whose init failed has not been autoreleased, so it is deleted here; after a failed
    // allocation the pointer is null and delete does nothing.
    delete scene;
    return nullptr;
}

MenuBattleInterrupt::MenuBattleInterrupt() { KVLog("MenuBattleInterrupt create (%p)", static_cast<void*>(this)); }

MenuBattleInterrupt::~MenuBattleInterrupt() { KVLog("MenuBattleInterrupt destroy (%p)", static_cast<void*>(this)); }

std::string MenuBattleInterrupt::getDescription() const { return "MenuBattleInterrupt"; }

bool MenuBattleInterrupt::init(const std::string& text) {
    if (!engine::Scene::init()) {
        return false;
    }
    _text = text;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height);
    black->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(black);
    engine::Label* message = engine::Label::createWithSystemFont(text, "Roboto-Bold", kMessageFontSize);
    // The position is a fraction of the parent, the black layer, which has the window's size: 1280
    // by 720 puts the text at 640, 360.
    message->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    black->addChild(message);
    // The wait and the call run in sequence, so openHarbour runs once, after kShowSeconds.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([this]() { openHarbour(); })}));
    return true;
}

void MenuBattleInterrupt::openHarbour() {
    KVLog("MenuHarbour from MenuBattleInterrupt");
    GameLogic::getInstance()->transitionToSceneLayer(MenuHarbour::create(), kTransitionSeconds, kWhite);
}
