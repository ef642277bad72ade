/*
 * Supplies the game-event banners with their texts, avatars and panel. A kind builds its sentence
 * from localisation keys, picks an avatar and calls initWithAvatarAndText(), which puts both in a
 * row and passes it to initWithContent(). That method runs the base init and then shows the
 * content for the default lifetime.
 */
#include "community/MenuInviteTopGameEvent.h"

#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuPlayerIcon.h"

#include <cstdio>

namespace {

const engine::Size kMinSize(300.0f, 50.0f);

} // namespace

std::string MenuInviteTopGameEvent::localized(const std::string& key) {
    // An empty key is returned as it is, without a lookup, so a missing name leaves an empty place
    // in the sentence.
    return key.empty() ? key : LocalizationSystem::getInstance()->getLocalizedString(key);
}

std::string MenuInviteTopGameEvent::shipSentence(int shipType, const std::string& key) {
    char text[512];
    // The ship's name is itself a key and is localised too. The result is cut at 511 bytes.
    std::snprintf(text, sizeof(text), "%s \"%s\" %s", localized("LS_SHIP").c_str(),
                  localized(Zarezaduv::getInstance()->getShipName(shipType)).c_str(), localized(key).c_str());
    return text;
}

std::string MenuInviteTopGameEvent::quotedSentence(const std::string& nameKey, const std::string& key) {
    char text[512];
    std::snprintf(text, sizeof(text), "\"%s\" %s", localized(nameKey).c_str(), localized(key).c_str());
    return text;
}

bool MenuInviteTopGameEvent::initWithContent(engine::Node* content) {
    if (!MenuInviteTop::init(kBackground, kMinSize)) {
        return false;
    }
    // The content must not be null: it is used here without a check.
    content->setCascadeOpacityEnabled(true);
    showContent(content, kDefaultLifetime);
    return true;
}

bool MenuInviteTopGameEvent::initWithAvatarAndText(engine::Node* avatar, const std::string& text, float fontSize,
                                                   float width) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(0.0f);
    // A null avatar is allowed; the row then holds the text alone.
    if (avatar) {
        row->addChild(avatar);
    }
    row->addChild(createTextInBox(text, fontSize, engine::Size(width, 0.0f)));
    return initWithContent(row);
}

engine::Node* MenuInviteTopGameEvent::createAccountAvatar() {
    // Icon and paid value are read once, so a later change doesn't reach this avatar.
    const GamePlayer* account = GamePlayer::getInstance();
    return MenuMemberIcon::create(account->getIcon(), account->getPaid(), kAvatarSize);
}

engine::Node* MenuInviteTopGameEvent::createFollowingAvatar() { return MenuPlayerIcon::create(kAvatarSize); }
