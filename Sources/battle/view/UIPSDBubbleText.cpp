/*
 * Keeps a speech bubble's back, and then the node's own size, in step with its text. Loading
 * records the back's size and the sample text's width once, and each new text is measured against
 * those two, so growth does not add up from call to call. Timed messages sit on top of this
 * through the node's actions and its visibility.
 */
#include "battle/view/UIPSDBubbleText.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <new>

UIPSDBubbleText* UIPSDBubbleText::create(const std::string& text) {
    auto* bubble = new (std::nothrow) UIPSDBubbleText();
    if (bubble && bubble->init(kLayout, text)) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

bool UIPSDBubbleText::init(const std::string& path, const std::string& text) {
    if (!PsdScene::init(path)) {
        return false;
    }
    _text = dynamic_cast<engine::Label*>(getChildByNameRecursive("TEXT"));
    _back = getChildByNameRecursive("BACK");
    if (!_text || !_back) {
        KVLog("UIPSDBubbleText::init() -> layer TEXT or BACK missing [%s]", path.c_str());
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Taken before setText replaces the layout's sample text, as both sizes are the baseline for
    // later growth.
    _backSizeAtLoad = _back->getContentSize();
    _textWidthAtLoad = _text->getContentSize().width;
    setCascadeOpacityEnabled(true);
    setText(text);
    return true;
}

void UIPSDBubbleText::setText(const std::string& text) {
    _text->setString(text);
    // With a sample 100 wide, a text of 130 widens the back by 30 and one of 80 by 0.
    const float grow = std::max(0.0f, _text->getContentSize().width - _textWidthAtLoad);
    _back->setContentSize(engine::Size(_backSizeAtLoad.width + grow, _backSizeAtLoad.height));
    // From the children alone, so a shorter text lets the bubble shrink back.
    setContentSize(engine::Size());
    setContentSize(Helper::calculateContentSize(this));
}

void UIPSDBubbleText::showMessage(const std::string& text, float seconds) {
    // Drops the pending Hide of an earlier message, which would otherwise cut the new one short.
    stopAllActions();
    setVisible(false);
    if (seconds <= 0.0f) {
        return;
    }
    setText(text);
    setVisible(true);
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::Hide::create()}));
}

std::string UIPSDBubbleText::getMessage() const { return isVisible() ? _text->getString() : std::string(); }
