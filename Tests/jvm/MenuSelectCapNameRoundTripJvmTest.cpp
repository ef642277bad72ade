// The profile name choice on the wire: an account whose captains still carry their
// own names logs in, the player taps one captain's name, and the server receives the
// account's conversion under exactly that name; its answer loads the converted account.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "foundation/GameLogic.h"
#include "screens/start/MenuSelectCapName.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MenuSelectCapNameRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        // The answer opens the nation hub, whose layout the package does not have.
        LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/menu_select_nation.xml'");
        LogCapture::expect("MenuPsdSceneLayer::init('menu_psd/menu_select_nation.xml') -> cannot create PsdScene");
    }

    static VariantMap namedAccount() {
        VariantMap account = freshAccount();
        nation(account, kNation)["Name"] = "Old Salt";
        nation(account, kOtherNation)["Name"] = "Sea Wolf";
        return account;
    }

    // The name button of the captain in `slot`.
    static ButtonSimple* nameButton(MenuSelectCapName* dialog, int slot) {
        for (engine::Node* child : dialog->getContent()->getChildren()) {
            auto* button = dynamic_cast<ButtonSimple*>(child);
            if (button && button->getTag() == slot) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuSelectCapNameRoundTripTest, TheTappedCaptainsNameGoesOutAndTheAnswerLoadsTheConvertedAccount) {
    logIn(namedAccount());
    ASSERT_FALSE(player->isProfileUpgraded());
    MenuSelectCapName* dialog = MenuSelectCapName::create();
    ASSERT_NE(dialog, nullptr);
    GameLogic::getInstance()->getTopmost()->addChild(dialog, 15);
    VariantMap converted = freshAccount();
    converted["Name"] = "Sea Wolf";
    answer("upgradeProfile", VariantMap{{"profile", converted}});
    ButtonSimple* button = nameButton(dialog, kOtherNation);
    ASSERT_NE(button, nullptr);
    button->getClickCallback()(button);
    EXPECT_EQ(sent(),
              (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "upgradeProfile", name: UTF_STRING "Sea Wolf"})"}));

    frame();
    frame();
    EXPECT_TRUE(player->isProfileUpgraded());
    EXPECT_EQ(Helper::getMapString(player->getProfile(), "Name"), "Sea Wolf");
}

} // namespace
