#include "community/MenuInviteTopGameEventLevelUp.h"

namespace {

// Larger and narrower than the other game-event texts.
constexpr float kLevelUpTextSize = 28.0f;
constexpr float kLevelUpTextWidth = 300.0f;

} // namespace

bool MenuInviteTopGameEventLevelUp::init() {
    return initWithAvatarAndText(createAccountAvatar(), "LS_NATION_LEVELUP", kLevelUpTextSize, kLevelUpTextWidth);
}
