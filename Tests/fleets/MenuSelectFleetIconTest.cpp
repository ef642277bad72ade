// The emblem picker: the public emblems eleven to a row in their order, each tagged
// with its id, and a tap that hands the emblem on and closes the picker.
#include "fleets/MenuSelectFleetIcon.h"

#include "FleetFormFixture.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuSelectFleetIconTest : public FleetFormFixture {
protected:
    // Public emblems 3 to `last` beside the fixture's 1 (public) and 2 (not).
    void addPublicEmblems(int last) {
        // The inserts are gathered into one string and applied in a single patch. The trailing 1
        // marks an emblem as public. With `last` below 3 the loop adds nothing.
        std::string sql;
        for (int id = 3; id <= last; ++id) {
            sql += "INSERT INTO CLANMARK VALUES (" + std::to_string(id) + ", 'clanmark_" + std::to_string(id) +
                   ".png', 1);";
        }
        patchDatabase(sql);
    }

    // Reads the picker as the player sees it: one inner list for each row of the box, holding the
    // emblems' tags, which are their ids, in order.
    static std::vector<std::vector<int>> rowsOf(MenuSelectFleetIcon* picker) {
        std::vector<std::vector<int>> rows;
        auto* box = findUnder<MenuLayoutBoxVerticalReverse>(picker);
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing box is
        // recorded as a failure and an empty result is returned.
        EXPECT_NE(box, nullptr);
        if (!box) {
            return rows;
        }
        for (engine::Node* row : box->getChildren()) {
            rows.emplace_back();
            for (engine::Node* emblem : row->getChildren()) {
                rows.back().push_back(emblem->getTag());
            }
        }
        return rows;
    }
};

TEST_F(MenuSelectFleetIconTest, ThePublicEmblemsStandElevenToARow) {
    // Emblems 3 to 24 are 22, and with emblem 1 that makes 23: two rows of eleven and one left
    // over. Emblem 2 is not public, so the first row goes from 1 straight to 3.
    addPublicEmblems(24);
    LogCapture log;
    auto* picker = onTopmostAtZ15(MenuSelectFleetIcon::create());
    ASSERT_NE(picker, nullptr);
    const std::vector<std::vector<int>> rows = rowsOf(picker);
    ASSERT_EQ(rows.size(), 3u) << "23 public emblems";
    EXPECT_EQ(rows[0], (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(rows[1].size(), 11u);
    EXPECT_EQ(rows[2], (std::vector<int>{24}));
    EXPECT_TRUE(log.contains("3 file clanmark_3.png"));
}

TEST_F(MenuSelectFleetIconTest, ATapHandsTheEmblemOnAndCloses) {
    // The second pass leaves the callback unset: the tap must still close the picker.
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        auto* picker = onTopmostAtZ15(MenuSelectFleetIcon::create());
        ASSERT_NE(picker, nullptr);
        // 0 is no emblem's id here, so it stands for "nothing handed on".
        int picked = 0;
        if (withCallback) {
            picker->_selectCallback = [&picked](ButtonSimple* emblem) { picked = emblem->getTag(); };
        }
        const std::vector<std::vector<int>> rows = rowsOf(picker);
        // Without added emblems only the public emblem 1 remains, so the first button of the first
        // row is the one to tap.
        ASSERT_EQ(rows.size(), 1u);
        auto* box = findUnder<MenuLayoutBoxVerticalReverse>(picker);
        tapWidget(box->getChildren()[0]->getChildren()[0]);
        EXPECT_EQ(picked, withCallback ? 1 : 0);
        EXPECT_TRUE(picker->isClosing());
        // The picker is only closing at this point, so it is taken out by hand before the next
        // pass opens another.
        picker->removeFromParent();
    }
}

} // namespace
