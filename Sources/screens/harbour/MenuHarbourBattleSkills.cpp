// For now the assault screen's defender column, skill widgets, skill arrows, target
// circles and effects do nothing: no column, no widgets, no marks, and every effect is
// missing (null). The screen's protocol and stages run without them.
#include "screens/harbour/MenuHarbourBattle.h"

engine::Node* MenuHarbourBattle::createDefenderInfoLayout() { return nullptr; }

engine::Node* MenuHarbourBattle::createGradientLayer(float /*width*/, float /*height*/) { return nullptr; }

engine::Node* MenuHarbourBattle::createResourceRow(int /*type*/, int /*amount*/) { return nullptr; }

void MenuHarbourBattle::createSkillNode(ShipState& /*state*/) {}

void MenuHarbourBattle::deleteSkillNode(ShipState& /*state*/) {}

void MenuHarbourBattle::updateSkillState(float /*dt*/, ShipState& /*state*/) {}

void MenuHarbourBattle::showSkillReadyEffect(ShipState& /*state*/, bool /*ready*/) {}

void MenuHarbourBattle::updateTargetMarks() {}

void MenuHarbourBattle::createAndRunSkillEffect(int /*type*/, bool /*attacker*/) {}

engine::Node* MenuHarbourBattle::createAndRunScaledEffectCSB(const std::string& /*path*/, bool /*leftSide*/,
                                                             bool /*centred*/) {
    return nullptr;
}

void MenuHarbourBattle::onSoundCallback(engine::EffectFrame* /*frame*/, engine::Node* /*node*/) {}

void MenuHarbourBattle::changeNamesInStartEffect(engine::Node* /*node*/) {}

void MenuHarbourBattle::createLineOfArrows(int /*sourceID*/, int /*targetID*/, float /*duration*/) {}

void MenuHarbourBattle::setTargetGreen(int /*shipID*/) {}

void MenuHarbourBattle::setTargetRed(int /*shipID*/) {}
