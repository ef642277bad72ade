/*
 * Exercises the dark veil laid over a screen: which touches it takes, how holes are stamped into
 * its picture, which shader program it draws with, and where it puts a hint and a portrait. The
 * tests add a veil to the fixture's scene and then either send taps through the scene or call the
 * veil's touch handler directly. Hole checks read alpha values back from the render texture. Hint
 * checks advance frames before reading final values, because the band and the portrait are
 * animated. Shader, picture and string files have to be prepared before the call that reads them.
 */
#include "ui/MenuLayerDark.h"

#include "GameDataInstall.h"
#include "LogCapture.h"
#include "ScreenTestFixture.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class MenuLayerDarkTest : public ScreenTestFixture {
protected:
    MenuLayerDark* addVeil() {
        MenuLayerDark* veil = MenuLayerDark::create();
        // Order 14 lies above the order 1 used by addWidget(), so a tap sent through the scene
        // meets the veil before the widgets.
        scene->addChild(veil, 14);
        return veil;
    }

    // A tappable widget under the veil that counts its taps.
    engine::ui::Widget* addWidget(const Vec2& position, int* taps) {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        widget->setContentSize(Size(80, 40));
        widget->setAnchorPoint(Vec2(0.5f, 0.5f));
        widget->setPosition(position);
        widget->setTouchEnabled(true);
        // The listener writes through the caller's pointer, so the counter has to outlive the last
        // tap sent to the widget.
        widget->addClickEventListener([taps](engine::Ref*) { ++*taps; });
        scene->addChild(widget, 1);
        return widget;
    }

    // Asks the veil's handler directly, bypassing the scene's dispatch, so the result is the
    // veil's own decision. The two points describe one place with y counted from opposite edges of
    // the window.
    static bool takes(MenuLayerDark* veil, const Vec2& at) {
        engine::Touch* touch = engine::Touch::create(1, at, Vec2(at.x, kHeight - at.y));
        return veil->onTouchBegan(touch, nullptr);
    }

    // The band of the hint line and its label.
    static engine::LayerColor* band(MenuLayerDark* veil) {
        // The band exists only once addText() has run. Before that this returns null, and label()
        // would dereference it, so call label() only after addText().
        for (engine::Node* child : veil->getChildren()) {
            if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    static engine::Label* label(MenuLayerDark* veil) {
        return dynamic_cast<engine::Label*>(band(veil)->getChildren().front());
    }

    // Pixels are stored row by row with four bytes each, alpha last. In a picture 512 wide, (10,
    // 2) would be byte (2 * 512 + 10) * 4 + 3 = 4139. The coordinates are not checked against the
    // picture's size.
    static uint8_t alphaAt(MenuLayerDark* veil, int x, int y) {
        const engine::RenderTexture* texture = veil->getRenderTexture();
        return texture->pixels()[(static_cast<size_t>(y) * texture->getPixelsWide() + x) * 4 + 3];
    }

    // Being a member, it is constructed with the fixture, before SetUp() and the test body, so
    // messages logged while a veil is created can be found in it.
    LogCapture log;
};

TEST_F(MenuLayerDarkTest, OnlyTheExcludedWidgetsGetTouchesThroughTheVeil) {
    int excludedTaps = 0;
    int coveredTaps = 0;
    engine::ui::Widget* excluded = addWidget(Vec2(200, 200), &excludedTaps);
    engine::ui::Widget* covered = addWidget(Vec2(600, 200), &coveredTaps);
    MenuLayerDark* veil = addVeil();
    veil->addExcludeWidget(excluded);
    veil->addExcludeWidget(nullptr);
    EXPECT_EQ(veil->getExcludeWidgets(), std::vector<engine::ui::Widget*>{excluded}) << "null changes nothing";
    // The hole lies exactly over the second widget, which separates the two ideas: excluding a
    // widget affects touches, a hole affects only the picture.
    veil->addHole(covered);

    tapAt(Vec2(200, 200));
    EXPECT_EQ(excludedTaps, 1);
    tapAt(Vec2(600, 200));
    EXPECT_EQ(coveredTaps, 0) << "a hole shows the widget but does not let the touch through";
    EXPECT_TRUE(takes(veil, Vec2(900, 700)));
    // The excluded widget is 80 x 40 around (200, 200), so it spans 160..240 by 180..220. The
    // point (210, 190) is off centre but inside, which shows that the whole area is let through.
    EXPECT_FALSE(takes(veil, Vec2(210, 190)));

    veil->setVisible(false);
    EXPECT_FALSE(takes(veil, Vec2(900, 700)));
    tapAt(Vec2(600, 200));
    EXPECT_EQ(coveredTaps, 1) << "an invisible veil takes no touches";
}

TEST_F(MenuLayerDarkTest, TheStampStretchesOnlyWhereItIsLargerThanTheMask) {
    MenuLayerDark* veil = addVeil();
    ASSERT_EQ(veil->getMaskSize(), Size(40, 40));
    // Half the stamp less a quarter point, truncated: 19.
    const struct {
        // The stretchable middle is what two 19-point borders leave of the stamp: 40 - 19 - 19 =
        // 2. An axis that is not stretched keeps its full 40 points, starting at 0. At exactly 40
        // x 40 the axes differ: the height already gets the 2-point middle while the width does
        // not. When neither axis stretches, the insets are an empty Rect.
        Size size;
        Rect insets;
    } cases[] = {
        {Size(30, 60), Rect(0, 19, 40, 2)}, {Size(60, 20), Rect(19, 0, 2, 40)},
        {Size(40, 40), Rect(0, 19, 40, 2)}, {Size(20, 39), Rect()},
        {Size(90, 90), Rect(19, 19, 2, 2)},
    };
    for (const auto& c : cases) {
        veil->setGradientContentSize(c.size);
        EXPECT_EQ(veil->getMask()->getCapInsets(), c.insets) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(veil->getMask()->getContentSize(), c.size);
    }
    // A hole given as a size is widened by the 40-point stamp: 10 + 40 = 50 on each axis, at scale
    // 1.
    veil->addHole(Vec2(300, 300), Size(10, 10));
    EXPECT_EQ(veil->getMask()->getContentSize(), Size(50, 50)) << "the size plus a whole stamp";
    EXPECT_EQ(veil->getMask()->getScale(), 1.0f);
    // A hole given as a radius scales the stamp instead of stretching it: 40 / 20 = 2. The content
    // size must return to 40 x 40 here, or the 50 left by the previous hole would enlarge the
    // circle.
    veil->addHole(Vec2(300, 300), 40.0f);
    EXPECT_EQ(veil->getMask()->getContentSize(), Size(40, 40));
    EXPECT_EQ(veil->getMask()->getScale(), 2.0f) << "radius over half the stamp";
}

TEST_F(MenuLayerDarkTest, HolesAreStampedIntoTheVeilsPictureUntilItIsCleared) {
    MenuLayerDark* veil = addVeil();
    engine::Sprite* sprite = veil->getRenderTexture()->getSprite();
    // The darkness comes from the sprite's opacity and black colour, not from the picture, whose
    // pixels start at alpha 0. A non-zero alpha in the picture therefore marks a hole.
    EXPECT_EQ(sprite->getOpacity(), 140);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(veil->getRenderTexture()->getTexParams().wrapS, engine::TextureWrap::REPEAT);
    EXPECT_EQ(alphaAt(veil, 256, 256), 0);
    // The window's centre is the picture's centre, whatever the picture's size.
    veil->addHole(Vec2(kWidth / 2, kHeight / 2), Size(100, 100));
    EXPECT_GT(alphaAt(veil, 256, 256), 0);
    // A pixel near the corner stays at 0, so the stamp covered only the area around the hole and
    // not the whole picture.
    EXPECT_EQ(alphaAt(veil, 10, 10), 0);
    veil->clear();
    EXPECT_EQ(alphaAt(veil, 256, 256), 0);
}

TEST_F(MenuLayerDarkTest, EveryVeilSharesTheCachedProgramOfTheShaderFile) {
    MenuLayerDark* first = addVeil();
    MenuLayerDark* second = addVeil();
    // The lookup comes after both veils exist, so it finds the program they registered under this
    // key. Comparing pointers rather than sources proves that one program is shared.
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram("MenuLayerDark");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(first->getRenderTexture()->getSprite()->getGLProgram(), program);
    EXPECT_EQ(second->getRenderTexture()->getSprite()->getGLProgram(), program);
    EXPECT_EQ(program->getFragmentSource(), resources.read("Shaders/menuLayerDark.fsh"));
    EXPECT_EQ(program->getVertexSource(), engine::GLProgram::kPositionTextureColorNoMvpVert);
}

TEST_F(MenuLayerDarkTest, WithoutTheShaderFileTheVeilStaysPlain) {
    // The file has to go before addVeil(), because the shader is read in init() while the veil is
    // being created.
    std::filesystem::remove(resources.file("Shaders/menuLayerDark.fsh"));
    LogCapture::expect("engine::FileUtils -> file not found [Shaders/menuLayerDark.fsh]");
    MenuLayerDark* veil = addVeil();
    EXPECT_TRUE(log.contains("MenuLayerDark::init() -> cannot read shader [Shaders/menuLayerDark.fsh]"));
    // A missing shader is not fatal: create() still gives a usable veil whose sprite has no
    // program of its own but keeps its opacity.
    EXPECT_EQ(veil->getRenderTexture()->getSprite()->getGLProgram(), nullptr);
    EXPECT_EQ(veil->getRenderTexture()->getSprite()->getOpacity(), 140);
}

TEST_F(MenuLayerDarkTest, TheHintBandSettlesAwayFromTheNodeWithTheTextOnItsSide) {
    // The node's half of the window decides both choices. The text is aligned to the node's side,
    // and the band goes above a node in the lower half and below one in the upper half. The first
    // two cases sit exactly on the boundaries.
    struct Case {
        const char* what;
        Vec2 node;
        bool textOnLeft;
        bool bandAbove;
    } cases[] = {
        {"exactly half height counts as lower", Vec2(200, kHeight / 2), true, true},
        {"exactly half width counts as right", Vec2(kWidth / 2, 100), false, true},
        {"upper left", Vec2(100, 700), true, false},
    };
    for (const Case& c : cases) {
        MenuLayerDark* veil = addVeil();
        engine::Node* node = engine::Node::create();
        node->setPosition(c.node);
        scene->addChild(node);
        veil->addText("LS_HINT", node);
        engine::Label* text = label(veil);
        ASSERT_NE(text, nullptr) << c.what;
        EXPECT_EQ(text->getString(), "Tap here") << c.what;
        EXPECT_EQ(text->getAnchorPoint(), c.textOnLeft ? Vec2(0, 0.5f) : Vec2(1, 0.5f)) << c.what;
        EXPECT_EQ(text->getPosition().x, c.textOnLeft ? 10.0f : kWidth - 10.0f) << c.what;
        const float height = band(veil)->getContentSize().height;
        EXPECT_EQ(height, text->getContentSize().height + 20.0f) << c.what;
        // Twelve steps of 0.1 s give the band 1.2 s to come to rest; the position is compared only
        // after that.
        frames(12, 0.1f);
        // The 50 points are the gap between the node's position and the nearer edge of the band.
        // With a band 60 high the offset is 30 + 50 = 80 from centre to node.
        const float offset = height / 2 + 50;
        EXPECT_NEAR(band(veil)->getPosition().y, c.bandAbove ? c.node.y + offset : c.node.y - offset, 0.01f) << c.what;
        EXPECT_EQ(band(veil)->getPosition().x, kWidth / 2) << c.what;
        veil->removeFromParent();
        node->removeFromParent();
    }
}

TEST_F(MenuLayerDarkTest, WithoutANationTheHintHasNoPortraitAndWrapsAtTheWorkAreaLessTwenty) {
    resources.write("localizable/en/Localizable.strings",
                    "\"LS_LONG\" = \"" + std::string(60, 'W') + " " + std::string(60, 'W') + "\";\n");
    // Dropping the instance makes the next lookup load the strings again; otherwise the key just
    // written could be missing from a table that is already loaded.
    LocalizationSystem::destroyInstance();
    MenuLayerDark* veil = addVeil();
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100, 100));
    scene->addChild(node);
    veil->addText("LS_LONG", node);
    // The sprite showing the veil's picture belongs to the render texture and is not a direct
    // child, so a sprite found here could only be a portrait.
    for (engine::Node* child : veil->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(child), nullptr) << "no portrait";
    }
    EXPECT_EQ(label(veil)->getDimensions().width, kWidth - 20);
    EXPECT_GT(label(veil)->getStringNumLines(), 1);
}

TEST_F(MenuLayerDarkTest, TheAdmiralStandsOnTheSideAwayFromTheNodeAndNarrowsTheHint) {
    ASSERT_TRUE(installGameData(resources, {}));
    // The picture's width of 100 is what the last check subtracts from the hint's width. The file
    // name ends in the nation of the captain seated below.
    writeFile(resources.file("admiral_1.png"), writeRgbaPng(100, 200, std::vector<uint16_t>(100 * 200 * 4, 200)));
    resources.write("localizable/en/Localizable.strings",
                    "\"LS_LONG\" = \"" + std::string(60, 'W') + " " + std::string(60, 'W') + "\";\n");
    LocalizationSystem::destroyInstance();
    seatCaptain(6, 0); // nation 1
    MenuLayerDark* veil = addVeil();
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100, 100));
    scene->addChild(node);
    veil->addText("LS_LONG", node);
    engine::Sprite* portrait = nullptr;
    for (engine::Node* child : veil->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            portrait = sprite;
        }
    }
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getAnchorPoint(), Vec2(1, 0)) << "the node is on the left";
    EXPECT_EQ(portrait->getPosition(), Vec2(kWidth, 0));
    EXPECT_EQ(portrait->getOpacity(), 0) << "it fades in";
    // The portrait is fully transparent right after addText(); 1.1 s of frames is enough for the
    // fade to finish.
    frames(11, 0.1f);
    EXPECT_EQ(portrait->getOpacity(), 255);
    EXPECT_EQ(label(veil)->getDimensions().width, kWidth - 100 - 20);
}

} // namespace
