// The world of the fleet search and the fleet bookmark list: the fleet popup's world
// (FleetPopupFixture) with the two lists' fixture layouts in the package, and helpers
// that build fleet summaries, answer a list request, set the bookmarks and read the
// entries.
#pragma once

#include "FleetListLayouts.h"
#include "FleetPopupFixture.h"
#include "engine/Director.h"
#include "fleets/MenuFleetList.h"
#include "ui/MenuLayoutBox.h"

#include <string>
#include <vector>

class FleetListFixture : public FleetPopupFixture {
protected:
    void SetUp() override {
        FleetPopupFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installFleetListLayouts(package.path());
    }

    // A fleet as the lists get it from the server.
    static VariantMap summary(int id) {
        return VariantMap{{"ID", id},
                          {"Name", "Fleet " + std::to_string(id)},
                          {"ShortName", "F" + std::to_string(id)},
                          {"Icon", 3},
                          {"Type", 0},
                          {"Rating", 100 * id},
                          {"MembersCount", id}};
    }

    static VariantMap found(const std::vector<int>& ids) {
        VariantVector list;
        for (int id : ids) {
            list.push_back(Variant(summary(id)));
        }
        return VariantMap{{"Result", 0}, {"Clans", list}};
    }

    // The server's reply to the one request waiting under `command`.
    static void answer(const std::string& command, const VariantMap& params) {
        ASSERT_EQ(waiting(command), 1u) << command;
        reply(command, params);
    }

    static void bookmarks(const std::vector<int>& ids) {
        VariantVector list;
        for (int id : ids) {
            list.push_back(Variant(id));
        }
        clans()->getFavoriteClans() = list;
    }

    // Runs the engine for `count` frames of `dt` seconds.
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    template <typename Popup> Popup* openList(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, MenuFleetList::kPopupZ);
        }
        return popup;
    }

    // The fleet ids of the entries, in their order.
    static std::vector<int> entryIDs(MenuFleetList* list) {
        std::vector<int> ids;
        for (engine::Node* entry : list->getEntryBox()->getChildren()) {
            ids.push_back(entry->getTag());
        }
        return ids;
    }

    static engine::Node* listNode(MenuPopupPsd* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }
};
