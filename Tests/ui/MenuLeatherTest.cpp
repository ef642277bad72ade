/*
 * Checks the leather-backed screen base: its type, the tiled title strip along the top and the two
 * decorations pinned to the right-hand corners. The fixture writes stand-alone textures and a
 * small sprite sheet first, because the screen loads them while it is created. Positions are then
 * read straight from the new screen, and a second test shrinks the safe area to see how the
 * photo's distance from the top scales.
 */
#include "ui/MenuLeather.h"

#include "LogCapture.h"
#include "ScreenTestFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class MenuLeatherTest : public ScreenTestFixture {
protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        const std::vector<uint16_t> brown(256 * 256 * 4, 128);
        writeFile(resources.file("menu/menu_leather_256.png"), writeRgbaPng(256, 256, brown));
        writeFile(resources.file("menu/menu_leather_top_128.png"), writeRgbaPng(128, 128, brown));
        writeFile(resources.file("menu/menu_leather_def.png"), writeRgbaPng(64, 64, brown));
        // The sheet defines two frames inside the 64 x 64 picture: a 40 x 30 one at the top and a
        // 20 x 20 one directly below it. Their names are what childWithFrame() searches for.
        resources.write("menu/menu_leather_def.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>menu_leather_deco_right.png</key><dict><key>frame</key><string>{{0,0},{40,30}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{40,30}</string></dict>
<key>menu_leather_deco_photo.png</key><dict><key>frame</key><string>{{0,30},{20,20}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{20,20}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>1</integer><key>textureFileName</key><string>menu_leather_def.png</string></dict></dict></plist>
)");
    }

    // Looks at direct children only and returns null when none carries the frame, so callers
    // assert the result before using it.
    static engine::Sprite* childWithFrame(engine::Node* parent, const std::string& frame) {
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrameName() == frame) {
                return sprite;
            }
        }
        return nullptr;
    }

    LogCapture log;
};

TEST_F(MenuLeatherTest, TheLeatherTitleStripAndDecorationsSitOnTheScreensEdges) {
    MenuLeather* screen = MenuLeather::create(1, "LS_HINT");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getType(), 1);

    auto* strip = dynamic_cast<engine::Sprite*>(screen->getTopLine());
    ASSERT_NE(strip, nullptr);
    // The rectangle is wider than the 128-point picture. It tiles only because the texture's wrap
    // mode is REPEAT, so the two checks belong together.
    EXPECT_EQ(strip->getTextureRect(), engine::Rect(0, 0, kWidth, 128)) << "tiled across the screen";
    EXPECT_EQ(strip->getTexture()->getTexParams().wrapS, engine::TextureWrap::REPEAT);
    EXPECT_EQ(strip->getAnchorPoint(), Vec2(0.5f, 1.0f));
    // With the anchor at the strip's top edge, 28 of its 128 points are off the screen and 100
    // remain visible. The photo below hangs at that same distance from the top.
    EXPECT_EQ(strip->getPosition(), Vec2(kWidth / 2, kHeight + 28)) << "its top 28 points above the screen";

    ASSERT_EQ(strip->getChildrenCount(), 1u);
    auto* title = dynamic_cast<engine::Label*>(strip->getChildren().front());
    ASSERT_NE(title, nullptr);
    // The screen was given the key LS_HINT, so this text also shows that the title is translated.
    EXPECT_EQ(title->getString(), "Tap here");
    EXPECT_EQ(title->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(title->getTextColor(), engine::Color4B(240, 223, 193, 255));
    EXPECT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->getShadowOffset(), engine::Size(2.0f, -3.464f));

    engine::Sprite* right = childWithFrame(screen, "menu_leather_deco_right.png");
    ASSERT_NE(right, nullptr);
    // The anchor is the sprite's own lower right corner, so placing it at (kWidth, 0) keeps the
    // picture flush with both edges whatever its size.
    EXPECT_EQ(right->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(right->getPosition(), Vec2(kWidth, 0));
    engine::Sprite* photo = childWithFrame(screen, "menu_leather_deco_photo.png");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(photo->getPosition(), Vec2(kWidth, kHeight - 100)) << "scale 1 on a 768-high work area";
}

// The photo hangs 100 points below the screen's top at the screen's own scale: here a
// safe area leaves a work area 672 high, a scale of 0.875.
TEST_F(MenuLeatherTest, ThePhotoHangsAtTheScreensScaleBelowTheTop) {
    // The safe area is set before create(), because the screen works out its scale and places its
    // parts there.
    director()->setSafeAreaRect(engine::Rect(0, 48, kWidth, kHeight - 96));
    MenuLeather* screen = MenuLeather::create(1, "LS_HINT");
    ASSERT_NE(screen, nullptr);
    engine::Sprite* photo = childWithFrame(screen, "menu_leather_deco_photo.png");
    ASSERT_NE(photo, nullptr);
    // Only the distance is scaled: 100 * 0.875 = 87.5. It is still measured from kHeight, and x is
    // still kWidth, so the photo stays on the screen's real edge rather than the safe area's.
    EXPECT_EQ(photo->getPosition(), Vec2(kWidth, kHeight - 87.5f));
}

} // namespace
