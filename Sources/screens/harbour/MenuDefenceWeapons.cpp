/*
 * Shows the eight weapons as cards in two rows over the coastline and opens the detail screen for
 * a tapped one. createButtons makes the cards and records each card's level label and progress
 * ring in _cards; updateUI then refreshes those recorded nodes once a second without building
 * anything anew. The cards are laid out in display order but stored by type value minus one, so
 * layout position and array slot differ. The button's tag carries the type from creation to the
 * tap.
 */
#include "screens/harbour/MenuDefenceWeapons.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuTopInfoSmall.h"

namespace {

constexpr const char* kDefenceAtlas = "menu/menu_defence_def.plist";
constexpr const char* kUpdateKey = "updateUI";
constexpr float kCardSpacing = 20.0f;
constexpr float kBandBottomMargin = 15.0f;
constexpr float kBandExtraHeight = 35.0f;
constexpr int kBandOpacity = 160;
// A starting value for the ring; updateUI sets the true percentage before init returns.
constexpr float kProgressPercent = 50.0f;
const engine::Color3B kProgressColour(0, 192, 255);
constexpr float kNameFontSize = 18.0f;
constexpr int kNamePanelOpacity = 120;

} // namespace

MenuDefenceWeapons::MenuDefenceWeapons() : MenuSceneLayer(kType) {}

MenuDefenceWeapons* MenuDefenceWeapons::create() { return createScreen<MenuDefenceWeapons>(); }

std::string MenuDefenceWeapons::getDescription() const { return "MenuDefenceWeapons"; }

bool MenuDefenceWeapons::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kDefenceAtlas);
    createBackground();
    // Has to come before updateUI, which works on the labels and rings recorded here.
    createButtons();
    if (MenuTopInfoSmall* top = MenuTopInfoSmall::create()) {
        addChild(top, kTopInfoZ);
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();
    // The first refresh is made directly, because the scheduled one comes a second later and the
    // rings of idle weapons would be visible until then.
    updateUI(0.0f);
    schedule([this](float dt) { updateUI(dt); }, 1.0f, kUpdateKey);
    scheduleUpdate();
    return true;
}

void MenuDefenceWeapons::createBackground() {
    const MenuDefenceWeaponArt::Coastline coastline = MenuDefenceWeaponArt::createCoastline(this);
    _water = coastline.water;
    _foam.assign(coastline.foam.begin(), coastline.foam.end());
}

void MenuDefenceWeapons::createButtons() {
    const auto& order = MenuDefenceWeaponArt::displayOrder();
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(kCardSpacing);
    for (size_t row = 0; row < 2; ++row) {
        MenuLayoutBoxHorizontal* line = MenuLayoutBoxHorizontal::create(kCardSpacing);
        for (size_t column = 0; column < 4; ++column) {
            // The order is read row by row: row 1, column 2 is entry 1 * 4 + 2 = 6.
            line->addChild(createButton(order[row * 4 + column]));
        }
        box->addChild(line);
    }
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // Read after both rows are in the box, as the height depends on them. With cards 300 high and
    // an origin at 0 the band is 335 high: 15 stay free below the cards and 20 above.
    const float bandHeight = box->getContentSize().height + kBandExtraHeight + origin.y;
    _cardBand = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBandOpacity), _screenSize.width, bandHeight);
    // Without this the layer would disregard the anchor points set below and be placed by its
    // bottom-left corner.
    _cardBand->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    box->setPosition(origin.x + visible.width * 0.5f, origin.y + kBandBottomMargin);
    _cardBand->addChild(box);
    // A short work area has no room above the cards: they sit at the bottom.
    if (_scale < 1.0f) {
        _cardBand->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        _cardBand->setPositionNormalized(engine::Vec2(0.5f, 0.0f));
    } else {
        _cardBand->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _cardBand->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    }
    addChild(_cardBand);
}

engine::ui::Button* MenuDefenceWeapons::createButton(EDefenceWeaponType type) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setScale9Enabled(true);
    button->setTag(type);
    button->addClickEventListener([this](engine::Ref* sender) { btnWeaponTouched(sender); });
    engine::Sprite* picture = createDefenceWeaponIcon(type, GamePlayer::getInstance()->getDefenceWeaponLevel(type));
    // The button has no image of its own and must take the picture's size. This switch comes
    // before setContentSize, as the button would otherwise size itself by its missing content.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(picture->getContentSize());
    picture->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    button->addChild(picture);

    // Types count from 1 and slots from 0, so type 1 goes to slot 0 and type 8 to slot 7.
    Card& card = _cards[static_cast<size_t>(type - 1)];
    card.button = button;
    // The label is found by the name createPicture gives it and kept, so that updateUI need not
    // search for it. The cast is unchecked: the child of that name must be a label.
    card.levelLabel = static_cast<engine::Label*>(picture->getChildByName(MenuDefenceWeaponArt::kLevelLabelName));
    card.progress = Helper::createProgress128(kProgressPercent, kProgressColour);
    // A missing ring leaves a card that still works; updateUI skips the null pointer.
    if (card.progress) {
        card.progress->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        button->addChild(card.progress);
    }
    return button;
}

engine::Sprite* MenuDefenceWeapons::createDefenceWeaponIcon(int type, int level) {
    const auto weapon = static_cast<EDefenceWeaponType>(type);
    engine::Sprite* picture = MenuDefenceWeaponArt::createPicture(weapon, level);
    const engine::Size size = picture->getContentSize();
    const VariantMap& row = Zarezaduv::getInstance()->getDefenceWeaponData(type, level);
    engine::Label* name = MenuDefenceWeaponArt::createText(
        LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(row, "Name")), "Roboto-Regular",
        kNameFontSize, engine::Color3B(255, 255, 255));
    name->setWidth(size.width - 18.0f);
    // Measured after the width is set, because a long name wraps and grows in height. For a
    // picture 128 wide the text gets 110 and the panel 113, with the text 2 in from the left and
    // the bottom.
    const engine::Size nameSize = name->getContentSize();
    engine::Node* panel = MenuDefenceWeaponArt::createPanel(engine::Size(size.width - 15.0f, nameSize.height + 4.0f),
                                                            engine::Color3B(0, 0, 0), kNamePanelOpacity);
    panel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    panel->setPosition(5.0f, size.height - 8.0f);
    name->setAnchorPoint(engine::Vec2());
    name->setPosition(2.0f, 2.0f);
    panel->addChild(name);
    picture->addChild(panel);
    return picture;
}

void MenuDefenceWeapons::updateUI(float /*dt*/) {
    GamePlayer* player = GamePlayer::getInstance();
    for (int type = DEFENCE_WEAPON_FIRST; type <= DEFENCE_WEAPON_LAST; ++type) {
        const auto weapon = static_cast<EDefenceWeaponType>(type);
        Card& card = _cards[static_cast<size_t>(type - 1)];
        if (card.levelLabel) {
            card.levelLabel->setString(MenuDefenceWeaponArt::levelText(player->getDefenceWeaponLevel(weapon)));
        }
        if (card.progress) {
            // The ring shows only while the weapon's upgrade is unfinished. Its percentage is set
            // even when hidden, so it is already right when it appears.
            card.progress->setVisible(!player->isDefenceWeaponUpgradeBuilt(weapon));
            card.progress->setPercentage(player->getDefenceWeaponUpgradePercent(weapon));
        }
    }
}

void MenuDefenceWeapons::btnWeaponTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    // The detail layer comes back autoreleased, so it is handed on at once and not kept here. If
    // it could not be created, the tap has no effect.
    if (MenuDefenceWeaponDetail* detail =
            MenuDefenceWeaponDetail::create(static_cast<EDefenceWeaponType>(button->getTag()))) {
        GameLogic::getInstance()->pushSceneLayer(detail, true, true);
    }
}

const MenuDefenceWeapons::Card* MenuDefenceWeapons::getCard(EDefenceWeaponType type) const {
    // Without this check a type of 0 would wrap round to a huge index in the subtraction below.
    if (type < DEFENCE_WEAPON_FIRST || type > DEFENCE_WEAPON_LAST) {
        return nullptr;
    }
    return &_cards[static_cast<size_t>(type - 1)];
}
