// The popup that confirms a pillage of a city for its gold price
// ("menu_psd/menu_cw_pa_notice.xml"); once the server reports the player's own
// declaration it opens the member assignment of the new pillage. Opened by the
// conquest map's pillage button. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "fleets/MenuCWNotice.h"

class MenuCWPillageNotice : public MenuCWNotice {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_pa_notice.xml";
    static constexpr const char* kPriceKey = "PillageBattleCostGold";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWPillageNotice* create(int countryID, int cityID);
    ~MenuCWPillageNotice() override;
    std::string getDescription() const override;

    using MenuCWNotice::init;
    virtual bool init(int countryID, int cityID);
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;

protected:
    void declare() override;
    const char* getTapLine() const override { return "btnPillageTapped()"; }

private:
    MenuCWPillageNotice();
};
