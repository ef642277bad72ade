// The briefing picture reader on node maps written here: the five kinds, every
// property's effect, the companion properties of outlines and shadows, and the
// malformed and unknown properties and kinds that a downloaded document may hold.
#include "missions/BriefingReader.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Node maps are built by hand, given to BriefingReader, and the finished engine nodes are read
// back through their getters. One entry of a property list holds a name, a type and a value; the
// type is free text that the expected warnings repeat, and values under the default "Type" are
// applied all the same. The tests go from single properties to malformed ones, then to trees with
// children and to whole documents read from bytes. Where a warning matters, a LogCapture is
// created just before the call under test, so that it holds only the messages of that step.
VariantMap prop(const std::string& name, const Variant& value, const std::string& type = "Type") {
    return VariantMap{{"name", Variant(name)}, {"type", Variant(type)}, {"value", value}};
}

VariantVector list(std::initializer_list<Variant> values) { return VariantVector(values); }

// The "children" key is written only when there are children, so a leaf is a map without that key
// and the reader has to accept this.
VariantMap nodeMap(const std::string& baseClass, const VariantVector& properties,
                   const VariantVector& children = VariantVector()) {
    VariantMap node{{"baseClass", Variant(baseClass)}, {"properties", Variant(properties)}};
    if (!children.empty()) {
        node["children"] = Variant(children);
    }
    return node;
}

class BriefingReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Labels are localized through string tables this test has none of.
        PackageLines::expectNoPackage();
        engine::Director::destroyInstance();
    }
    // The sprite test loads an atlas into the shared frame cache. Without this removal its frames
    // would still be found by name in later tests.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::Director::destroyInstance();
    }

    // Gives null both when no node was made and when the node is of another kind, so callers
    // assert the result before they use it. The 0 is the depth of the root; its children are read
    // at depth 1.
    static engine::Label* label(const VariantVector& properties) {
        return dynamic_cast<engine::Label*>(
            BriefingReader::createNode(nodeMap(BriefingReader::kLabelClass, properties), 0));
    }

    static engine::Node* plain(const VariantVector& properties) {
        return BriefingReader::createNode(nodeMap(BriefingReader::kNodeClass, properties), 0);
    }

    // Declares and counts the warning of a property that has no effect.
    static void expectWarning(const LogCapture& log, const std::string& name, const std::string& type) {
        // The name and the type are looked up separately in the whole capture. The pair stands for
        // one warning only if the capture covers a single property with an effect on the log, so
        // callers pass a fresh one.
        EXPECT_TRUE(log.contains("Warning: Unknown node parameter name [" + name + "]")) << name;
        EXPECT_TRUE(log.contains("value type " + type)) << name;
    }
};

TEST_F(BriefingReaderTest, EachOfTheFiveKindsMakesItsNode) {
    engine::Node* node = BriefingReader::createNode(nodeMap(BriefingReader::kNodeClass, {}), 0);
    ASSERT_NE(node, nullptr);
    // A cast to Node would succeed for each of the five kinds. Comparing the description with that
    // of a freshly made Node shows that no special kind was created.
    EXPECT_EQ(node->getDescription(), engine::Node::create()->getDescription());
    EXPECT_NE(dynamic_cast<engine::Sprite*>(BriefingReader::createNode(nodeMap(BriefingReader::kSpriteClass, {}), 0)),
              nullptr);
    EXPECT_NE(label({}), nullptr);
    EXPECT_NE(
        dynamic_cast<engine::LayerColor*>(BriefingReader::createNode(nodeMap(BriefingReader::kColorLayerClass, {}), 0)),
        nullptr);
    auto* box =
        dynamic_cast<MenuLayoutBox*>(BriefingReader::createNode(nodeMap(BriefingReader::kLayoutBoxClass, {}), 0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLayoutType(), MenuLayoutBox::Horizontal);
    EXPECT_FLOAT_EQ(box->getSpacing(), 0.0f);
}

TEST_F(BriefingReaderTest, ALabelTakesItsTextFontAndColours) {
    // Channels may be whole numbers or fractions: Variant(1) and Variant(1.0) both end as 255. The
    // second elements beside the text, the font size and the outline width do not change the
    // values checked below.
    engine::Label* text = label({
        prop("string", list({Variant("LS_BRIEFING_TITLE"), Variant(true)}), "Text"),
        prop("fontName", Variant("Roboto-Bold"), "FontTTF"),
        prop("fontSize", list({Variant(24.7), Variant(0)}), "FloatScale"),
        prop("fontColor", list({Variant(1), Variant(0.5), Variant(0.0), Variant(1.0)}), "Color4"),
        prop("outlineColor", list({Variant(0.0), Variant(0.0), Variant(1.0), Variant(1.0)}), "Color4"),
        prop("outlineWidth", list({Variant(2.5), Variant(0)}), "FloatScale"),
        prop("shadowColor", list({Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.5)}), "Color4"),
        prop("shadowOffset", list({Variant(2), Variant(-3)}), "Position"),
    });
    ASSERT_NE(text, nullptr);
    // With no string tables loaded, the key itself comes back as the text.
    EXPECT_EQ(text->getString(), "LS_BRIEFING_TITLE") << "the localized text of element 0";
    EXPECT_EQ(text->getSystemFontName(), "Roboto-Bold");
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 24.0f) << "element 0 as a whole number";
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 127, 0, 255)) << "each channel x 255, fraction cut off";
    ASSERT_TRUE(text->isOutlineEnabled());
    EXPECT_EQ(text->getOutlineColor(), engine::Color4B(0, 0, 255, 255));
    // The width 2.5 loses its fraction just as the font size 24.7 does, giving 2.
    EXPECT_EQ(text->getOutlineSize(), 2);
    ASSERT_TRUE(text->isShadowEnabled());
    EXPECT_EQ(text->getShadowOffset(), engine::Size(2, -3));
    // The alpha of 0.5 gives 127.5 and is cut to 127, not rounded to 128.
    EXPECT_EQ(text->getShadowColor(), engine::Color4B(0, 0, 0, 127));
    EXPECT_EQ(text->getShadowBlurRadius(), 0) << "no blur radius given";
}

TEST_F(BriefingReaderTest, OutlinesAndShadowsNeedTheirCompanions) {
    const VariantVector colour = list({Variant(1), Variant(1), Variant(1), Variant(1)});
    engine::Label* noWidth = label({prop("outlineColor", Variant(colour))});
    ASSERT_NE(noWidth, nullptr);
    EXPECT_FALSE(noWidth->isOutlineEnabled()) << "no outline without its width";

    // The colour is what turns an outline or a shadow on; width, offset and blur radius only add
    // to it. With no colour in the list, none of the three has anything to act on.
    engine::Label* alone = label({prop("outlineWidth", list({Variant(3)})), prop("shadowOffset", list({Variant(1)})),
                                  prop("shadowBlurRadius", list({Variant(2)}))});
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(alone->isOutlineEnabled());
    EXPECT_FALSE(alone->isShadowEnabled()) << "companions are ignored on their own, without a warning";

    // The blur radius stands before the colour and the offset after it. Both must be found, so
    // companions are looked up by name in the whole list and not gathered while walking through
    // it.
    engine::Label* blurred = label({prop("shadowBlurRadius", list({Variant(4)})), prop("shadowColor", Variant(colour)),
                                    prop("shadowOffset", list({Variant(1), Variant(1)}))});
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(blurred->getShadowBlurRadius(), 4) << "found wherever it stands in the list";

    LogCapture log;
    // A shadow can do without a blur radius, which then counts as 0, but not without an offset.
    // The colour is then reported with the same warning as an unknown property, although its name
    // is known and its value is well formed.
    engine::Label* noOffset = label({prop("shadowColor", Variant(colour), "Color4")});
    ASSERT_NE(noOffset, nullptr);
    EXPECT_FALSE(noOffset->isShadowEnabled());
    expectWarning(log, "shadowColor", "Color4");
}

TEST_F(BriefingReaderTest, NodePropertiesApplyInListOrder) {
    // The two positions show the order: (1, 1) is set first and then overwritten by (100.5, -20).
    // The third elements of position, scale and contentSize are accepted and leave the checked
    // values alone. Rotation and opacity are single numbers, not lists.
    engine::Node* node = plain({
        prop("name", Variant("root")),
        prop("position", list({Variant(1), Variant(1)})),
        prop("position", list({Variant(100.5), Variant(-20), Variant(0)})),
        prop("anchorPoint", list({Variant(0), Variant(1.0)})),
        prop("scale", list({Variant(2), Variant(0.5), Variant(false)})),
        prop("rotation", Variant(15.0)),
        prop("contentSize", list({Variant(1024), Variant(768), Variant(0)})),
        prop("opacity", Variant(0.5)),
        prop("color", list({Variant(1), Variant(0), Variant(0.5)})),
    });
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "root");
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.5f, -20.0f)) << "the later position wins";
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 15.0f);
    EXPECT_EQ(node->getContentSize(), engine::Size(1024, 768));
    // Opacity is given as a fraction like a colour channel: 0.5 x 255 = 127.5, cut to 127.
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_EQ(node->getColor(), engine::Color3B(255, 0, 127));
}

TEST_F(BriefingReaderTest, ALayoutBoxTakesItsSpacingAndStaysARow) {
    auto* box = dynamic_cast<MenuLayoutBox*>(BriefingReader::createNode(
        nodeMap(BriefingReader::kLayoutBoxClass,
                {prop("spacing", list({Variant(8), Variant(0)})), prop("direction", Variant(1))}),
        0));
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getSpacing(), 8.0f);
    EXPECT_EQ(box->getLayoutType(), MenuLayoutBox::Horizontal) << "the direction is read and not followed";
}

TEST_F(BriefingReaderTest, ASpriteShowsTheFrameOfElementOne) {
    // The atlas has to be in the cache before the node is read. The check below compares pointers,
    // so the sprite must hold the very frame object that the cache holds and not an equal copy.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(KVR_FIXTURES_DIR) +
                                                                     "/engine/atlas.plist");
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame("b.png");
    ASSERT_NE(frame, nullptr);
    auto* sprite = dynamic_cast<engine::Sprite*>(BriefingReader::createNode(
        nodeMap(BriefingReader::kSpriteClass, {prop("spriteFrame", list({Variant("atlas.plist"), Variant("b.png")}))}),
        0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), frame);

    // Created after the successful case, so the message about the missing frame can only come from
    // the second sprite.
    LogCapture log;
    sprite = dynamic_cast<engine::Sprite*>(BriefingReader::createNode(
        nodeMap(BriefingReader::kSpriteClass, {prop("spriteFrame", list({Variant("atlas.plist"), Variant("x.png")}))}),
        0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(log.contains("SpriteFrameCache::getSpriteFrameByName() -> frame not found [x.png]"));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr) << "a missing frame leaves the sprite empty";
}

TEST_F(BriefingReaderTest, AMalformedPropertyIsSkippedWithTheUnknownPropertyWarning) {
    // Each entry breaks one condition of its property: too few elements, text where numbers
    // belong, a list where a single number belongs, a size out of range or below zero, or a path
    // as a font name. The number of channels differs by property: fontColor needs four and is
    // refused with three, while color works with three and is refused with two.
    const struct {
        const char* name;
        Variant value;
    } cases[] = {
        {"position", list({Variant(5)})},
        {"position", Variant("10,20")},
        {"anchorPoint", list({Variant("a"), Variant("b")})},
        {"scale", list({Variant(2)})},
        {"fontSize", VariantVector()},
        {"fontSize", list({Variant(1e9)})},
        {"fontColor", list({Variant(1), Variant(0.5), Variant(0)})},
        {"color", list({Variant(1), Variant(1)})},
        {"contentSize", list({Variant(-1), Variant(5)})},
        {"opacity", Variant("half")},
        {"rotation", list({Variant(3)})},
        {"spriteFrame", list({Variant("sheet.plist")})},
        {"string", list({Variant(7)})},
        {"fontName", Variant("../../fonts/x.ttf")},
        {"spacing", VariantVector()},
        {"direction", Variant("vertical")},
        {"name", Variant(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture per case. Names such as "fontSize" occur twice in the table, and with a
        // shared capture the first warning would also satisfy the check of the second case.
        LogCapture log;
        engine::Label* text = label({prop(c.name, c.value, "Broken")});
        ASSERT_NE(text, nullptr);
        expectWarning(log, c.name, "Broken");
        // From here on the values are those of a label without properties. A refused property must
        // not be applied in part: the scale list with the single element 2 leaves the x scale at
        // 1, and the contentSize case still yields a label. The label is made each time, since a
        // bad property costs only itself and never the node.
        EXPECT_EQ(text->getPosition(), engine::Vec2());
        EXPECT_FLOAT_EQ(text->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(text->getSystemFontSize(), 12.0f);
        EXPECT_EQ(text->getSystemFontName(), "Roboto-Regular");
        EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 255, 255, 255));
        EXPECT_EQ(text->getOpacity(), 255);
        EXPECT_EQ(text->getName(), "");
    }
}

TEST_F(BriefingReaderTest, AnUnknownPropertyIsLoggedWithItsType) {
    LogCapture log;
    // The unknown property comes first, so the position (3, 4) can only arrive if reading goes on
    // after the warning.
    engine::Node* node =
        plain({prop("visible", Variant(true), "Check"), prop("position", list({Variant(3), Variant(4)}))});
    ASSERT_NE(node, nullptr);
    expectWarning(log, "visible", "Check");
    EXPECT_EQ(node->getPosition(), engine::Vec2(3, 4)) << "the properties after it still apply";
}

TEST_F(BriefingReaderTest, ChildrenComeInOrderAndAnUnknownKindIsLeftOutWithItsSubtree) {
    LogCapture log;
    // Both parts of this map would leave a trace if they were read: the position with one element
    // would log a property warning, and the sprite "lost" would turn up in the tree.
    const VariantMap unknown =
        nodeMap("CCParticleSystem", {prop("position", list({Variant(5)}))},
                {Variant(nodeMap(BriefingReader::kSpriteClass, {prop("name", Variant("lost"))}))});
    // Four entries, of which two become nodes: the label at index 0 and the colour layer at index
    // 3. The unknown kind and the plain string between them are dropped without leaving a gap, so
    // the layer ends up as child 1.
    const VariantMap tree = nodeMap(BriefingReader::kNodeClass, {},
                                    {Variant(nodeMap(BriefingReader::kLabelClass, {prop("name", Variant("first"))})),
                                     Variant(unknown), Variant("not a node"),
                                     Variant(nodeMap(BriefingReader::kColorLayerClass, {prop("name", Variant("last"))},
                                                     {Variant(nodeMap(BriefingReader::kNodeClass, {}))}))});
    engine::Node* root = BriefingReader::createNode(tree, 0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildren()[0]->getName(), "first");
    EXPECT_EQ(root->getChildren()[1]->getName(), "last");
    // The layer's own child is present, so leaving out its neighbours does not stop the reader
    // from going down into later branches.
    EXPECT_EQ(root->getChildren()[1]->getChildrenCount(), 1u);
    EXPECT_TRUE(log.contains("BriefingReader::createNode() -> unknown baseClass, node left out [CCParticleSystem]"));
    EXPECT_TRUE(log.contains("BriefingReader::createNode() -> child is not a node map [depth 1]"));
    EXPECT_FALSE(log.contains("Warning: Unknown node parameter name [position]")) << "its properties are not read";
    // An empty map has no baseClass and is treated as an unknown kind with an empty name, hence
    // the empty brackets in the message below. At the root this gives null, so callers of
    // createNode() have to expect it.
    EXPECT_EQ(BriefingReader::createNode(VariantMap(), 0), nullptr);
    EXPECT_TRUE(log.contains("BriefingReader::createNode() -> unknown baseClass, node left out []"));
}

TEST_F(BriefingReaderTest, BytesGiveTheTreeUnderTheNodeGraph) {
    // The class names are written out here instead of using the reader's constants, so this test
    // also ties those constants to the names that stand in a document. Neither node has a
    // "properties" key, which the reader must accept.
    const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>nodeGraph</key><dict>
    <key>baseClass</key><string>CCNode</string>
    <key>children</key><array><dict><key>baseClass</key><string>CCLabelTTF</string></dict></array>
  </dict>
</dict></plist>)";
    engine::Node* root = BriefingReader::createFromData(document.data(), document.size());
    ASSERT_NE(root, nullptr);
    // The root comes back unattached, ready to be added to a parent by the caller.
    EXPECT_EQ(root->getParent(), nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::Label*>(root->getChildren()[0]), nullptr);

    LogCapture log;
    // The text breaks off after the key, with no value and no closing tags. It is 33 bytes long,
    // the number that the message reports.
    const std::string garbage = "<plist><dict><key>nodeGraph</key>";
    EXPECT_EQ(BriefingReader::createFromData(garbage.data(), garbage.size()), nullptr);
    EXPECT_TRUE(log.contains("BriefingReader::createFromData() -> not a property list [33 bytes]"));
    // The key is there but holds a string instead of a map, which is refused in the same way as a
    // document with no tree.
    EXPECT_EQ(BriefingReader::createFromDocument(VariantMap{{"nodeGraph", Variant("CCNode")}}), nullptr);
    EXPECT_TRUE(log.contains("BriefingReader::createFromDocument() -> no node graph [nodeGraph]"));
}

TEST_F(BriefingReaderTest, FinePropertyIndexFindsTheFirstPropertyOfTheName) {
    // Index 0 is not a map; it is skipped but still counted, so the first position is at 1 and the
    // scale at 2. The second position at index 3 is never returned. This lookup thus takes the
    // first of two equal names, whereas applying a property list lets the later one win.
    const VariantVector properties{Variant("not a map"), Variant(prop("position", Variant(1))),
                                   Variant(prop("scale", Variant(1))), Variant(prop("position", Variant(2)))};
    EXPECT_EQ(BriefingReader::finePropertyIndex(properties, "position"), 1);
    EXPECT_EQ(BriefingReader::finePropertyIndex(properties, "scale"), 2);
    // A missing name gives -1, as does an empty list, so the result has to be checked before it is
    // used as an index.
    EXPECT_EQ(BriefingReader::finePropertyIndex(properties, "rotation"), -1);
    EXPECT_EQ(BriefingReader::finePropertyIndex(VariantVector(), "position"), -1);
}

} // namespace
