// The price fixture with what the located-harbours list and its report draw: the
// avatar, the flags of the fixture's two nations, the defence icons, the report's
// panels and the texts, and range points to pay with. lock() builds a server lock
// map with every key.
#pragma once

#include "../../ui/PriceFixture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPrice.h"

#include <string>

class HarbourListFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoHarbourListResources();
        addFrames({"menu_avatar_back.png", "menu_rounded_white.png", "m_research_delete.png",
                   "m_research_delete.sel.png", "flag_button_1.png", "flag_button_2.png", "menu_mark_grade.png",
                   "menu_defence_mine.png", "menu_defence_net.png", "menu_defence_light_gun.png",
                   "menu_defence_heavy_gun.png", "menu_defence_aaw.png", "menu_defence_airfield.png",
                   "menu_defence_boats.png"});
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_EMPTY\" = \"Nothing here\";\n\"LS_TIME_JUST_NOW\" = \"just now\";\n"
                      "\"LS_TIME_AGO\" = \"ago\";\n\"LS_TIME_SHORT_MINUTES\" = \"m\";\n"
                      "\"LS_TIME_SHORT_SECONDS\" = \"s\";\n\"LS_TIME_SHORT_HOURS\" = \"h\";\n"
                      "\"LS_HARBOUR_OPEN_FOR_ATTACK\" = \"Open for attack\";\n"
                      "\"LS_HARBOUR_PROTECTION_LOST_AFTER\" = \"Protected for\";\n"
                      "\"LS_HARBOUR_INFO_NO_SHIPS\" = \"No ships\";\n");
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
        // Range points are kept in hundredths.
        captain(0)["RangePoints"] = 5000;
    }

    // A lock map as the server sends it; `changes` overrides or adds keys.
    static VariantMap lock(int harbourCharID, const VariantMap& changes = {}) {
        VariantMap map{{"HarbourCharID", harbourCharID},
                       {"Slot", 0},
                       {"Player", VariantMap{{"Name", "Owner " + std::to_string(harbourCharID)},
                                             {"Icon", 3},
                                             {"ClanIcon", 5},
                                             {"Level", 12},
                                             {"Paid", 1}}},
                       {"Steel", 1500},
                       {"Fuel", 800},
                       {"XP", 40},
                       {"StartTime", 1000},
                       {"EndTime", 5000},
                       {"ElapsedTime", 120},
                       {"ProtectionTimeLeft", 0}};
        for (int i = 0; i < 6; ++i) {
            map["Ship" + std::to_string(i) + "Type"] = 0;
        }
        for (int i = 1; i <= 7; ++i) {
            map["Weapon" + std::to_string(i) + "Level"] = 0;
        }
        for (const auto& [key, value] : changes) {
            map[key] = value;
        }
        return map;
    }

    // Whether a visible label under `node` reads exactly `text`.
    static bool shows(engine::Node* node, const std::string& text) {
        if (!node || !node->isVisible()) {
            return false;
        }
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) {
            return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (shows(child, text)) {
                return true;
            }
        }
        return false;
    }

    // A finger's tap on a price button: a disabled one takes none.
    static void tap(ButtonPrice* button) {
        ASSERT_NE(button, nullptr);
        if (button->isEnabled()) {
            button->btnTouched();
        }
    }
};
