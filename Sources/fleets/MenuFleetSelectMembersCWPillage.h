// The member assignment screen of one conquest-war pillage: at most the configured
// pillage battle members, the configured per-class pillage limits, the fleet's
// pillage-free members, and the pillage's attackers as the current assignment when
// the player's fleet makes it. Opened from the conquest map. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuFleetSelectMembers.h"

class MenuFleetSelectMembersCWPillage : public MenuFleetSelectMembers {
public:
    // Autoreleased; null when the pillage is not held or the layout is missing.
    static MenuFleetSelectMembersCWPillage* create(int pillageID);
    std::string getDescription() const override;

    using MenuFleetSelectMembers::init;
    bool init() override;
    void requestClanMembersFree() override;
    void setBattleMember(int playerID, int shipID) override;

    int getPillageID() const { return _pillageID; }

private:
    friend class MenuSceneLayer;
    explicit MenuFleetSelectMembersCWPillage(int pillageID);

    void onMembersReply(const VariantMap& reply);

    int _pillageID;
};
