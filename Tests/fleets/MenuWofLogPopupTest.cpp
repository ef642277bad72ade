/*
 * Checks that each of the four log popups refuses to be made without its layout. Every case
 * deletes the popup's layout file from the test package, announces the messages this causes and
 * expects create() to return null. Afterwards the static instances of the two battle popups must
 * still be null, so that no other code finds a half-made popup through them.
 */
#include "fleets/MenuWofLogPopup.h"

#include "LogCapture.h"
#include "WofLogFixture.h"
#include "fleets/MenuWofLogBattle.h"
#include "fleets/MenuWofLogBattleCwPillage.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

namespace {

using MenuWofLogPopupTest = WofLogFixture;

TEST_F(MenuWofLogPopupTest, APopupWhoseLayoutCannotBeLoadedIsNotMade) {
    const struct {
        const char* layout;
        std::function<engine::Node*()> create;
    } cases[] = {
        {MenuWofLogCwWar::kLayout, [] { return MenuWofLogCwWar::create(logEntry()); }},
        {MenuWofLogCwPillage::kLayout, [] { return MenuWofLogCwPillage::create(logEntry()); }},
        {MenuWofLogBattle::kLayout,
         [] { return MenuWofLogBattle::create(WOF_BATTLE_EXPERT, logEntry(), battleData()); }},
        {MenuWofLogBattleCwPillage::kLayout,
         [] { return MenuWofLogBattleCwPillage::create(logEntry(), battleData()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        std::filesystem::remove(package.file(c.layout));
        // Both messages are announced before create() runs, since that is the call that logs them.
        LogCapture::expect(std::string("PsdScene::init() -> cannot load '") + c.layout + "'");
        LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[.*\.xml\])"));
        EXPECT_EQ(c.create(), nullptr);
    }
    EXPECT_EQ(MenuWofLogBattle::_instance, nullptr);
    EXPECT_EQ(MenuWofLogBattleCwPillage::_instance, nullptr);
}

} // namespace
