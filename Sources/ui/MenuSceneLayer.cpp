#include "ui/MenuSceneLayer.h"

#include "battle/view/UILagChart.h"
#include "community/MenuRadio.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "server/GameServer.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonOptions.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>

bool MenuSceneLayer::_arrowStore = false;

namespace {

constexpr float kBarHeight = 30.0f;
// The title strip's upper edge hides above the screen.
constexpr float kTopLineOverhang = 28.0f;
constexpr const char* kBoldFont = "Roboto-Bold";

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createOutlinedLabel(const std::string& text, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kBoldFont, size);
    label->setTextColor(colour);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    return label;
}

} // namespace

MenuSceneLayer::MenuSceneLayer(Type type) : _type(type) {}

MenuSceneLayer::~MenuSceneLayer() { setTouchesEnabled(false); }

std::string MenuSceneLayer::getDescription() const { return "MenuSceneLayer"; }

// A new screen starts one screen to the right, where the controller slides it in from.
bool MenuSceneLayer::init() {
    if (!ClippingRectangleNode::init()) {
        return false;
    }
    _screenSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    _centre = engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    _scale = _workArea.size.height / kDesignHeight;
    setClippingRegion(engine::Rect(engine::Vec2(), _screenSize));
    setContentSize(_screenSize);
    setAnchorPoint(engine::Vec2());
    setPosition(_screenSize.width, 0.0f);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);

    _radio = MenuRadio::create();
    if (_radio) {
        addChild(_radio, kRadioZ);
    }
    _upgradeBar = createServerBar(110, "LS_SERVER_WILL_BE_UPGRADED_AFTER", engine::Color4B(255, 255, 0, 255));
    _upgradeLabel = static_cast<engine::Label*>(_upgradeBar->getChildren().front());
    _unavailableBar = createServerBar(150, "LS_SERVER_UNAVAILABLE", engine::Color4B(255, 0, 0, 255));
    _unavailableLabel = static_cast<engine::Label*>(_unavailableBar->getChildren().front());

    _lagLabel = createOutlinedLabel("000", 16.0f, engine::Color4B(255, 255, 255, 255));
    _lagLabel->setAnchorPoint(engine::Vec2());
    _lagLabel->setPosition(_workArea.origin);
    addChild(_lagLabel, kFurnitureZ);

    createOnlineTimer();
    if (Options::GetInstance()->GetOptionBool(Options::STORE_LAG_CHART)) {
        createLagChart();
    }
    setTouchesEnabled(true);
    // The history screens never leave their story for the server's state.
    if (_type != 14 && _type != 15) {
        updateEachSecond();
        schedule([this](float) { updateEachSecond(); }, kUpdateIntervalSeconds, kUpdateScheduleKey);
    }
    return true;
}

engine::LayerColor* MenuSceneLayer::createServerBar(uint8_t alpha, const std::string& key,
                                                    const engine::Color4B& textColour) {
    engine::LayerColor* bar =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, alpha), _screenSize.width, kBarHeight);
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint(engine::Vec2());
    bar->setPosition(0.0f, _screenSize.height);
    engine::Label* label = createOutlinedLabel(localized(key), 18.0f, textColour);
    label->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    bar->addChild(label);
    addChild(bar, kFurnitureZ);
    return bar;
}

void MenuSceneLayer::createOnlineTimer() {
    _timerBackground = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), 180.0f, 28.0f);
    _timerBackground->setIgnoreAnchorPointForPosition(false);
    _timerBackground->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _timerBackground->setPosition(_screenSize.width * 0.5f, _screenSize.height);
    _timerBackground->setVisible(false);
    addChild(_timerBackground, kFurnitureZ);
    _timerBox = MenuLayoutBoxHorizontal::create(15.0f);
    _timerBox->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    _timerBackground->addChild(_timerBox);
    _timerNameLabel = engine::Label::createWithSystemFont("", kBoldFont, 20.0f);
    _timerTimeLabel = createOutlinedLabel("09:29", 20.0f, engine::Color4B(255, 255, 255, 255));
    _timerBox->addChild(_timerNameLabel);
    _timerBox->addChild(_timerTimeLabel);
    _timerBox->doLayout();
}

// ---- The once-a-second update.

void MenuSceneLayer::updateEachSecond() {
    const GameLogic* logic = GameLogic::getInstanceIfExists();
    const GameServer* server = GameServer::getInstanceIfExists();
    const bool running = logic && logic->_isRunning;
    const bool loggedIn = server && server->_loggedIn;
    if (running != _lastLogicRunning || loggedIn != _lastLoggedIn) {
        moveBar(_unavailableBar, running && !loggedIn);
        _lastLogicRunning = running;
        if (loggedIn != _lastLoggedIn) {
            _lastLoggedIn = loggedIn;
            onServerConnected(loggedIn);
        }
    }
    const int upgrade = server ? static_cast<int>(server->_serverUpgradeTime) : 0;
    if ((upgrade > 0) != _lastUpgradeShown) {
        _lastUpgradeShown = upgrade > 0;
        moveBar(_upgradeBar, _lastUpgradeShown);
    }
    if (upgrade > 0) {
        _upgradeLabel->setString(localized("LS_SERVER_WILL_BE_UPGRADED_AFTER") + " " +
                                 Helper::SecondsToTimeString(upgrade));
    }
    if (loggedIn && server->_lastLag != _lastLag) {
        _lastLag = server->_lastLag;
        char text[24];
        std::snprintf(text, sizeof text, "[%d]", _lastLag);
        _lagLabel->setString(text);
    }
    updateOnlineTimer();
    updateCWBattleTimer();
}

// A shown bar slides down into view; a hidden one waits just above the screen.
void MenuSceneLayer::moveBar(engine::Node* bar, bool shown) {
    bar->stopAllActions();
    const float y = shown ? _screenSize.height - bar->getContentSize().height : _screenSize.height;
    bar->runAction(engine::MoveTo::create(kBarSlideSeconds, engine::Vec2(0.0f, y)));
}

void MenuSceneLayer::updateOnlineTimer() {
    const GameLogic* logic = GameLogic::getInstanceIfExists();
    const float seconds = logic ? logic->_battleJoinTimer : 0.0f;
    if (seconds <= 0.0f) {
        _timerBackground->setVisible(false);
        _timerBattleType = -1;
        return;
    }
    const int whole = static_cast<int>(seconds);
    _timerBackground->setVisible(true);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    _timerTimeLabel->setString(text);
    if (logic->_onlineBattleType != _timerBattleType) {
        _timerBattleType = logic->_onlineBattleType;
        _timerNameLabel->setString(GameLogic::getBattleNameOnline(_timerBattleType));
        _timerBox->forceDoLayout();
        _timerBackground->setContentSize(
            engine::Size(_timerBox->getContentSize().width + 10.0f, _timerBackground->getContentSize().height));
    }
}

void MenuSceneLayer::updateCWBattleTimer() {}

void MenuSceneLayer::onCurrent() { updateArrowStore(); }

void MenuSceneLayer::appWillEnterForeground() { updateArrowStore(); }

void MenuSceneLayer::onServerConnected(bool /*connected*/) {}

bool MenuSceneLayer::backButtonPressed() {
    GameLogic* logic = GameLogic::getInstance();
    if (logic->_animatingLayer || logic->_sceneLayers.size() < 2) {
        return false;
    }
    logic->popSceneLayer(true, true);
    return true;
}

// ---- Touches.

bool MenuSceneLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void MenuSceneLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MenuSceneLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MenuSceneLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MenuSceneLayer::setTouchesEnabled(bool enabled) {
    if (enabled == isTouchesEnabled()) {
        return;
    }
    if (!enabled) {
        // A screen can outlive the director at shutdown; its listener went with it.
        if (engine::Director* director = engine::Director::getInstanceIfExists()) {
            director->getEventDispatcher()->removeEventListener(_touchListener);
        }
        _touchListener->release();
        _touchListener = nullptr;
        return;
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void MenuSceneLayer::setSwallowTouches(bool swallow) {
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

bool MenuSceneLayer::isSwallowTouches() const { return _touchListener && _touchListener->isSwallowTouches(); }

// ---- Building blocks.

void MenuSceneLayer::createTitle(const std::string& key) {
    engine::Label* title = engine::Label::createWithSystemFont(localized(key), kBoldFont, 52.0f);
    title->setTextColor(engine::Color4B(240, 223, 193, 255));
    title->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // Length 4 at -60 degrees.
    title->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -3.464f), 0);
    if (_topLine) {
        _topLine->addChild(title);
    }
}

engine::Node* MenuSceneLayer::createPatternTiled(const std::string& image, const engine::Rect& rect) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(image);
    if (!texture) {
        return engine::Node::create();
    }
    engine::TexParams params;
    params.wrapS = engine::TextureWrap::REPEAT;
    params.wrapT = engine::TextureWrap::REPEAT;
    texture->setTexParameters(params);
    engine::Rect area = rect;
    if (area.size.height <= 0.0f) {
        area.size.height = texture->getContentSize().height;
    }
    return engine::Sprite::createWithTexture(texture, area);
}

void MenuSceneLayer::createTopLinePatternTiled(const std::string& image) {
    _topLine = createPatternTiled(image, engine::Rect(0.0f, 0.0f, _screenSize.width, 0.0f));
    _topLine->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _topLine->setPosition(_centre.x, _screenSize.height + kTopLineOverhang);
    addChild(_topLine);
}

void MenuSceneLayer::createBackGroundPatternTiled(const std::string& image) {
    engine::Node* background = createPatternTiled(image, engine::Rect(engine::Vec2(), _screenSize));
    background->setPosition(_centre);
    addChild(background);
}

void MenuSceneLayer::createBackGroundPatternScaled(const std::string& image) {
    engine::Sprite* background = engine::Sprite::create(image);
    if (!background || background->getContentSize().width <= 0.0f) {
        return;
    }
    background->setScale(_screenSize.width / background->getContentSize().width);
    background->setPosition(_centre);
    addChild(background);
}

void MenuSceneLayer::createButtonBack() {
    createButtonBack([this](engine::Ref*) { backButtonPressed(); });
}

void MenuSceneLayer::createButtonBack(const std::function<void(engine::Ref*)>& callback) {
    _buttonBack = ButtonBack::create(callback);
    if (!_buttonBack) {
        return;
    }
    _buttonBack->setPosition(_workArea.getMinX() + _buttonBack->getContentSize().width * 0.5f,
                             _workArea.getMaxY() - 40.0f);
    addChild(_buttonBack, kButtonZ);
}

void MenuSceneLayer::createButtonChat() {
    ButtonChat* chat = ButtonChat::create();
    if (!chat) {
        return;
    }
    const GamePlayer* player = GamePlayer::getInstanceIfExists();
    chat->setVisible(!player || player->getTutorialStep() > kChatTutorialStep);
    addChild(chat, kButtonZ);
}

void MenuSceneLayer::createButtonOptions() {
    _buttonOptions = ButtonOptions::create();
    if (_buttonOptions) {
        addChild(_buttonOptions, kButtonZ);
    }
}

void MenuSceneLayer::createButtonStore() {
    _buttonStore = ButtonSimple::create("menu_button_store.png", "menu_button_store_sel.png", "",
                                        engine::ui::TextureResType::PLIST);
    if (!_buttonStore) {
        return;
    }
    _buttonStore->setPosition(_workArea.getMaxX() - 50.0f, _workArea.getMaxY() - 140.0f);
    _buttonStore->addClickEventListener([this](engine::Ref*) {
        _buttonStore->removeChildByName("arrow");
        GameLogic::getInstance()->pushSceneLayer(MenuStore::create(5), true, true);
        _arrowStore = true;
    });
    addChild(_buttonStore, kButtonZ);
    updateArrowStore();
}

void MenuSceneLayer::updateArrowStore() {
    if (!_buttonStore) {
        return;
    }
    _buttonStore->removeChildByName("arrow");
    const GamePlayer* player = GamePlayer::getInstanceIfExists();
    if (_arrowStore || !player || player->getPurchasedGold() > 0 || player->getLevel() < kArrowStoreMinLevel ||
        _tutorialLayerDark) {
        return;
    }
    engine::Sprite* arrow = engine::Sprite::create(kTutorialArrowImage);
    if (!arrow) {
        return;
    }
    arrow->setPosition(-50.0f, 50.0f);
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(0.25f, engine::Vec2(40.0f, 0.0f)),
                                  engine::MoveBy::create(0.5f, engine::Vec2(-40.0f, 0.0f))})));
    _buttonStore->addChild(arrow, 1, "arrow");
}

void MenuSceneLayer::createLagChart() {
    if (_lagChart) {
        return;
    }
    UILagChart* chart = UILagChart::create();
    if (!chart) {
        return;
    }
    if (chart->getPosition().distance(engine::Vec2()) <= 1.0f) {
        chart->setPosition(_workArea.getMidX(), _workArea.getMaxY() - chart->getContentSize().height * 0.5f);
    }
    addChild(chart, kFurnitureZ);
    _lagChart = chart;
}
