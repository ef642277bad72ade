#include "ui/MenuSceneLayer.h"

#include "engine/Director.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"

#include <new>
#include <unordered_map>

bool MenuSceneLayer::_arrowStore = false;

namespace {

// Screen type -> the screens below it, bottom first.
const std::unordered_map<MenuSceneLayer::Type, std::vector<MenuSceneLayer::Type>>& parentTable() {
    static const std::unordered_map<MenuSceneLayer::Type, std::vector<MenuSceneLayer::Type>> table = {
        {3, {16}},          {5, {16, 3}},           {6, {16, 3}},       {7, {16, 3}},   {8, {16}},
        {10, {16, 8}},      {11, {16, 8}},          {12, {16, 8}},      {13, {16, 8}},  {18, {16, 19}},
        {19, {16}},         {20, {16, 19}},         {21, {16, 19, 20}}, {23, {22}},     {24, {22, 23}},
        {25, {22, 23, 24}}, {26, {22, 23, 24, 25}}, {29, {22, 23}},     {30, {22, 23}},
    };
    return table;
}

// The types whose screen needs nothing but its number to be built.
bool isBuiltByCreate(MenuSceneLayer::Type type) {
    switch (type) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 32:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MenuSceneLayer::isSaveable(Type type) {
    switch (type) {
    case 0:
    case 3:
    case 8:
    case 10:
    case 11:
    case 12:
    case 14:
    case 16:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

const std::vector<MenuSceneLayer::Type>& MenuSceneLayer::getParentSceneLayers(Type type) {
    static const std::vector<Type> none;
    auto found = parentTable().find(type);
    return found == parentTable().end() ? none : found->second;
}

MenuSceneLayer* MenuSceneLayer::create(Type type) {
    if (!isBuiltByCreate(type)) {
        return nullptr;
    }
    if (type == 16) {
        KVLog("MenuHarbour from MenuSceneLayer::create()");
    }
    auto* layer = new (std::nothrow) MenuSceneLayer(type);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuSceneLayer::MenuSceneLayer(Type type) : _type(type) {}

MenuSceneLayer::~MenuSceneLayer() = default;

// A new screen starts one screen to the right, where the controller slides it in from.
bool MenuSceneLayer::init() {
    if (!Node::init()) {
        return false;
    }
    _screenSize = engine::Director::getInstance()->getWinSize();
    setContentSize(_screenSize);
    setAnchorPoint(engine::Vec2());
    setPosition(_screenSize.width, 0.0f);
    return true;
}

std::string MenuSceneLayer::getDescription() const { return "MenuSceneLayer"; }

void MenuSceneLayer::onCurrent() { updateArrowStore(); }

void MenuSceneLayer::appWillEnterForeground() { updateArrowStore(); }

void MenuSceneLayer::onServerConnected(bool /*connected*/) {}

void MenuSceneLayer::updateArrowStore() {}

bool MenuSceneLayer::backButtonPressed() {
    GameLogic* logic = GameLogic::getInstance();
    if (logic->_animatingLayer || logic->_sceneLayers.size() < 2) {
        return false;
    }
    logic->popSceneLayer(true, true);
    return true;
}

void MenuSceneLayer::createLagChart() {
    if (_lagChartCreated) {
        return;
    }
    _lagChartCreated = true;
    KVLog("MenuSceneLayer::createLagChart() -> type [%d]", _type);
}
