/*
 * Builds the screen that moves steel, fuel and debris from another nation's captain to the active
 * one for gold. A row of flags selects the source, and one slider per resource selects the share
 * to move. A change of flag runs updateSrcResources, which sets the largest amount per resource
 * and ends in updateNumPrice; a slider move runs only updateNumPrice, which derives amounts and
 * fee. The transfer button opens a confirmation dialog, its callback hands the amounts to
 * GamePlayer, and the reply sets the sliders back to zero. The Resource entries, looked up by
 * type, carry the widgets and maxima that these steps share.
 */
#include "screens/harbour/MenuTransferResources.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuTopInfoDebris.h"
#include "ui/MenuTopInfoFuelFull.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoHarbourLevel.h"
#include "ui/MenuTopInfoSteelFull.h"
#include "ui/NumberPrice.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBackground = "pattern/menu_check.png";
constexpr const char* kTopLine = "pattern/m_top_blue_gradient.png";
constexpr const char* kFlagAtlas = "menu/m_button_flag.plist";
constexpr const char* kPanelFrame = "menu_button_white.png";
constexpr const char* kTransferImage = "menu_button_box_white_50h.png";
constexpr float kColumnSpacing = 20.0f;
constexpr float kFlagSpacing = 10.0f;
constexpr float kSourceSpacing = 40.0f;
constexpr float kWidgetSpacing = 10.0f;
constexpr float kStackSpacing = 30.0f;
constexpr float kSliderSpacing = 50.0f;
constexpr float kSliderWidth = 256.0f;
constexpr float kTopInfoSpacing = 10.0f;
constexpr float kTopInfoLeft = 120.0f;
constexpr float kTopInfoFromTop = 10.0f;
constexpr float kTransferFromBottom = 60.0f;
// The flag panel is never narrower than this, so a single flag does not look lost.
constexpr float kFlagPanelMinWidth = 180.0f;
// Added once to the size of centred content, so half of it shows on each side: 20 leaves 10 to the
// left and 10 to the right.
const engine::Size kFlagPanelMargin(20.0f, 10.0f);
const engine::Size kSliderPanelMargin(80.0f, 40.0f);
constexpr float kSliderBorder = 2.0f;
const engine::Color3B kTitleColour(246, 244, 236);
const engine::Color3B kFlagTint(100, 100, 100);
const engine::Color3B kSliderPanelColour(59, 65, 69);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createText(const std::string& key, const std::string& font, float size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), font, size);
    label->setColor(colour);
    return label;
}

// A scale-9 sprite of the white frame at `size`; a bare node of that size when the
// frame is missing, so the layout stays the same.
engine::Node* createWhitePanel(const engine::Size& size) {
    // The frame is looked up by name in the sprite frame cache, so its atlas has to be loaded
    // before the first panel is made.
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kPanelFrame);
    if (!panel) {
        panel = engine::Node::create();
    }
    panel->setContentSize(size);
    return panel;
}

// A white panel around `content`, which stands at its centre.
engine::Node* createPanel(engine::Node* content, const engine::Size& size) {
    engine::Node* panel = createWhitePanel(size);
    // With the middle anchor, a normalized position of one half keeps the content centred whatever
    // size the panel gets.
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    content->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    panel->addChild(content);
    return panel;
}

} // namespace

// Set by the constructor and cleared by the destructor; null while no such screen exists.
MenuTransferResources* MenuTransferResources::_instance = nullptr;

MenuTransferResources* MenuTransferResources::create() { return createScreen<MenuTransferResources>(); }

MenuTransferResources::MenuTransferResources() : MenuSceneLayer(kType) {
    _instance = this;
    KVLog("MenuTransferResources create (%p)", static_cast<void*>(this));
}

MenuTransferResources::~MenuTransferResources() {
    // If a newer screen has been constructed before this one is destroyed, the pointer already
    // belongs to the newer one and must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuTransferResources destroy (%p)", static_cast<void*>(this));
}

std::string MenuTransferResources::getDescription() const { return "MenuTransferResources"; }

bool MenuTransferResources::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // Loaded before any widget is built, because the panels and sliders below name their pictures
    // by sprite frame.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    createBackGroundPatternTiled(kBackground);

    // Besides returning nodes, the three create calls below fill _nationToggles and the source,
    // amount and slider pointers of _resources, which the selection at the end of init relies on.
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    column->addChild(createText("LS_TRANSFER_RESOURCE", "Roboto-Bold", 30.0f, kTitleColour));
    column->addChild(createNationsBar());
    column->addChild(createSrcResInfo());
    column->addChild(createText("LS_TRANSFER_RESOURCE_INFO", "Roboto-Regular", 18.0f, engine::Color3B(255, 255, 255)));
    column->addChild(createSliders());
    column->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    column->setPosition(_centre);
    addChild(column);

    createTransferButton();
    createTopLinePatternTiled(kTopLine);
    createTopInfo();
    createButtonBack();
    createButtonChat();
    createButtonOptions();
    // Selected last, because the selection writes to the source numbers, the amounts and the
    // transfer button, which must exist by then. With no flag to select, getCurrNationID stays 0
    // and a tap on the transfer button opens no dialog.
    if (!_nationToggles.empty()) {
        setCurrNationButton(_nationToggles.front());
    }
    return true;
}

void MenuTransferResources::createTransferButton() {
    // The pointer may stay null, so updateNumPrice and btnTransferTapped test it before use.
    _transferButton = ButtonPrice::create(kTransferImage, "LS_TRANSFER", RESOURCE_GOLD, 0);
    if (!_transferButton) {
        return;
    }
    _transferButton->addClickEventListener([this](ButtonPrice* button) { btnTransferTapped(button); });
    // Starts disabled at a price of 0; updateNumPrice enables it once the fee is above zero.
    _transferButton->setEnabled(false);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // The visible origin is added because the visible area need not begin at zero.
    _transferButton->setPosition(origin.x + visible.width * 0.5f, origin.y + kTransferFromBottom);
    addChild(_transferButton, kButtonZ);
}

void MenuTransferResources::createTopInfo() {
    MenuLayoutBox* bar = MenuLayoutBoxHorizontal::create(kTopInfoSpacing);
    engine::Node* widgets[] = {MenuTopInfoHarbourLevel::create(), MenuTopInfoGold::create(),
                               MenuTopInfoSteelFull::create(), MenuTopInfoFuelFull::create(),
                               MenuTopInfoDebris::create()};
    for (engine::Node* widget : widgets) {
        if (widget) {
            bar->addChild(widget);
        }
    }
    // Anchored at its top left corner, the bar hangs down from the top margin and widens to the
    // right.
    bar->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    bar->setPosition(engine::Director::getInstance()->getVisibleOrigin().x + kTopInfoLeft,
                     _screenSize.height - kTopInfoFromTop);
    addChild(bar, kButtonZ);
}

// Offers a flag for each nation that has a captain, leaving out the active nation, which is the
// receiver and cannot be its own source.
engine::Node* MenuTransferResources::createNationsBar() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFlagAtlas);
    GamePlayer* player = GamePlayer::getInstance();
    const int active = player->getNation();
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(kFlagSpacing);
    for (const VariantMap& row : Zarezaduv::getInstance()->getNationsData()) {
        const int id = Helper::getMapInt(row, "ID");
        // Nation IDs count from 1 and captain slots from 0, so the row with ID 3 asks for captain
        // 2.
        if (id == active || !player->hasCaptain(id - 1)) {
            continue;
        }
        const std::string flag = Helper::getMapString(row, "ButtonFlag");
        ButtonToggle* toggle = ButtonToggle::create("", "", flag, flag, engine::ui::TextureResType::PLIST);
        if (!toggle) {
            continue;
        }
        // Both states use the same flag picture, so this darker tint on the normal state is what
        // tells an unselected flag from the selected one.
        if (engine::ui::Scale9Sprite* off = toggle->getRendererNormal()) {
            off->setColor(kFlagTint);
        }
        // The tag carries the nation ID; getCurrNationID reads the selection back from it.
        toggle->setTag(id);
        // The screen turns the flags on and off: a tap on the selected flag keeps it on.
        toggle->toggleOnTouch = false;
        toggle->addClickEventListener([this](engine::Ref* sender) { btnNationTapped(sender); });
        box->addChild(toggle);
        _nationToggles.push_back(toggle);
    }
    // Measured after the flags are in. A box 60 wide gives a panel of 180 + 20 = 200, a box 230
    // wide one of 250.
    const engine::Size boxSize = box->getContentSize();
    return createPanel(box, engine::Size(std::max(kFlagPanelMinWidth, boxSize.width) + kFlagPanelMargin.width,
                                         boxSize.height + kFlagPanelMargin.height));
}

// The numbers start at 0 and get the source captain's stocks from updateSrcResources.
engine::Node* MenuTransferResources::createSrcResInfo() {
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(kSourceSpacing);
    for (ResourceType type : kResources) {
        NumberPrice* source = NumberPrice::create(type, 0, kWidgetSpacing);
        // Stored even when null, so that later code can test the entry instead of finding an old
        // pointer.
        resource(type).source = source;
        if (source) {
            box->addChild(source);
        }
    }
    return box;
}

engine::Node* MenuTransferResources::createSliders() {
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kSliderSpacing);
    row->setVAlign(MenuLayoutBox::VBottom);
    for (ResourceType type : kResources) {
        MenuLayoutBox* stack = MenuLayoutBoxVerticalReverse::create(kStackSpacing);
        Resource& entry = resource(type);
        entry.amount = NumberPrice::create(type, 0, kWidgetSpacing);
        if (entry.amount) {
            stack->addChild(entry.amount);
        }
        entry.slider = createSlider(type, [this](engine::Ref* sender, engine::ui::Slider::EventType event) {
            sldResourceEvent(sender, event);
        });
        stack->addChild(entry.slider);
        row->addChild(stack);
    }
    // The panel is sized from the finished row, so this has to follow the loop.
    const engine::Size rowSize = row->getContentSize();
    const engine::Size size(rowSize.width + kSliderPanelMargin.width, rowSize.height + kSliderPanelMargin.height);
    engine::Node* panel = createPanel(row, size);
    panel->setColor(kSliderPanelColour);
    // A second white panel, larger by the border on each side: a width of 900 becomes 904. Its z
    // order of -1 draws it beneath the dark panel, so only a rim 2 wide remains visible.
    engine::Node* border =
        createWhitePanel(engine::Size(size.width + kSliderBorder * 2.0f, size.height + kSliderBorder * 2.0f));
    border->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    border->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    panel->addChild(border, -1);
    return panel;
}

engine::ui::Slider* MenuTransferResources::createSlider(ResourceType type, const SliderCallback& callback) {
    const auto plist = engine::ui::TextureResType::PLIST;
    engine::ui::Slider* slider = engine::ui::Slider::create();
    slider->setTag(type);
    slider->loadBarTexture("menu_slider_64.png", plist);
    slider->loadProgressBarTexture("menu_slider_64_bar.png", plist);
    slider->loadSlidBallTextures("menu_slider_64_dot.png", "menu_slider_64_dot.png", "", plist);
    slider->setScale9Enabled(true);
    // Only the width is fixed; the height is the one the slider has after its textures are loaded,
    // so the load calls come first.
    slider->setContentSize(engine::Size(kSliderWidth, slider->getContentSize().height));
    // Sets how many steps the slider has. getAmount divides by this same value, so changing it
    // alters the precision and not the range of amounts.
    slider->setMaxPercent(kMaxPercent);
    slider->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slider->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    slider->addEventListener(callback);
    return slider;
}

// Finds the entry at the type's position in kResources. A type that is not listed yields the first
// entry, so the index stays within the array.
MenuTransferResources::Resource& MenuTransferResources::resource(ResourceType type) {
    const auto found = std::find(kResources.begin(), kResources.end(), type);
    return _resources[found == kResources.end() ? 0 : static_cast<size_t>(found - kResources.begin())];
}

const MenuTransferResources::Resource& MenuTransferResources::getResource(ResourceType type) const {
    // Shares the lookup with the non-const version; the lookup itself changes nothing and the
    // result goes out as const.
    return const_cast<MenuTransferResources*>(this)->resource(type);
}

// Returns 0 when no flag is selected, which no nation uses; callers therefore test for a value
// below 1.
int MenuTransferResources::getCurrNationID() const { return _currNationToggle ? _currNationToggle->getTag() : 0; }

// Keeps at most one flag on. Null is accepted and clears the selection, after which the stocks and
// maxima become 0. Passing the flag already selected returns early and refreshes nothing, so code
// that needs new stocks calls updateSrcResources itself.
void MenuTransferResources::setCurrNationButton(ButtonToggle* toggle) {
    if (toggle == _currNationToggle) {
        return;
    }
    if (_currNationToggle) {
        _currNationToggle->setToggleState(false);
    }
    _currNationToggle = toggle;
    if (_currNationToggle) {
        _currNationToggle->setToggleState(true);
    }
    updateSrcResources();
}

void MenuTransferResources::btnNationTapped(engine::Ref* sender) {
    setCurrNationButton(dynamic_cast<ButtonToggle*>(sender));
}

// Recomputes what the selected captain can give. The maximum is the smaller of the source's stock
// and the receiver's free room: with 5000 steel at the source, and 6500 of 8000 filled at the
// receiver, it is 1500, while the source number still shows 5000.
void MenuTransferResources::updateSrcResources() {
    // Everything is cleared first, so that with no nation selected the numbers and maxima stay at
    // 0.
    for (Resource& entry : _resources) {
        entry.maximum = 0;
        if (entry.source) {
            entry.source->setPrice(0);
        }
    }
    const int nation = getCurrNationID();
    if (nation >= 1) {
        GamePlayer* player = GamePlayer::getInstance();
        const int source = nation - 1;
        const int active = player->getSlot();
        // A stock above its capacity leaves no room, not a negative one.
        const auto room = [](int capacity, int stock) { return std::max(0, capacity - stock); };
        // Both arrays are read with the index of _resources, so their order of steel, fuel, debris
        // must match kResources.
        const int stocks[] = {player->getSteel(source), player->getFuel(source), player->getDebris(source)};
        const int rooms[] = {room(player->getSteelDepotCapacity(active), player->getSteel()),
                             room(player->getFuelDepotCapacity(active), player->getFuel()),
                             room(player->getDebrisCapacity(active), player->getDebris())};
        for (size_t i = 0; i < _resources.size(); ++i) {
            _resources[i].maximum = std::max(0, std::min(stocks[i], rooms[i]));
            if (_resources[i].source) {
                _resources[i].source->setPrice(stocks[i]);
            }
        }
    }
    // The sliders keep their positions when the source changes, so the same share now means
    // another amount and the fee has to be worked out again.
    updateNumPrice();
}

// Turns the slider position into whole units, rounding halves up. At a quarter of the way with a
// maximum of 1503, 375.75 becomes 376; at the far end the result is exactly the maximum.
int MenuTransferResources::getAmount(ResourceType type) const {
    const Resource& entry = getResource(type);
    // Covers a slider not yet created and avoids a division by zero.
    if (!entry.slider || entry.slider->getMaxPercent() <= 0) {
        return 0;
    }
    const double share = static_cast<double>(entry.slider->getPercent()) / entry.slider->getMaxPercent();
    return static_cast<int>(std::floor(share * entry.maximum + 0.5));
}

void MenuTransferResources::updateNumPrice() {
    Zarezaduv* data = Zarezaduv::getInstance();
    int fee = 0;
    for (ResourceType type : kResources) {
        const int amount = getAmount(type);
        if (NumberPrice* widget = resource(type).amount) {
            widget->setPrice(amount);
        }
        // Each resource is priced on its own and the fees are summed, so one slider above zero can
        // be enough to enable the button.
        fee += data->getResouceTransferGold(type, amount);
    }
    if (_transferButton) {
        _transferButton->setPrice(fee);
        _transferButton->setEnabled(fee > 0);
    }
}

void MenuTransferResources::sldResourceEvent(engine::Ref* /*sender*/, engine::ui::Slider::EventType event) {
    // The sender is not needed, since all amounts are recomputed whichever slider moved.
    if (event == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
        updateNumPrice();
    }
}

void MenuTransferResources::btnTransferTapped(engine::Ref* /*sender*/) {
    // An open confirmation is removed before any check, so repeated taps do not stack dialogs and
    // a refused tap leaves none behind.
    removeChildByName(kConfirmName);
    if (getCurrNationID() < 1 || !_transferButton) {
        return;
    }
    // Taken from the button, where updateNumPrice put it, so the dialog asks for the same price
    // the player tapped.
    const int fee = _transferButton->getPrice();
    // Gold equal to the fee is enough; with less, no dialog opens.
    if (GamePlayer::getInstance()->getGold() < fee) {
        return;
    }
    MenuPriceTextGold* dialog = MenuPriceTextGold::create("LS_TRANSFER_RESOURCE", "LS_TRANSFER_CONFIRM_TEXT", fee,
                                                          [this](engine::Node* node) { btnDoTransferTapped(node); });
    if (!dialog) {
        return;
    }
    if (ButtonPrice* button = dialog->getPriceButton()) {
        button->setText("LS_TRANSFER");
    }
    // The name is what lets the next tap find and remove this dialog.
    dialog->setName(kConfirmName);
    addChild(dialog, kConfirmZ);
}

// Runs from the dialog's callback. The amounts go in the order steel, fuel, debris, followed by
// the source slot (nation minus 1) and the active slot as the receiver.
void MenuTransferResources::btnDoTransferTapped(engine::Ref* /*sender*/) {
    const int nation = getCurrNationID();
    if (nation < 1) {
        return;
    }
    GamePlayer::getInstance()->transferResources(
        getAmount(RESOURCE_STEEL), getAmount(RESOURCE_FUEL), getAmount(RESOURCE_DEBRIS), nation - 1,
        GamePlayer::getInstance()->getSlot(), this, [this](const VariantMap&) { onTransferred(); });
}

void MenuTransferResources::onTransferred() {
    for (Resource& entry : _resources) {
        if (entry.slider) {
            // The sliders go to zero before the update, so that it ends with amounts of 0 and the
            // old choice is not applied to the new stocks.
            entry.slider->setPercent(0);
        }
    }
    updateSrcResources();
}
