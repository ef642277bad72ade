// The member assignment screen of a league war: the maximum, the limits and the current
// assignment come from the league war page, the members are the fleet's members of
// role Member and above. Closing it first has the page rebuild from the league
// manager's state. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuFleetSelectMembers.h"

class MenuWofPage;

class MenuFleetSelectMembersWof : public MenuFleetSelectMembers {
public:
    // Autoreleased, or null when the layout is missing. The page outlives the screen.
    static MenuFleetSelectMembersWof* create(MenuWofPage* page, int maximum, const VariantVector& assignment,
                                             const ClassCounts& limits);
    std::string getDescription() const override;

    using MenuFleetSelectMembers::init;
    virtual bool init(int maximum, const VariantVector& assignment, const ClassCounts& limits);
    void requestClanMembersFree() override;
    void setBattleMember(int playerID, int shipID) override;
    bool backButtonPressed() override;

    MenuWofPage* getPage() const { return _page; }

private:
    friend class MenuSceneLayer;
    explicit MenuFleetSelectMembersWof(MenuWofPage* page);

    MenuWofPage* _page;
    VariantVector _wofAssignment;
};
