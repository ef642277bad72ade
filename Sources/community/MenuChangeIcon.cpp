/*
 * Lets the player pick an avatar from two lists and pay for the change. init builds a left layer
 * with the tabs and the price button and a right layer with both lists, then places them side by
 * side. Each avatar button carries its avatar ID as its tag; btnIconTapped turns the tag into
 * _chosenIcon, redraws the preview and reveals the price button, and btnDoneTapped sends that ID.
 * The price button stays hidden until a tap, which keeps the initial 0 from being sent.
 */
#include "community/MenuChangeIcon.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutTableHorizontal.h"
#include "ui/MenuLayoutTabs.h"

#include <algorithm>
#include <new>

namespace {

const engine::Color4B kListColour(0, 0, 0, 120);
const engine::Vec2 kCentre(0.5f, 0.5f);
// The lists leave this much of their layer free.
const engine::Size kListMargin(20.0f, 40.0f);
constexpr float kChangeButtonX = 140.0f;
constexpr float kChangeButtonRaise = 40.0f;
// The preview's centre from the work area's top right corner.
constexpr float kPreviewInsetX = 140.0f;
constexpr float kPreviewInsetY = 180.0f;
constexpr float kUnknownFontSize = 60.0f;

} // namespace

MenuChangeIcon* MenuChangeIcon::create() { return createScreen<MenuChangeIcon>(); }

MenuChangeIcon::MenuChangeIcon() : MenuSceneLayer(kType) {
    KVLog("MenuChangeIcon create (%p)", static_cast<void*>(this));
}

MenuChangeIcon::~MenuChangeIcon() { KVLog("MenuChangeIcon destroy (%p)", static_cast<void*>(this)); }

std::string MenuChangeIcon::getDescription() const { return "MenuChangeIcon"; }

bool MenuChangeIcon::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // The avatar buttons and the preview look up their background by sprite frame name, so the
    // atlas is loaded before they are built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    createBackGroundPatternTiled("menu/menu_leather_256.png");

    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kBoxSpacing);
    const float height = _screenSize.height - kHeightMargin;
    engine::LayerColor* left = engine::LayerColor::create(kListColour, kLeftWidth, height);
    engine::LayerColor* right =
        engine::LayerColor::create(kListColour, _workArea.size.width - kRightWidthMargin, height);
    _tabs = MenuLayoutTabs::createVertical(kTabSpacing);
    if (!box || !left || !right || !_tabs) {
        return false;
    }

    _changeButton = ButtonPriceBlue::create("LS_CHANGE", RESOURCE_GOLD, kChangePriceGold);
    if (_changeButton) {
        _changeButton->setPosition(kChangeButtonX, _workArea.getMinY() + kChangeButtonRaise);
        // Hidden because nothing is chosen yet; btnIconTapped shows it.
        _changeButton->setVisible(false);
        _changeButton->addClickEventListener([this](ButtonPrice*) { btnDoneTapped(); });
        left->addChild(_changeButton);
    }

    // The size follows from the right layer: with a work area 960 wide and a screen 640 high, the
    // layer is 660 by 560 and each list 640 by 520.
    const engine::Size listSize(right->getContentSize().width - kListMargin.width,
                                right->getContentSize().height - kListMargin.height);
    // Both lists share the right layer and come back hidden from createAvatars; the tab strip gets
    // the same two views, to switch between them.
    engine::ui::ScrollView* male = createAvatars(kGenderMale, listSize);
    engine::ui::ScrollView* female = createAvatars(kGenderFemale, listSize);
    if (male) {
        right->addChild(male);
    }
    if (female) {
        right->addChild(female);
    }
    _tabs->addTab("LS_AVATAR_FEMALE", female);
    _tabs->addTab("LS_AVATAR_MALE", male);
    _tabs->setPosition(kLeftWidth * 0.5f, height * 0.5f);
    left->addChild(_tabs);
    _tabs->setSelectedTab(1);

    // The left layer goes into the box first, then the right one, which sets their order in the
    // row.
    for (engine::LayerColor* layer : {left, right}) {
        // The box places its children by their centres.
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(kCentre);
        box->addChild(layer);
    }
    box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    box->setPosition(_screenSize.width * 0.5f, _workArea.getMinY());
    addChild(box);

    createTopLinePatternTiled("menu/menu_leather_top_128.png");
    createTitle("LS_AVATAR");
    createButtonBack();
    createButtonOptions();
    createPreview();
    return true;
}

void MenuChangeIcon::createPreview() {
    _preview = engine::Sprite::createWithSpriteFrameName(kAvatarBackImage);
    if (!_preview) {
        // An empty sprite still serves as the holder of the chosen avatar. Without any preview
        // btnIconTapped returns early, and no avatar could be chosen.
        _preview = engine::Sprite::create();
    }
    if (!_preview) {
        return;
    }
    _preview->setPosition(_workArea.getMaxX() - kPreviewInsetX, _workArea.getMaxY() - kPreviewInsetY);
    MenuLabelStyle::Style style;
    style.size = kUnknownFontSize;
    style.outline = false;
    if (engine::Label* unknown = MenuLabelStyle::createLabel("?", style)) {
        unknown->setPositionNormalized(kCentre);
        _preview->addChild(unknown);
    }
    addChild(_preview);
}

// Makes one button per avatar row in a table and puts the table into a scroll view. A button that
// cannot be created is skipped, while one whose avatar picture fails to load stays in the list and
// can still be tapped. Null is returned when the table or the view cannot be created.
engine::ui::ScrollView* MenuChangeIcon::createAvatars(int gender, const engine::Size& size) {
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::create(size.width, 0.0f);
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    if (!table || !view) {
        return nullptr;
    }
    for (const VariantMap& row : Zarezaduv::getInstance()->getAvatarListByGender(gender)) {
        const int id = Helper::getMapInt(row, "ID");
        const std::string file = Helper::getMapString(row, "Name");
        KVLog("%d file %s", id, file.c_str());
        ButtonSimple* button = ButtonSimple::create(kAvatarBackImage, "", "", engine::ui::TextureResType::PLIST);
        if (!button) {
            continue;
        }
        // The tag is the sole link from the button to its avatar; btnIconTapped reads it back.
        button->setTag(id);
        if (engine::Sprite* avatar = engine::Sprite::create(file)) {
            avatar->setPositionNormalized(kCentre);
            button->addChild(avatar);
        }
        button->addClickEventListener([this](engine::Ref* sender) { btnIconTapped(sender); });
        table->addItem(button);
    }
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint(kCentre);
    const engine::Size tableSize = table->getContentSize();
    // The container is at least as high as the view, and the table hangs from its top edge. In a
    // view 520 high, a table of 300 gives a container of 520 with the table at the top, not the
    // bottom; a table of 900 gives 900, which scrolls. The table's height is read after its items
    // were added.
    const float innerHeight = std::max(size.height, tableSize.height);
    view->setInnerContainerSize(engine::Size(size.width, innerHeight));
    table->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    table->setPosition(size.width * 0.5f, innerHeight);
    view->addChild(table);
    view->setVisible(false);
    return view;
}

// Takes over the tapped avatar as the current choice. A later tap replaces it, and nothing is sent
// until the price button is tapped.
void MenuChangeIcon::btnIconTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !_preview) {
        return;
    }
    _chosenIcon = button->getTag();
    // Removes the question mark on the first tap and the previous avatar on later ones, so that
    // pictures don't pile up.
    _preview->removeAllChildren();
    const std::string file = Zarezaduv::getInstance()->getAvatarFileName(_chosenIcon);
    // With no file name or a failed load the preview stays bare, yet the choice stands and the
    // price button appears.
    if (engine::Sprite* avatar = file.empty() ? nullptr : engine::Sprite::create(file)) {
        avatar->setPositionNormalized(kCentre);
        _preview->addChild(avatar);
    }
    if (_changeButton) {
        _changeButton->setVisible(true);
    }
}

// Sends the request and leaves the screen at once, without waiting for the reply.
void MenuChangeIcon::btnDoneTapped() {
    GamePlayer::getInstance()->changePlayerIcon(_chosenIcon, nullptr, {});
    backButtonPressed();
}
