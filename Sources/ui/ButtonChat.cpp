/*
 * Shows the state of the chat store and chat panel on a toggle button and passes touches back to
 * them. updateState polls both once a second, so a tap just asks the panel to open or close, and
 * the toggle picture follows at the next poll. A long touch flips the saved notification option
 * and reports the new value in a toast.
 */
#include "ui/ButtonChat.h"

#include "community/ChatMessageCache.h"
#include "community/ChatView.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <algorithm>
#include <new>

std::vector<ButtonChat*> ButtonChat::_instances;

ButtonChat* ButtonChat::create() {
    auto* button = new (std::nothrow) ButtonChat();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonChat::ButtonChat() { _instances.push_back(this); }

ButtonChat::~ButtonChat() {
    unschedule(kUpdateKey);
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
}

bool ButtonChat::init() {
    if (!ButtonToggle::init("", "", kOffImage, kOnImage, engine::ui::TextureResType::PLIST)) {
        return false;
    }
    addClickEventListener([this](engine::Ref* sender) { btnChatTapped(sender); });
    longTouchCallback = [this](ButtonSimple* sender) { btnChatLongTapped(sender); };
    setName("ButtonChat");
    workArea = GameLogic::getScreenWorkArea();
    setPosition(engine::Vec2(workArea.getMaxX() - kRightInset, workArea.getMaxY() - kTopInset));
    // The panel's state sets the toggle, not the tap.
    toggleOnTouch = false;
    // Run once by hand, as the first scheduled call comes a full interval later and the badge
    // would be out of date until then.
    updateState(0.0f);
    schedule([this](float dt) { updateState(dt); }, kUpdateInterval, kUpdateKey);
    return true;
}

std::string ButtonChat::getDescription() const { return "ButtonChat"; }

void ButtonChat::updateState(float) {
    ChatMessageCache* cache = ChatMessageCache::getInstance();
    setLabelNumber(cache->getUnreadedCount());
    if (!cache->isEnabled()) {
        setVisible(false);
    }
    // Reads _instance directly instead of calling getOrCreateInstance, so polling does not build a
    // panel nobody has opened. The tap handler is the place that creates it.
    if (isVisible() && ChatView::_instance) {
        setToggleState(ChatView::_instance->isOpened());
    }
}

void ButtonChat::btnChatTapped(engine::Ref*) {
    KVLog("btnChatTapped ");
    if (ChatView* view = ChatView::getOrCreateInstance()) {
        view->open(!view->isOpened());
    }
}

void ButtonChat::btnChatLongTapped(ButtonSimple*) {
    KVLog("btnChatLongTapped");
    Options* options = Options::GetInstance();
    // The negated value is the new setting: it is stored first and then also picks the toast text.
    const bool notify = !options->GetOptionBool(Options::STORE_CHAT_NOTIFY);
    options->SetOption(Options::STORE_CHAT_NOTIFY, notify);
    showToast(notify ? "LS_CHAT_NOTIFICATION_ON" : "LS_CHAT_NOTIFICATION_OFF");
}

// The toast is a child of the topmost node, not of the button, so it stays on screen if the button
// goes away. Without a topmost node nothing is shown, but the option has already changed.
void ButtonChat::showToast(const std::string& textKey) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return;
    }
    engine::Label* toast = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(textKey), "Roboto-Bold", 24.0f);
    toast->setTextColor(engine::Color4B(255, 255, 255, 255));
    toast->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    toast->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -2.0f));
    const engine::Size area = topmost->getContentSize();
    toast->setPosition(engine::Vec2(area.width * 0.5f, area.height * 0.8f));
    topmost->addChild(toast, kToastZ);
    // Fade and rise run together, then RemoveSelf takes the label out of its parent. On an area
    // 800 high it starts at 640 and rises 80 to 720 in two seconds.
    toast->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(kToastSeconds),
                                engine::MoveBy::create(kToastSeconds, engine::Vec2(0.0f, area.height * kToastRise))}),
         engine::RemoveSelf::create()}));
}
