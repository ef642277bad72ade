// The member assignment screen of one conquest war: at most the attacked city's
// "LimitShip" members, its battleship, carrier and submarine limits, the fleet's war-free
// members, and the war's attackers or defenders as the current assignment, by the side
// the player's fleet takes. Opened from the conquest map. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuFleetSelectMembers.h"

class MenuFleetSelectMembersCWWar : public MenuFleetSelectMembers {
public:
    // Autoreleased; null when the war is not held or the layout is missing.
    static MenuFleetSelectMembersCWWar* create(int warID);
    std::string getDescription() const override;

    using MenuFleetSelectMembers::init;
    bool init() override;
    void requestClanMembersFree() override;
    void setBattleMember(int playerID, int shipID) override;

    int getWarID() const { return _warID; }

private:
    friend class MenuSceneLayer;
    explicit MenuFleetSelectMembersCWWar(int warID);

    void onMembersReply(const VariantMap& reply);

    int _warID;
};
