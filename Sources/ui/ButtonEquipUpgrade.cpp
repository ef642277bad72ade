/*
 * Builds an equipment button out of sprites and labels and switches its parts by state. init reads
 * the item's type and prices, builds icons, progress bar and price row, and ends in setState,
 * which from then on decides what is visible and how the button is tinted. setProgress and setTime
 * update the bar and the countdown in any state, but setState shows them just while building. The
 * price colours come from the player's steel and gold at the moment the row appears.
 */
#include "ui/ButtonEquipUpgrade.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>
#include <new>

namespace {

constexpr const char* kImage = "menu_button_box_white_50h.png";
const engine::Color4B kCannotPay(255, 0, 0, 255);
const engine::Color4B kCanPay(85, 78, 69, 255);

// Clears `known` for a value outside the enum, and setState then keeps the tint already on the
// button instead of applying the default colour.
engine::Color3B tintOf(int state, bool& known) {
    known = true;
    switch (state) {
    case ButtonEquipUpgrade::Locked:
        return engine::Color3B(100, 100, 100);
    case ButtonEquipUpgrade::Buyable:
    case ButtonEquipUpgrade::Building:
        return engine::Color3B(191, 191, 191);
    case ButtonEquipUpgrade::Built:
        return engine::Color3B(80, 248, 80);
    case ButtonEquipUpgrade::Installed:
        return engine::Color3B(248, 255, 186);
    case ButtonEquipUpgrade::Refused:
        return engine::Color3B(248, 80, 80);
    default:
        known = false;
        return engine::Color3B();
    }
}

} // namespace

ButtonEquipUpgrade* ButtonEquipUpgrade::create(const VariantMap& itemMap, int levelIndex) {
    auto* button = new (std::nothrow) ButtonEquipUpgrade();
    if (button && button->init(itemMap, levelIndex)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonEquipUpgrade::init(const VariantMap& itemMap, int levelIndex) {
    if (!ButtonSimple::init(kImage, "", "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    // The pressed image fell back to the normal one in ButtonSimple; so does the disabled
    // one, so that a disabled button shows its own tint.
    if (!getRendererDisabled()) {
        loadTextureDisabled(kImage, engine::ui::TextureResType::PLIST);
    }
    setScale9Enabled(true);
    // Set before the parts are built, because they are placed from getContentSize(): at 64x64 the
    // centre is (32, 32).
    setContentSize(engine::Size(kSize, kSize));
    setShadowOffset(engine::Vec2(2, -2));
    // The pressed and disabled tints are set here once. setState recolours the normal renderer
    // alone, so these two stay the same in every state.
    if (getRendererClicked()) {
        getRendererClicked()->setColor(engine::Color3B(248, 255, 186));
    }
    if (getRendererDisabled()) {
        getRendererDisabled()->setColor(engine::Color3B(111, 111, 111));
    }
    if (getRendererNormal()) {
        getRendererNormal()->setColor(engine::Color3B(191, 191, 191));
    }
    // These fields must be filled before the build calls: buildIcons uses index and itemType,
    // createPrice the two prices.
    index = levelIndex;
    itemType = Helper::getMapInt(itemMap, "ItemType");
    steelPrice = Helper::getMapInt(itemMap, "Steel");
    goldPrice = Helper::getMapInt(itemMap, "Gold");
    buildIcons();
    buildProgress();
    createPrice();
    // Comes last because setState uses the icons, bar, label and price box without null checks. It
    // also hides the price box, so the first change to Buyable passes the check in setPriceVisible
    // and colours the prices.
    setState(Locked);
    return true;
}

std::string ButtonEquipUpgrade::getDescription() const { return "ButtonEquipUpgrade"; }

void ButtonEquipUpgrade::buildIcons() {
    // The atlas has to be in the frame cache before the sprites below are looked up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    const std::string frame = "menu_eq_icon_" + Zarezaduv::getEquipmentItemTypeIconSuffix(itemType) + ".png";
    const engine::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    // Makes two copies of the same picture at the same place, one coloured and one grey, and
    // setState shows one of them. A missing frame gives an empty sprite, so both pointers are
    // valid afterwards.
    for (engine::Sprite** picture : {&icon, &iconGrey}) {
        *picture = engine::Sprite::createWithSpriteFrameName(frame);
        if (!*picture) {
            *picture = engine::Sprite::create();
        }
        (*picture)->setPosition(centre);
        addChild(*picture, 1);
    }
    iconGrey->setGrayscaleEnabled(true);
    iconGrey->setOpacity(128);
    char number[32];
    // Level index 3 gives "menu_eq_num_3.png". With its lower right corner as anchor it ends at
    // (57, 7) in the 64x64 button. A level without such a frame gets no number.
    std::snprintf(number, sizeof number, "menu_eq_num_%i.png", index);
    if (engine::Sprite* level = engine::Sprite::createWithSpriteFrameName(number)) {
        level->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        level->setPosition(engine::Vec2(centre.x + 25.0f, centre.y - 25.0f));
        addChild(level, 2);
    }
}

void ButtonEquipUpgrade::buildProgress() {
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("menu_progress_bar.png");
    progressTimer = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    progressTimer->setType(engine::ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate along x alone make the bar grow from left to
    // right at full height.
    progressTimer->setMidpoint(engine::Vec2(0.0f, 0.5f));
    progressTimer->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    progressTimer->setPercentage(0.0f);
    // At 64x64 this is (32, -8), just below the button's lower edge. The price row sits almost at
    // the same spot, at y = -13; setState shows the bar for Building and the prices for Buyable,
    // so it does not show both together.
    const engine::Vec2 at(getContentSize().width / 2.0f, getContentSize().height / 2.0f - 40.0f);
    progressTimer->setPosition(at);
    progressTimer->setColor(engine::Color3B(0, 255, 0));
    if (engine::ui::Scale9Sprite* back =
            engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_progress_colb.png")) {
        back->setContentSize(progressTimer->getContentSize());
        back->setPosition(
            engine::Vec2(progressTimer->getContentSize().width / 2.0f, progressTimer->getContentSize().height / 2.0f));
        // The negative z order draws the background behind the bar although it is the bar's child,
        // so it is hidden and shown along with it.
        progressTimer->addChild(back, -1);
    }
    progressTimer->setVisible(false);
    addChild(progressTimer, 3);
    timeLabel = engine::Label::createWithSystemFont("00s", "Roboto-Bold", 14.0f);
    timeLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    timeLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    timeLabel->setPosition(at);
    timeLabel->setVisible(false);
    addChild(timeLabel, 4);
}

void ButtonEquipUpgrade::createPrice() {
    priceBox = MenuLayoutBoxHorizontal::create(0.0f);
    priceBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    priceBox->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f - 45.0f));
    addChild(priceBox, 3);
    // A price of 0 gets neither mark nor label, and its label pointer stays null; setPriceVisible
    // checks for that.
    if (steelPrice != 0) {
        steelLabel = addPrice("menu_mark_steel.png", steelPrice);
    }
    if (goldPrice != 0) {
        goldLabel = addPrice("menu_mark_gold.png", goldPrice);
    }
}

// Appends the mark and then the amount, so the order of calls is the order in the row. A missing
// mark frame leaves the amount alone. The label is returned for later colouring.
engine::Label* ButtonEquipUpgrade::addPrice(const char* markFrame, int amount) {
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(markFrame)) {
        mark->setScale(0.5f);
        priceBox->addChild(mark);
    }
    engine::Label* label =
        engine::Label::createWithSystemFont(Helper::IntToThousandString(amount), "Roboto-Bold", 16.0f);
    priceBox->addChild(label);
    return label;
}

void ButtonEquipUpgrade::setState(int newState) {
    state = newState;
    progressTimer->setVisible(state == Building);
    timeLabel->setVisible(progressTimer->isVisible());
    icon->setVisible(state != Locked);
    iconGrey->setVisible(state == Locked);
    setPriceVisible(state == Buyable);
    bool known = false;
    const engine::Color3B tint = tintOf(state, known);
    if (known && getRendererNormal()) {
        getRendererNormal()->setColor(tint);
    }
}

// Colours are worked out only on the change from hidden to shown. With a steel price of 1500, a
// player holding 1200 sees red and one holding exactly 1500 sees the normal colour.
void ButtonEquipUpgrade::setPriceVisible(bool visible) {
    if (priceBox->isVisible() == visible) {
        return;
    }
    if (visible) {
        GamePlayer* player = GamePlayer::getInstance();
        if (steelLabel) {
            steelLabel->setTextColor(player->getSteel() < steelPrice ? kCannotPay : kCanPay);
        }
        if (goldLabel) {
            goldLabel->setTextColor(player->getGold() < goldPrice ? kCannotPay : kCanPay);
        }
    }
    priceBox->setVisible(visible);
}

// The starting value 0 matches the percentage set in buildProgress, so skipping an equal value
// leaves the bar correct from the first call.
void ButtonEquipUpgrade::setProgress(float percent) {
    if (percent != progress) {
        progress = percent;
        progressTimer->setPercentage(percent);
    }
}

void ButtonEquipUpgrade::setTime(int seconds) {
    // Avoids setting the label's text again for the same second. The initial 0 goes with the "00s"
    // the label was created with.
    if (seconds != timeLeft) {
        timeLeft = seconds;
        timeLabel->setString(Helper::SecondsToTimeString(seconds));
    }
}
