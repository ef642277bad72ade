#include "ui/MenuPsdSceneLayer.h"

#include "engine/Director.h"
#include "foundation/KVLog.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

MenuPsdSceneLayer::MenuPsdSceneLayer(Type type) : MenuSceneLayer(type) {}

std::string MenuPsdSceneLayer::getDescription() const { return "MenuPsdSceneLayer"; }

bool MenuPsdSceneLayer::init(const std::string& path) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    _psdScene = PsdScene::create(path);
    if (!_psdScene) {
        KVLog("MenuPsdSceneLayer::init('%s') -> cannot create PsdScene", path.c_str());
        return false;
    }
    _psdScene->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _psdScene->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // The screen in design coordinates: the layout is centred, so the device shows
    // its middle.
    const engine::Size design = _psdScene->getDocumentSize();
    const engine::Rect visible((design.width - _screenSize.width) * 0.5f, (design.height - _screenSize.height) * 0.5f,
                               _screenSize.width, _screenSize.height);
    engine::Rect safe = engine::Director::getInstance()->getSafeAreaRect();
    safe.origin = safe.origin + visible.origin;
    _psdScene->setVisibleRect(visible, safe);
    addChild(_psdScene);
    for (ButtonSimple* button : _psdScene->getButtons()) {
        button->addClickEventListener([this](engine::Ref* sender) { buttonPsdTapped(sender); });
    }
    return true;
}

void MenuPsdSceneLayer::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    KVLog("MenuPsdSceneLayer::buttonPsdTapped() -> [%s]", node ? node->getName().c_str() : "");
}
