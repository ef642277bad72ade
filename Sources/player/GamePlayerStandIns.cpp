// The least form of account operations that arrive with later parts of the account
// model. Each one is replaced here, in place, by its real definition in the file of its
// part (and removed from this file).
#include "player/GamePlayer.h"


// The harbour timers come with the harbour's own step.
void GamePlayer::updateActiveCaptain() {}

// The banners and harbour effects of game events come with the game-event dispatcher;
// until then the event waits in the captain's list.
void GamePlayer::addGameEvent(int slot, const VariantMap& event) {
    if (VariantMap* captain = getCaptain(slot)) {
        Variant& events = (*captain)["GameEvents"];
        if (events.getType() != Variant::Type::VECTOR) {
            events = Variant(VariantVector());
        }
        events.asValueVector().push_back(Variant(event));
    }
}

// Detection compares ships, equipment, crews and buildings once those exist.
void GamePlayer::generateGameEvents(int /*slot*/, const VariantMap& /*oldCaptain*/,
                                    const VariantMap& /*newCaptain*/) {}

// Achievements come with the statistics of the account.
void GamePlayer::increaseCapsAchievementValueTo(int /*achievementID*/, int /*value*/) {}

// The server learns of the step with the tutorial's own progress commands.
void GamePlayer::setTutorialStep(int step) { _profile["TutorialStep"] = Variant(step); }

// Ship states from the server are applied once the harbour state pushes are handled.
void GamePlayer::handleShipUpdateState(const VariantMap& /*state*/, bool /*local*/) {}

// Achievement values are applied once the statistics of the account are kept.
void GamePlayer::applyAchievementsFromParams(const VariantMap& /*params*/) {}

// Ship cards are not modelled yet; until they are, no type has a card.
VariantMap* GamePlayer::getShipCard(int /*type*/) {
    return nullptr;
}
