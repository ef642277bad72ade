/*
 * Builds a scrolling column of collection panels by joining the account's collection entries with
 * the game data of the same ID. Each panel holds both a reward button and a gold amount, and a
 * single switch decides which of the two shows. A tap sends the collection's ID to the account;
 * the reply comes back with that ID, finds the panel by tag and applies the switch again. Node
 * names and tags are what link building, tap and reply, so they must stay in step.
 */
#include "screens/fleet_development/MenuResearchCollection.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuResearchList.h"
#include "screens/fleet_development/MenuShipCard.h"
#include "ui/ButtonReward.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutTableHorizontal.h"
#include "ui/NumberPrice.h"

#include <algorithm>

namespace {

// Used at two levels: for the column in the scroll view and for the content box in each panel.
// Lookups by name search direct children, so the two don't collide.
constexpr const char* kLayoutName = "layout";
constexpr const char* kRewardName = "btnReward";
constexpr const char* kPriceName = "priceGold";
const engine::Color4B kPanelColour(19, 48, 71, 120);

// An unknown frame gives an empty sprite, so callers can position the result without a null check.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// The scale goes to zero along with the visibility so that the hidden child takes no room. The box
// has to be laid out again before the change counts.
void showScaled(engine::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
        node->setScale(shown ? 1.0f : 0.0f);
    }
}

} // namespace

MenuResearchCollection* MenuResearchCollection::_instance = nullptr;

MenuResearchCollection::MenuResearchCollection() : MenuSceneLayer(kType) { _instance = this; }

// The pointer is cleared just when it still names this screen: a newer screen built before this
// one is destroyed has already taken it over.
MenuResearchCollection::~MenuResearchCollection() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResearchCollection* MenuResearchCollection::create() { return createScreen<MenuResearchCollection>(); }

std::string MenuResearchCollection::getDescription() const { return "MenuResearchCollection"; }

bool MenuResearchCollection::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    return true;
}

void MenuResearchCollection::runScene() {
    KVLog("MenuResearchCollection runScene()");
    // Both atlases load before the sprites below, which look their frames up by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(MenuResearch::kResearchAtlas);
    createBackGroundPatternTiled(MenuResearch::kBackgroundPattern);
    engine::Sprite* topRight = frameSprite("m_research_blueprint_tr.png");
    topRight->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    topRight->setPosition(_screenSize.width, _screenSize.height - 80.0f);
    addChild(topRight);
    engine::Sprite* bottomLeft = frameSprite("m_research_blueprint_bl.png");
    bottomLeft->setAnchorPoint(engine::Vec2());
    bottomLeft->setPosition(0.0f, 0.0f);
    addChild(bottomLeft);
    createCollections();
    createTopLinePatternTiled(MenuResearch::kTopLinePattern);
    createButtonBack();
    addChild(MenuResearch::createTopBar(_workArea, false), kButtonZ);
    createButtonChat();
    createButtonOptions();
}

void MenuResearchCollection::createCollections() {
    // The top 80 units are left to the bar.
    const engine::Size viewSize(_screenSize.width, _screenSize.height - 80.0f);
    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setContentSize(viewSize);
    _scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _scrollView->setPosition(engine::Vec2(_screenSize.width * 0.5f, 0.0f));

    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(10.0f);
    box->setReverseSortMode(true);
    for (const Variant& entry : GamePlayer::getInstance()->getCollections()) {
        // Entries that aren't maps are skipped, as are collections for which createCollection
        // returns null; getPanel finds nothing for those later.
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        if (engine::Node* panel = createCollection(entry.asValueMap())) {
            box->addChild(panel);
        }
    }
    // Placement reads the box's height, so it comes after the panels have been added.
    MenuResearchList::placeInScrollView(_scrollView, box);
    box->setName(kLayoutName);
    _scrollView->addChild(box);
    addChild(_scrollView);
}

// The account's entry supplies ID, progress and gold; the game data supplies the name and the ship
// types. An ID without game data yields null.
engine::Node* MenuResearchCollection::createCollection(const VariantMap& entry) {
    const int id = Helper::getMapInt(entry, "ID");
    const VariantMap data = Zarezaduv::getInstance()->getCollectionData(id);
    if (data.empty()) {
        return nullptr;
    }
    const bool rewarded = Helper::getMapBool(entry, "Rewarded");
    const bool completed = Helper::getMapBool(entry, "Completed");
    const int gold = Helper::getMapInt(entry, "Gold");

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(20.0f);
    content->setReverseSortMode(true);
    MenuLabelStyle::Style style;
    style.size = 30.0f;
    style.shadow = engine::Size(2.0f, -2.0f);
    content->addChild(MenuLabelStyle::createLabel(
        LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(data, "Name")), style));
    MenuLayoutTableHorizontal* cards = MenuLayoutTableHorizontal::create(_screenSize.width - 80.0f, 0.0f);
    for (const Variant& type : Helper::getMapVector(data, "ShipTypes")) {
        if (MenuShipCard* card = createShipCard(type.asInt(), rewarded)) {
            cards->addChild(card);
        }
    }
    content->addChild(cards);
    ButtonReward* reward = ButtonReward::create("LS_REWARD", RESOURCE_GOLD, gold);
    // The tag carries the collection ID to btnRewardTapped. The panel below gets the same tag for
    // getPanel, which looks among the column's direct children and so doesn't meet this button.
    reward->setTag(id);
    reward->setName(kRewardName);
    reward->addClickEventListener([this](engine::Ref* sender) { btnRewardTapped(sender); });
    content->addChild(reward);
    engine::Node* price = engine::Node::create();
    // The amount sits in a node as large as the button, so swapping one for the other keeps the
    // content's height.
    price->setContentSize(reward->getContentSize());
    price->setName(kPriceName);
    NumberPrice* amount = NumberPrice::createGold(gold, 5.0f);
    amount->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    amount->setPosition(price->getContentSize().width * 0.5f, price->getContentSize().height * 0.5f);
    price->addChild(amount);
    content->addChild(price);

    engine::LayerColor* panel = engine::LayerColor::create(kPanelColour);
    // A colour layer ignores its anchor by default; turning that off lets the centre anchor set
    // below take effect.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setTag(id);
    content->setName(kLayoutName);
    panel->addChild(content);
    // The button shows for a collection that is completed and not rewarded. Completed false gives
    // true here, and so does rewarded true, and both show the gold amount instead.
    showRewardState(panel, !completed || rewarded);
    return panel;
}

void MenuResearchCollection::showRewardState(engine::Node* panel, bool withoutButton) {
    auto* content = dynamic_cast<MenuLayoutBox*>(panel->getChildByName(kLayoutName));
    if (content == nullptr) {
        return;
    }
    showScaled(content->getChildByName(kRewardName), !withoutButton);
    showScaled(content->getChildByName(kPriceName), withoutButton);
    // The layout runs at once because the next line reads the new size. With content 300 high the
    // panel becomes 340 high and the content's centre lands at 170.
    content->forceDoLayout();
    const engine::Size size = content->getContentSize();
    panel->setContentSize(
        engine::Size(engine::Director::getInstance()->getWinSize().width - 20.0f, size.height + 40.0f));
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    content->setPosition(panel->getContentSize().width * 0.5f, panel->getContentSize().height * 0.5f);
}

MenuShipCard* MenuResearchCollection::createShipCard(int shipType, bool rewarded) {
    MenuShipCard* card = MenuShipCard::create(shipType, 0);
    if (card == nullptr) {
        return nullptr;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // A rewarded collection lights its whole set of cards, whatever the player still holds.
    const bool lit = rewarded || player->hasShipCard(shipType) || player->hasPlayerShipType(shipType);
    card->setSelected(lit);
    card->setOpacity(lit ? 255 : kDimmedOpacity);
    return card;
}

void MenuResearchCollection::btnRewardTapped(engine::Ref* button) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (widget == nullptr) {
        return;
    }
    GamePlayer::getInstance()->rewardCollection(widget->getTag());
    // Disabled once the request is made, so that further taps on this button don't repeat it.
    widget->setEnabled(false);
}

// The state is read back from the account, so the account must have recorded the reward before it
// calls this. The column is laid out again afterwards because the panel's size was set anew.
void MenuResearchCollection::handleRewardCollection(int collectionID) {
    KVLog("MenuResearchCollection::handleRewardCollection() -> id[%i]", collectionID);
    engine::Node* panel = getPanel(collectionID);
    if (panel == nullptr) {
        return;
    }
    showRewardState(panel, GamePlayer::getInstance()->hasRewardCollection(collectionID));
    if (auto* box = dynamic_cast<MenuLayoutBox*>(_scrollView->getInnerContainer()->getChildByName(kLayoutName))) {
        box->forceDoLayout();
    }
}

engine::Node* MenuResearchCollection::getPanel(int collectionID) const {
    // _instance is set in the constructor, before the scroll view exists, hence the check. A panel
    // returned from here also tells handleRewardCollection that _scrollView can be used.
    if (_scrollView == nullptr) {
        return nullptr;
    }
    engine::Node* box = _scrollView->getInnerContainer()->getChildByName(kLayoutName);
    return box ? box->getChildByTag(collectionID) : nullptr;
}
