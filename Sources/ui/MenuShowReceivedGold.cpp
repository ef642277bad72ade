/*
 * Builds a small dialog on top of MenuSimple that shows an amount of gold and asks for one
 * acknowledgement. init lays out the header, the content and then the button through the base
 * class's building blocks, and stores the callback as the base's result callback. From then on the
 * ways out lead through the base's close(), which starts the slide-out and runs that callback at
 * most once.
 */
#include "ui/MenuShowReceivedGold.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <new>

MenuShowReceivedGold* MenuShowReceivedGold::create(int gold, const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuShowReceivedGold();
    if (dialog && dialog->init(gold, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuShowReceivedGold::~MenuShowReceivedGold() { KVLog("MenuShowReceivedGold destroy (%p)", static_cast<void*>(this)); }

bool MenuShowReceivedGold::init(int gold, const MenuCallback& callback) {
    // The base init must come first: it creates the panel that the header, content and button are
    // added to.
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuShowReceivedGold create (%p)", static_cast<void*>(this));
    _gold = gold;
    createHeaderWithText("");
    addContent(createBody(gold), true);
    // The button and the back key both close through close(), which confirms once.
    _resultCallback = callback;
    // The last argument must stay false. With true, the base would call closeMenu() before this
    // lambda, the dialog would already count as closing, and close() would return without running
    // the result callback.
    engine::ui::Button* ok = createBottomWithButton(
        "LS_OK", [this](engine::Node*) { close(); }, false);
    // The cast also copes with a null button, so a failed creation just skips the highlight.
    if (auto* button = dynamic_cast<ButtonSimple*>(ok)) {
        button->setBlick(ButtonPrice::kBlickImage);
    }
    return true;
}

std::string MenuShowReceivedGold::getDescription() const { return "MenuShowReceivedGold"; }

engine::Node* MenuShowReceivedGold::createBody(int gold) {
    auto* body = MenuLayoutBoxVertical::create(10.0f);
    auto* amountRow = MenuLayoutBoxHorizontal::create(0.0f);
    // A missing icon leaves the amount standing alone in its row.
    if (engine::Sprite* icon = ButtonPrice::createIconByType(RESOURCE_GOLD)) {
        amountRow->addChild(icon);
    }
    engine::Label* amount =
        engine::Label::createWithSystemFont(Helper::IntToThousandString(gold), "Roboto-Bold", 24.0f);
    amount->setTextColor(engine::Color4B(255, 255, 255, 255));
    amount->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    amount->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2));
    amountRow->addChild(amount);
    body->addChild(amountRow);
    engine::Label* text = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString("LS_RECEIVED_GOLD_TEXT"), "Roboto-Regular", 28.0f,
        engine::Size(kTextWidth, 0.0f), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    text->setTextColor(engine::Color4B(0, 0, 0, 255));
    body->addChild(text);
    return body;
}

void MenuShowReceivedGold::confirm() { close(); }
