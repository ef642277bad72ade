// The chapter of the player's own fleet on the league screen: its short name and
// emblem on the tab, the members and history pages, the fleet's daily battle window
// on the time-zone toggle (which opens the battle-hour choice while the hour may
// change) and, for the fleet's Head, the resource distribution. Owned by its MenuWof.
// Engine thread only.
#pragma once

#include "fleets/MenuWofChapter.h"

class MenuWofChapterFleet : public MenuWofChapter {
public:
    MenuWofChapterFleet(MenuWof* owner, engine::Node* node, ButtonToggle* toggle);

    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override;
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;

    void tglTimeZoneTapped(engine::Ref* sender);
    void btnInventoryTapped(engine::Ref* sender);
    void updateTglTimeZone();

    ButtonToggle* getTimeZoneToggle() const { return _tglTimeZone; }
    ButtonSimple* getInventoryButton() const { return _btnInventory; }

private:
    void openOnTopmost(engine::Node* popup) const;

    ButtonToggle* _tglTimeZone = nullptr;
    ButtonSimple* _btnInventory = nullptr;
};
