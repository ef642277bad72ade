/*
 * Runs the choice of a new player name through two views: a panel of suggestions that slides in
 * and out, and a text entry. init picks the first view by whether there are suggestions, and a
 * cancelled entry falls back by the same test. A tapped suggestion and a typed name both end in
 * renamePlayer. The panel is owned by the scene graph and is reused after it slides out, while the
 * entry is retained here and made anew each time.
 */
#include "community/MenuChangeName.h"

#include "community/MenuEditName.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <new>

namespace {

const engine::Color4B kPanelColour(0, 0, 0, 153);
constexpr float kBoxSpacing = 30.0f;
constexpr float kPanelPadding = 40.0f;
constexpr float kTitleFontSize = 28.0f;
constexpr float kButtonTitleSize = 24.0f;
const engine::Color3B kButtonTitleColour(110, 62, 26);
const engine::Vec2 kShadowOffset(2.0f, -2.0f);

} // namespace

MenuChangeName* MenuChangeName::createWith(const std::string& name, const std::vector<std::string>& variants) {
    auto* layer = new (std::nothrow) MenuChangeName();
    if (layer && layer->init(name, variants)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuChangeName::MenuChangeName() : MenuLeather(kType) { KVLog("MenuChangeName create (%p)", static_cast<void*>(this)); }

MenuChangeName::~MenuChangeName() {
    // Balances the retain in startName. The variants panel was never retained, so it needs no
    // release.
    if (_editName) {
        _editName->release();
    }
    KVLog("MenuChangeName destroy (%p)", static_cast<void*>(this));
}

std::string MenuChangeName::getDescription() const { return "MenuChangeName"; }

bool MenuChangeName::init(const std::string& name, const std::vector<std::string>& variants) {
    if (!MenuLeather::init("LS_CHANGE_NAME_TITLE")) {
        return false;
    }
    // The variant buttons take their pictures from sprite frames, so both atlases are loaded
    // before any button is made.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kCreateAtlas);
    frames->addSpriteFramesWithFile(kButtonAtlas);
    _proposedName = name;
    // Kept beyond init because resultEditNameCancel decides by it where a cancel leads.
    _variants = variants;
    if (_variants.empty()) {
        startName();
    } else {
        startVariants(name, variants);
    }
    return true;
}

void MenuChangeName::startName() {
    // The old entry leaves the scene and gives up the reference held here before the pointer is
    // overwritten; otherwise it would leak and remain on screen under the new one.
    if (_editName) {
        _editName->removeFromParent();
        _editName->release();
        _editName = nullptr;
    }
    _editName = MenuEditName::create(kNameMaxLength);
    if (!_editName) {
        return;
    }
    // The extra reference keeps _editName valid even if the entry leaves the scene graph before
    // this screen does.
    _editName->retain();
    _editName->setResultCallback([this](const std::string& entered) { resultEditName(entered); });
    _editName->setCancelCallback([this](MenuEditName* overlay) { resultEditNameCancel(overlay); });
    addChild(_editName, kEditNameZ);
}

void MenuChangeName::startVariants(const std::string& name, const std::vector<std::string>& variants) {
    createVariants(name, variants);
    showVariants();
}

// Builds the panel hidden and replaces any earlier one; showVariants reveals it. If a part cannot
// be created, _variantsPanel stays null, and showing or closing the panel does nothing.
void MenuChangeName::createVariants(const std::string& /*name*/, const std::vector<std::string>& variants) {
    if (_variantsPanel) {
        _variantsPanel->removeFromParent();
        _variantsPanel = nullptr;
    }
    engine::Node* holder = engine::Node::create();
    engine::LayerColor* layer = engine::LayerColor::create(kPanelColour, _screenSize.width, 0.0f);
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(kBoxSpacing);
    if (!holder || !layer || !box) {
        return;
    }
    box->setReverseSortMode(true);
    MenuLabelStyle::Style titleStyle;
    titleStyle.size = kTitleFontSize;
    if (engine::Label* title = MenuLabelStyle::createLabel(
            LocalizationSystem::getInstance()->getLocalizedString("LS_CHANGE_NAME_PLEASE_SELECT"), titleStyle)) {
        box->addChild(title);
    }
    for (const std::string& variant : variants) {
        if (ButtonSimple* button =
                createVariantButton(variant, [this](engine::Ref* sender) { setVariantAsName(sender); })) {
            box->addChild(button);
        }
    }
    const std::string enterNew =
        LocalizationSystem::getInstance()->getLocalizedString("LS_CHANGE_NAME_BUTTON_ENTER_NEW");
    if (ButtonSimple* button =
            createVariantButton(enterNew, [this](engine::Ref* sender) { setEnterNewName(sender); })) {
        box->addChild(button);
    }
    // The height is known only once the box has its title and buttons, so the layer starts at
    // height 0 and is resized here. A box 200 high gives a layer of 240, with the box centred at
    // 120.
    const float height = box->getContentSize().height + kPanelPadding;
    layer->setContentSize(engine::Size(_screenSize.width, height));
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With its centre at y 0 of the holder, the layer is centred on the holder's own y, so the
    // slides move the holder by the panel's centre.
    layer->setPosition(_centre.x, 0.0f);
    box->setPosition(_screenSize.width * 0.5f, height * 0.5f);
    layer->addChild(box);
    holder->addChild(layer);
    holder->setVisible(false);
    addChild(holder);
    _variantsPanel = holder;
}

ButtonSimple* MenuChangeName::createVariantButton(const std::string& text,
                                                  const std::function<void(engine::Ref*)>& callback) {
    ButtonSimple* button = ButtonSimple::create("menu_button_box.png", "", "", engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    button->setTitleText(text);
    // The name carries the text to setVariantAsName, which reads it back as the new player name.
    button->setName(text);
    button->setTitleFontSize(kButtonTitleSize);
    button->setTitleColor(kButtonTitleColour);
    button->setCoverSpriteName("menu_button_box_cover.png");
    button->setShadowOffset(kShadowOffset);
    button->setWidth(kVariantButtonWidth);
    button->addClickEventListener(callback);
    return button;
}

// Starts the panel at twice the centre's height and lets it spring down to its resting place: with
// _centre.y at 320 it moves from 640 to 280. Show makes the hidden panel visible as the slide
// begins. Stopping earlier actions first keeps an unfinished slide-out from pulling against this
// one.
void MenuChangeName::showVariants() {
    if (!_variantsPanel) {
        return;
    }
    AudioManager::getInstance()->playEffect(kSlideSound);
    _variantsPanel->stopAllActions();
    _variantsPanel->setPosition(0.0f, _centre.y * 2.0f);
    _variantsPanel->runAction(engine::Sequence::create(
        {engine::Show::create(),
         engine::EaseElasticOut::create(
             engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, _centre.y - kPanelDrop)), kSlideInPeriod)}));
}

// Slides the panel down to -_centre.y, for example from 280 to -320. It is not removed, so that
// showVariants can bring it back after a cancelled entry.
void MenuChangeName::closeVariants() {
    if (!_variantsPanel) {
        return;
    }
    _variantsPanel->stopAllActions();
    _variantsPanel->runAction(engine::Sequence::create(
        {engine::Show::create(),
         engine::EaseElasticIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, -_centre.y)),
                                       kSlideOutPeriod)}));
}

void MenuChangeName::setVariantAsName(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    const std::string name = button->getName();
    KVLog("name %s", name.c_str());
    renamePlayer(name);
}

void MenuChangeName::setEnterNewName(engine::Ref* /*sender*/) {
    KVLog("setEnterNewName");
    closeVariants();
    startName();
}

// Only sends the request; the screen neither closes nor changes its stored name here.
void MenuChangeName::renamePlayer(const std::string& name) {
    GamePlayer::getInstance()->changePlayerName(name, nullptr, {});
}

void MenuChangeName::resultEditName(std::string name) { renamePlayer(name); }

void MenuChangeName::resultEditNameCancel(MenuEditName* /*overlay*/) {
    // Without suggestions there is no panel to return to, so a fresh entry replaces the cancelled
    // one. Otherwise the existing panel slides in again from the top.
    if (_variants.empty()) {
        startName();
    } else {
        showVariants();
    }
}
