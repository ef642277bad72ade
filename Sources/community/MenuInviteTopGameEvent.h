// The common ground of the game-event banners (a level-up, new and built ships,
// finished upgrades and trainings, a joined fleet): a short notice on the white panel
// that lives the banner's 5 s and that a tap only fades out. The game-event dispatcher
// or the fleet model adds it to the topmost node. Engine thread; a reference-counted
// node of the scene graph.
#pragma once

#include "community/MenuInviteTop.h"

#include <string>

class MenuInviteTopGameEvent : public MenuInviteTop {
public:
    static constexpr const char* kBackground = "menu_message_white_shadow.png";
    static constexpr float kTextSize = 22.0f;
    static constexpr float kTextWidth = 400.0f;
    static constexpr float kAvatarSize = 64.0f;

    // "Ship "Name" <key>", the ship's name and the key localised.
    static std::string shipSentence(int shipType, const std::string& key);
    // "\"Name\" <key>", both localised.
    static std::string quotedSentence(const std::string& nameKey, const std::string& key);

protected:
    MenuInviteTopGameEvent() = default;

    // The white panel with `content`, slid in with its sound.
    bool initWithContent(engine::Node* content);
    // The panel with the avatar beside the text, centred in a box `width` wide.
    bool initWithAvatarAndText(engine::Node* avatar, const std::string& text, float fontSize, float width);
    // The local player's avatar as the account has it now, or one that follows its changes.
    static engine::Node* createAccountAvatar();
    static engine::Node* createFollowingAvatar();

    static std::string localized(const std::string& key);
};
