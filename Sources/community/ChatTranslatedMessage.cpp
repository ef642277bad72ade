/*
 * Sets up an ordinary message bubble for the translated text, then tints it; the tint waits for
 * init() to succeed, and a bubble that fails is deleted.
 */
#include "community/ChatTranslatedMessage.h"

#include <new>

namespace {

const engine::Color3B kTranslationColor(169, 239, 252);

} // namespace

ChatTranslatedMessage* ChatTranslatedMessage::create(const std::string& text) {
    auto* bubble = new (std::nothrow) ChatTranslatedMessage();
    if (bubble && bubble->init(0, text, nullptr, false)) {
        bubble->setBackgroundColor(kTranslationColor);
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

std::string ChatTranslatedMessage::getDescription() const { return "ChatTranslatedMessage"; }
