/*
 * Provides what the campaign's map screens share: it loads a picture made in the editor, fits it
 * to the screen and walks its nodes, translating texts and handing each node with the subclass's
 * button name to createMissionButton. Subclasses build their buttons there with createMapButton,
 * and taps come back through touchMissionButton. The picture and the top line are not built by
 * init; a subclass asks for them once its own resources are loaded.
 */
#include "missions/MenuCampaignMap.h"

#include "engine/EffectReader.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLabelStyle.h"

#include <vector>

namespace {

const engine::Color3B kWhite(255, 255, 255);
// The harbour screen, built by the screen factory from its type.
constexpr MenuSceneLayer::Type kHarbourScreenType = 16;

} // namespace

MenuCampaignMap::MenuCampaignMap(Type type, const std::string& buttonName)
    : MenuSceneLayer(type), _buttonName(buttonName) {}

bool MenuCampaignMap::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    createBackGroundPatternTiled(kBackgroundImage);
    createTopLinePatternTiled(kTopLineImage);
    return true;
}

std::string MenuCampaignMap::mapPath(const std::string& name) { return kMapFolder + name + kMapExtension; }

// When the picture cannot be loaded, the log tells a missing file from one that would not parse.
// The screen then goes on without a map: _map is not set and no mission button is made.
void MenuCampaignMap::createBackgroundMap(const std::string& path) {
    engine::Node* map = engine::EffectReader::createNode(path);
    if (!map) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        KVLog("%s::createBackgroundMap() -> error loading [%s]. File %s.", getDescription().c_str(), path.c_str(),
              files->isFileExist(path) ? "exist" : "not exist");
        KVLog("%s::createBackgroundMap() -> fullPath[%s]", getDescription().c_str(),
              files->fullPathForFilename(path).c_str());
        return;
    }
    map->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    map->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    const float height = map->getContentSize().height;
    // Scales by height alone, the same on both axes: with 600 units left after the margin, a
    // picture 1200 high gets 0.5. A height of zero would divide by zero, so such a picture keeps
    // its own scale.
    if (height > 0.0f) {
        map->setScale((_screenSize.height - kMapMargin) / height);
    } else {
        KVLog("%s::createBackgroundMap() -> invalid picture height [%s]", getDescription().c_str(), path.c_str());
    }
    // The walk runs before _map is set and before the picture joins the screen, so
    // createMissionButton must work from the node it is given.
    processTextAndButtons(map, 0);
    _map = map;
    addChild(map);
}

// The children are taken before the node is treated: a button made on it is not a
// node of the picture.
void MenuCampaignMap::processTextAndButtons(engine::Node* node, int depth) {
    const std::vector<engine::Node*> children = node->getChildren();
    // The name is tested first, so a text node carrying the button name becomes a button and is
    // not translated. Its children are still visited either way.
    if (node->getName() == _buttonName) {
        createMissionButton(node);
    } else if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        text->setFontName(MenuLabelStyle::kFont);
        // The string set in the editor is the localization key, and the translation replaces it.
        // Walking the same picture twice would look up text that is already translated.
        text->setString(LocalizationSystem::getInstance()->getLocalizedString(text->getString()));
    }
    for (engine::Node* child : children) {
        processTextAndButtons(child, depth + 1);
    }
}

// The idle and pressed states share the `on` picture, and `off` is for a disabled button. The
// images are frame names, so their atlas must be loaded beforehand. The button becomes a child at
// the node's centre, which makes it move and scale with the picture.
engine::ui::Button* MenuCampaignMap::createMapButton(engine::Node* node, const std::string& on,
                                                     const std::string& off) {
    engine::ui::Button* button = engine::ui::Button::create(on, on, off, engine::ui::TextureResType::PLIST);
    button->setTag(node->getTag());
    // The listener holds a plain pointer to this screen, so the button must not outlive it.
    button->addClickEventListener([this](engine::Ref* sender) { touchMissionButton(sender); });
    const engine::Size& size = node->getContentSize();
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    node->addChild(button);
    return button;
}

// Returned without a parent; the caller places it by its centre and adds it.
engine::Label* MenuCampaignMap::createNumberLabel(int number) {
    MenuLabelStyle::Style style;
    style.size = kNumberFontSize;
    engine::Label* label = MenuLabelStyle::createLabel(std::to_string(number), style);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setName(kNumberName);
    return label;
}

void MenuCampaignMap::createTopLineButtons() {
    _topBand = engine::LayerColor::create(engine::Color4B(0, 0, 0, kTopBandOpacity), _screenSize.width, kTopBandHeight);
    // A layer ignores its anchor point by default. With that turned off, the anchor and the
    // normalized position together hold the band's top edge at the middle of the screen's top.
    _topBand->setIgnoreAnchorPointForPosition(false);
    _topBand->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _topBand->setPositionNormalized(engine::Vec2(0.5f, 1.0f));
    addChild(_topBand);
    // Has to come before the harbour button, which is placed relative to the back button. Without
    // a back button the harbour button keeps its default position.
    createButtonBack();
    _harbourButton =
        engine::ui::Button::create(kHarbourImage, kHarbourSelectedImage, "", engine::ui::TextureResType::PLIST);
    if (_buttonBack) {
        _harbourButton->setPosition(_buttonBack->getPosition() + engine::Vec2(kHarbourButtonOffset, 0.0f));
    }
    // Captures nothing, since the harbour screen is made from its type alone. If it cannot be
    // made, the tap does nothing.
    _harbourButton->addClickEventListener([](engine::Ref*) {
        if (MenuSceneLayer* harbour = MenuSceneLayer::create(kHarbourScreenType)) {
            GameLogic::getInstance()->transitionToSceneLayer(harbour, kHarbourFadeSeconds, kWhite);
        }
    });
    addChild(_harbourButton, kButtonZ);
    createButtonOptions();
    createButtonChat();
}

bool MenuCampaignMap::isTutorialStepOfCampaign(int step) {
    return step == kCampaignTutorialStep || step == kCampaignTutorialStepAgain;
}
