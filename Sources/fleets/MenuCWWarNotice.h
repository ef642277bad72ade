// The popup that confirms a conquest-war declaration on a city for its gold price
// ("menu_psd/menu_cw_war_notice.xml"); once the server reports the player's own
// declaration it opens the member assignment of the new war. Opened by the conquest
// map's war button. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuCWNotice.h"

class MenuCWWarNotice : public MenuCWNotice {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_war_notice.xml";
    static constexpr const char* kPriceKey = "CWBattleCostGold";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWWarNotice* create(int countryID, int cityID);
    ~MenuCWWarNotice() override;
    std::string getDescription() const override;

    using MenuCWNotice::init;
    virtual bool init(int countryID, int cityID);
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;

protected:
    void declare() override;
    const char* getTapLine() const override { return "btnWarTapped()"; }

private:
    MenuCWWarNotice();
};
