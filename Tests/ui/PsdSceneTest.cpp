/*
 * Builds scenes from layout documents in a temporary resource directory and checks the nodes,
 * names, geometry and atlas use that come out. The base fixture writes a small "port" layout with
 * its atlas, copies the fixture layouts beside it and points the file utilities there. Tests on
 * the "kit" layout cover plain layers, lookups and templates, while those on the "wide" layout
 * cover widgets and the fit to another screen. Each test calls PackageLines::expectNoPackage
 * before it makes a scene. The expected numbers come from the layout documents, so the two have to
 * change together.
 */
#include "ui/PsdScene.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "battle/view/WaterSprite.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/UIEditBox.h"
#include "engine/UILoadingBar.h"
#include "engine/UIScrollView.h"
#include "engine/UISlider.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTable.h"
#include "ui/PolygonNode.h"
#include "ui/PsdSceneLight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// The smallest concrete application. The fixture holds one as a member, so it exists for the whole
// of each test, and its callbacks do nothing.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// One 8x8 frame, port/flag.png, on the texture port.png. Tests look this frame up to learn whether
// the atlas is loaded.
const char* const kAtlas =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>port/flag.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
    "<string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict></dict><key>metadata</key><dict>"
    "<key>format</key><integer>1</integer><key>textureFileName</key><string>port.png</string></dict></dict></plist>";

// Reaches the child lists the widget builders edit in place.
class EditablePsdScene : public PsdScene {
public:
    static EditablePsdScene* create(const std::string& path) {
        auto* scene = new EditablePsdScene();
        // Only a scene that initialised goes to the autorelease pool. One that failed is deleted
        // at once, and the caller gets null.
        if (scene->init(path)) {
            scene->autorelease();
            return scene;
        }
        delete scene;
        return nullptr;
    }
    using PsdScene::editGroupLayers;
};

// A document whose layers are groups nested `levels` deep under the root.
std::string nestedDocument(int levels) {
    // The names run from g0, the outermost group, to g(levels - 1), whose layer array is empty.
    // For two levels the root holds g0 and g0 holds g1.
    std::string open;
    std::string close;
    for (int i = 0; i < levels; ++i) {
        open += "<dict><key>name</key><string>g" + std::to_string(i) + "</string><key>layers</key><array>";
        close = "</array></dict>" + close;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>name</key>"
           "<string>deep</string><key>layers</key><array>" +
           open + close + "</array></dict></plist>";
}

class PsdSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These singletons outlive a test, so they are dropped first; otherwise atlas counts or
        // strings of an earlier test could show up here.
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        // This layout has a name and a size but no layers, which is enough for the atlas tests.
        resources.write("menu_psd/port.xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>name</key>"
                        "<string>port</string><key>width</key><integer>1024</integer><key>height</key>"
                        "<integer>768</integer></dict></plist>");
        resources.write("menu_psd/port.plist", kAtlas);
        // copy_file creates no directories, so menu_psd has to exist by now; the writes above come
        // first for that reason.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   resources.file("menu_psd/port.png"));
        // Merges the fixture tree into the directory. Without an overwrite option this throws if a
        // fixture has the same path as a file that is already there, such as menu_psd/port.xml.
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        resources.write("localizable/en/Localizable.strings", "\"LS_OK\" = \"Fine\";\n");
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->setPopupNotify(false);
        // The language is chosen last, when the strings file is written and the resource root
        // points at it.
        LocalizationSystem::getInstance()->setLanguage("en");
    }
    // Runs before the fixture's members are destroyed, so the singletons go while the temporary
    // directory and the application still exist.
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        engine::FileUtils::getInstance()->setPopupNotify(true);
    }

    // The ASSERT macros cannot be used in a function that returns a value, so a failure is only
    // recorded here and each caller has to check for null itself. The scene is not retained: a
    // test that runs the main loop must retain it first.
    PsdScene* openKit() {
        PsdScene* scene = PsdScene::create("menu_psd/kit.xml");
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // Declared first, hence built first and destroyed last, so the capture spans the lives of the
    // directory and the application.
    LogCapture log;
    TempDir resources;
    TestApplication application;
};

TEST_F(PsdSceneTest, EachLayoutHoldsItsAtlasWhileItLives) {
    PackageLines::expectNoPackage();
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    PsdScene* first = PsdScene::create("menu_psd/port.xml");
    ASSERT_NE(first, nullptr);
    // Without this reference the main loop pass below would free the scene together with the
    // autorelease pool.
    first->retain();
    EXPECT_EQ(first->getName(), "port");
    EXPECT_EQ(first->getContentSize(), engine::Size(1024, 768));
    EXPECT_EQ(first->getAtlasPath(), "menu_psd/port.plist");
    PsdScene* second = PsdScene::create("menu_psd/port.xml");
    second->retain();
    engine::Director::getInstance()->mainLoop(0.0f); // only our references are left
    GameLogic* logic = GameLogic::getInstance();
    // The count goes by living scenes, not by paths: two scenes of one layout make 2. Each release
    // takes one off, and the frames leave the cache only when the count reaches 0.
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 2);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
    first->release();
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 1);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
    second->release();
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 0);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
}

TEST_F(PsdSceneTest, AMissingLayoutGivesNullAndHoldsNothing) {
    PackageLines::expectNoPackage();
    EXPECT_EQ(PsdScene::create("menu_psd/none.xml"), nullptr);
    EXPECT_TRUE(log.contains("PsdScene::init() -> cannot load 'menu_psd/none.xml'"));
    // A failed load must leave no count behind, because no scene exists that could give it back
    // later.
    EXPECT_EQ(GameLogic::getInstance()->getAtlasUserCount("menu_psd/none.plist"), 0);
}

TEST_F(PsdSceneTest, LayersStartWithTheDocumentDefaultsAndTheTopmostDrawsLast) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    // Until setVisibleRect is called, both rectangles are the document's own 200 x 100.
    EXPECT_EQ(scene->getVisibleRect(), Rect(0, 0, 200, 100));
    EXPECT_EQ(scene->getSafeAreaRect(), Rect(0, 0, 200, 100));
    engine::Node* hidden = scene->getChildByName("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible()) << "no \"visible\"";
    EXPECT_EQ(hidden->getOpacity(), 0) << "no \"opacity\"";
    engine::Node* icon = scene->getChildByName("icon_left_top");
    ASSERT_NE(icon, nullptr);
    // 511 is 256 + 255, so cutting it to one byte leaves 255, fully opaque.
    EXPECT_EQ(icon->getOpacity(), 255) << "only the low byte of 511";
    EXPECT_TRUE(icon->isCascadeOpacityEnabled());
    const int layers = static_cast<int>(scene->getChildrenCount());
    EXPECT_EQ(layers, 10);
    // The z order falls from the top of the document to its bottom: of ten layers the topmost,
    // icon_left_top, gets 10 and rows gets 1. Higher values draw later, so the icon is also the
    // last child.
    EXPECT_EQ(icon->getLocalZOrder(), layers);
    EXPECT_EQ(scene->getChildren().back(), icon);
    EXPECT_EQ(scene->getChildByName("rows")->getLocalZOrder(), 1);
}

TEST_F(PsdSceneTest, AnchorSuffixesKeepTheLayersRectangle) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    engine::Node* icon = scene->getChildByName("icon_left_top");
    // The "_left_top" suffix moves the anchor to (0, 1), and the position moves with it: the
    // rectangle starts at y 20 and is 4 high, so the corner is at 24. The bounding box stays what
    // the layer says.
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(icon->getPosition(), Vec2(10, 24)) << "the layer's upper-left corner";
    EXPECT_EQ(icon->getBoundingBox(), Rect(10, 20, 4, 4));
    engine::Node* missing = scene->getChildByName("missing");
    // A name without an anchor suffix gets the centre as its anchor.
    EXPECT_EQ(missing->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(missing->getBoundingBox(), Rect(30, 30, 8, 8));
    EXPECT_EQ(scene->getWorldBoundingBox(icon), Rect(10, 20, 4, 4));
    // (12, 22) falls into the icon's rectangle. (195, 5) is within the 200 x 100 document but on
    // no child that counts, so the scene's own area is not a hit.
    EXPECT_TRUE(scene->childrenContains(Vec2(12, 22)));
    EXPECT_FALSE(scene->childrenContains(Vec2(195, 5)));
}

TEST_F(PsdSceneTest, ImageLayersBecomeSpritesPatternsAndNineSlicesOrNamedNodes) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(scene->getChildByName("icon_left_top"));
    ASSERT_NE(icon, nullptr);
    // The frame name is made of the document's name, a slash, the layer's name and ".png".
    EXPECT_EQ(icon->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrame("kit/icon_left_top.png"));

    engine::Node* missing = scene->getChildByName("missing");
    ASSERT_NE(missing, nullptr) << "lookups by name still find it";
    // The layer gives a plain node of the layer's size instead of a sprite, so code that casts the
    // result must be ready for null while code that only places it still works.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(missing), nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(8, 8));

    auto* panel = dynamic_cast<engine::Sprite*>(scene->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    // The centre rectangle marks the part that stretches; the content size of 40 x 20 is then
    // reached without scaling the borders.
    EXPECT_EQ(panel->getCenterRect(), Rect(1, 1, 2, 2));
    EXPECT_EQ(panel->getContentSize(), Size(40, 20));
    // Source alpha with a destination factor of one is additive blending: the layer brightens what
    // lies beneath it.
    EXPECT_EQ(panel->getBlendFunc().src, engine::BlendFunc::SRC_ALPHA);
    EXPECT_EQ(panel->getBlendFunc().dst, engine::BlendFunc::ONE);

    auto* pattern = dynamic_cast<engine::Sprite*>(scene->getChildByName("pattern"));
    ASSERT_NE(pattern, nullptr);
    // A pattern has a texture of its own and no atlas frame, because the repeat wrap modes work on
    // a whole texture and cannot tile one region of an atlas.
    EXPECT_EQ(pattern->getSpriteFrame(), nullptr);
    EXPECT_EQ(pattern->getTextureRect(), Rect(0, 0, 10, 6));
    EXPECT_EQ(pattern->getTexture()->getTexParams().wrapS, engine::TextureWrap::REPEAT);
    EXPECT_EQ(pattern->getTexture()->getTexParams().wrapT, engine::TextureWrap::REPEAT);
    // Resizing goes through setLayerSize, which widens the texture rectangle along with the node.
    // Scaling the node would stretch the picture instead of repeating it.
    PsdScene::setLayerSize(pattern, Size(30, 12));
    EXPECT_EQ(pattern->getTextureRect(), Rect(0, 0, 30, 12)) << "a pattern tiles over its new size";

    auto* outline = dynamic_cast<PolygonNode*>(scene->getChildByName("outline"));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getContentSize(), Size(10, 10));
    EXPECT_TRUE(outline->contains(Vec2(9, 2)));
}

TEST_F(PsdSceneTest, TextLayersShowTheirLocalisedOrDesignText) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    auto* title = dynamic_cast<engine::Label*>(scene->getChildByName("title_LS_OK"));
    ASSERT_NE(title, nullptr);
    // The part LS_OK of the layer's name is the key, and "Fine" is its entry in the strings file
    // that SetUp writes.
    EXPECT_EQ(title->getString(), "Fine");
    EXPECT_EQ(title->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(title->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getPosition(), Vec2(70, 72));
    EXPECT_NEAR(title->getShadowOffset().height, -2.0f, 1e-5f) << "an angle of 90 puts the shadow below";
    auto* caption = dynamic_cast<engine::Label*>(scene->getChildByName("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "HELLO");
    EXPECT_EQ(caption->getAnchorPoint(), Vec2(0, 0.5f));
    // The width is compared after scaling, since the label's own width depends on the font while
    // the scale makes up the difference to the 60 of the layer.
    EXPECT_NEAR(caption->getContentSize().width * caption->getScaleX(), 60.0f, 1e-3f)
        << "the design text fills the layer's width";
    // A group whose name ends in "#text" becomes one label. The group's frame gives the wrapping
    // area, so the string breaks into several lines, and the text layer inside leaves no child.
    auto* note = dynamic_cast<engine::Label*>(scene->getChildByName("note#text"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getDimensions(), Size(60, 40)) << "the group's frame";
    EXPECT_GT(note->getStringNumLines(), 1);
    EXPECT_EQ(note->getChildrenCount(), 0u) << "its text layer is consumed";
}

TEST_F(PsdSceneTest, LookupsFollowNamesAndPaths) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    // Paths given to a lookup start below the document, so they leave out "kit"; the paths that
    // getLayerPath returns include it.
    EXPECT_EQ(scene->getChildByPath("rows/row/row_icon"), scene->getChildByNameRecursive("row_icon"));
    EXPECT_NE(scene->getChildByPath<engine::Sprite>("rows/row/row_icon"), nullptr);
    // The typed lookup finds the node by path and gives null when its type does not fit.
    EXPECT_EQ(scene->getChildByPath<engine::Label>("rows/row/row_icon"), nullptr);
    // The recursive search begins with the scene itself, so the document's name finds the scene.
    EXPECT_EQ(scene->getChildByNameRecursive("kit"), scene);
    const PsdScene::Layer* row = scene->findLayersSubTree("rows/row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(scene->findLayersSubTreeByNameRecursive("row"), row);
    EXPECT_EQ(scene->getLayerPath(row), "kit/rows/row");
    EXPECT_EQ(scene->getPathOfFirstFoundElement("row_label"), "kit/rows/row/row_label");
    EXPECT_EQ(scene->getPathOfFirstFoundElement("nothing"), "");
    EXPECT_EQ(scene->findLayersSubTree("rows/none"), nullptr);
    const VariantVector& children = PsdScene::getGroupLayers(*row);
    EXPECT_NE(PsdScene::findLayerByType(children, PsdScene::LayerText, {}), nullptr);
    const PsdScene::Layer* icon = PsdScene::findLayerByNameContains(children, "icon", {});
    ASSERT_NE(icon, nullptr);
    // Both children contain "row_". Passing the icon in the exclusion list makes the search step
    // over it and return row_label.
    EXPECT_EQ(PsdScene::findLayerByNameContains(children, "row_", {icon}),
              PsdScene::findLayerByNameMatches(children, "row_label", {}));
}

TEST_F(PsdSceneTest, TemplatesBuildAFreshTreeEveryTime) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->createNodeTreeByTemplate("rows/nothing"), nullptr);
    EXPECT_EQ(scene->createNodeTreeByTemplateName("nothing"), nullptr);
    // Both calls build the same layer, once by path and once by name, and each gives new nodes.
    engine::Node* first = scene->createNodeTreeByTemplate("rows/row");
    engine::Node* second = scene->createNodeTreeByTemplateName("row");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The tree comes without a parent, so the caller has to add it to a node or retain it to keep
    // it.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getName(), "row");
    EXPECT_EQ(first->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(first->getChildByName("row_icon")), nullptr);
    EXPECT_NE(first->getChildByName("row_icon"), scene->getChildByNameRecursive("row_icon"));
}

TEST_F(PsdSceneTest, LayersKeepTheirIdentityWhenASiblingMovesOrGoes) {
    PackageLines::expectNoPackage();
    EditablePsdScene* scene = EditablePsdScene::create("menu_psd/kit.xml");
    ASSERT_NE(scene, nullptr);
    // These pointers serve as the layers' identity, so they must stay valid while the list around
    // them is edited.
    const PsdScene::Layer* row = scene->findLayersSubTree("rows/row");
    const PsdScene::Layer* icon = scene->findLayersSubTree("rows/row/row_icon");
    const PsdScene::Layer* label = scene->findLayersSubTree("rows/row/row_label");
    VariantVector* children = scene->editGroupLayers(row);
    ASSERT_NE(children, nullptr);
    // Swaps the variants in place from icon, label to label, icon. The maps they hold keep their
    // addresses, which is why the pointers taken above still match.
    std::reverse(children->begin(), children->end());
    EXPECT_EQ(scene->getLayerPath(icon), "kit/rows/row/row_icon");
    EXPECT_EQ(scene->getLayerPath(label), "kit/rows/row/row_label");
    EXPECT_EQ(&children->front().asValueMap(), label);
    // Removes the label, which the reversal put in front. Its pointer must not be used from here
    // on; the icon's stays good although the icon moves up one place.
    children->erase(children->begin());
    EXPECT_EQ(&children->front().asValueMap(), icon);
    EXPECT_EQ(scene->getLayerPath(icon), "kit/rows/row/row_icon");
    EXPECT_EQ(scene->findLayersSubTree("rows/row/row_icon"), icon);
    // A map that is not part of the document has no list to edit, so the answer is null.
    VariantMap stranger;
    EXPECT_EQ(scene->editGroupLayers(&stranger), nullptr);
}

TEST_F(PsdSceneTest, CheckLayerLogsThePathOfAFailedAssertion) {
    PackageLines::expectNoPackage();
    LogCapture::expect("[checkLayer] FAILED");
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    const PsdScene::Layer* icon = scene->findLayersSubTree("rows/row/row_icon");
    // Drops the lines written while the scene was built, so the comparisons below see only what
    // checkLayer logs.
    log.clear();
    // A condition that holds writes nothing at all.
    scene->checkLayer(true, *icon, "fine");
    EXPECT_TRUE(log.lines().empty());
    scene->checkLayer(false, *icon, "expected a text layer");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[checkLayer] FAILED", "[checkLayer] layerPath:kit/rows/row/row_icon",
                                        "[checkLayer] message:expected a text layer"}));
}

TEST_F(PsdSceneTest, DeepNestingFailsToReadInsteadOfOverflowing) {
    PackageLines::expectNoPackage();
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu_psd/deep.plist]");
    // Each layer level is a dictionary and an array in the property list.
    resources.write("menu_psd/deep.xml", nestedDocument(100));
    EXPECT_EQ(PsdScene::create("menu_psd/deep.xml"), nullptr);
    EXPECT_TRUE(log.contains("engine::FileUtils::getValueMapFromFile() -> bad property list [" +
                             resources.file("menu_psd/deep.xml") + "]"));
    EXPECT_TRUE(log.contains("PsdScene::init() -> cannot load 'menu_psd/deep.xml'"));
    resources.write("menu_psd/deep.xml", nestedDocument(50));
    PsdScene* scene = PsdScene::create("menu_psd/deep.xml");
    ASSERT_NE(scene, nullptr);
    // Counting starts at g0, so g49 is the innermost of 50 groups.
    engine::Node* leaf = scene->getChildByNameRecursive("g49");
    ASSERT_NE(leaf, nullptr);
    int depth = 0;
    // Walks up to the scene and counts the steps. A result of 50 means that no group was lost and
    // none was wrapped in an extra node.
    for (engine::Node* node = leaf; node != scene; node = node->getParent()) {
        ++depth;
    }
    EXPECT_EQ(depth, 50);
}

TEST_F(PsdSceneTest, DebugDataOutlinesEveryNode) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openKit();
    ASSERT_NE(scene, nullptr);
    engine::Node* row = scene->getChildByPath("rows/row");
    scene->createNodeDebugData(row);
    EXPECT_EQ(row->getChildrenCount(), 4u) << "its two children, an outline and a name";
    // The name label has z order 100, above the two children and the outline, so it is the last
    // child.
    auto* name = dynamic_cast<engine::Label*>(row->getChildren().back());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "row");
    EXPECT_EQ(name->getLocalZOrder(), 100);
}

// ---- Widget kinds and the adaptation, on a screen laid out at 1136 x 640.

class PsdSceneWideTest : public PsdSceneTest {
protected:
    // Its price buttons are built without the menu atlas.
    void SetUp() override {
        // The base set-up comes first, since it drops the singletons and prepares the resources.
        PsdSceneTest::SetUp();
        PackageLines::expectNoPriceFrames();
    }

    PsdScene* openWide() {
        PsdScene* scene = PsdScene::create("menu_psd/wide.xml");
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // Takes the first node of that name at any depth and casts it. Null means either that the name
    // is absent or that this node has another type; the search does not go on to a later node of
    // the same name.
    template <typename T> static T* find(PsdScene* scene, const std::string& name) {
        return dynamic_cast<T*>(scene->getChildByNameRecursive(name));
    }
};

TEST_F(PsdSceneWideTest, ThePriceTagSuffixNamesTheResourceOnlyRightAfterTheTag) {
    PackageLines::expectNoPackage();
    struct Case {
        const char* name;
        int type;
    };
    // The longer names must not be mistaken for shorter ones: CrewXP gives 8 and XP gives 5. Text
    // after a complete name is allowed, as in RandomBox_2, but an underscore between tag and name,
    // or the incomplete Random, gives 0.
    for (const Case& c : {Case{"#buttonPriceGold", 1}, Case{"#buttonPriceXP", 5}, Case{"#buttonPriceCrewXP", 8},
                          Case{"#buttonPriceCrewPoints", 7}, Case{"#buttonPriceRandomBox_2", 10},
                          Case{"#buttonPrice_Gold", 0}, Case{"#buttonPriceRandom", 0}, Case{"#button", 0}}) {
        EXPECT_EQ(PsdScene::priceResourceTypeOf(c.name), c.type) << c.name;
    }
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    ButtonPrice* xp = find<ButtonPrice>(scene, "#buttonPriceXP");
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->getResourceType(), 5);
    // "#title__Buy" loses the tag and both underscores, which leaves "Buy".
    EXPECT_EQ(xp->getText(), "Buy") << "the title part's name after \"#title\" and its underscores";
    EXPECT_EQ(scene->getChildByNameRecursive("#title__Buy"), nullptr) << "consumed";
    ASSERT_NE(find<ButtonPrice>(scene, "#buttonPriceSteel"), nullptr);
    EXPECT_EQ(find<ButtonPrice>(scene, "#buttonPriceSteel")->getText(), "");
    EXPECT_EQ(find<ButtonPrice>(scene, "#buttonPriceCrewXP")->getResourceType(), 8);
    EXPECT_EQ(find<ButtonPrice>(scene, "#buttonPrice_Gold")->getResourceType(), 0);
    ButtonSimple* close = find<ButtonSimple>(scene, "#button_close#fullRight");
    ASSERT_NE(close, nullptr);
    // The cast to ButtonSimple also succeeds for a ButtonPrice, so only this second cast shows
    // which kind was built.
    EXPECT_EQ(dynamic_cast<ButtonPrice*>(close), nullptr) << "a plain button";
    // A single image layer serves as both the normal and the pressed picture, and its frame name
    // keeps the "#fullRight" suffix.
    EXPECT_EQ(close->getNormalFile(), "wide/#button_close#fullRight.png");
    EXPECT_EQ(close->getPressedFile(), "wide/#button_close#fullRight.png");
}

TEST_F(PsdSceneWideTest, AButtonGroupTakesItsFrameFromTheNormalPart) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    ButtonSimple* button = find<ButtonSimple>(scene, "#button_ok");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFile(), "wide/#button_ok/#normal.png");
    EXPECT_EQ(button->getPressedFile(), "wide/#button_ok/#selected.png");
    EXPECT_EQ(button->getTitleText(), "OK");
    // The button's frame is the rectangle of its "#normal" part, not that of the group, so
    // everything else in the group has to be expressed in the new frame.
    EXPECT_EQ(scene->getWorldBoundingBox(button), Rect(150, 120, 200, 60)) << "the normal layer's rectangle";
    // Measured from the button's corner at (150, 120), an offset of (-50, -20) leads to (100,
    // 100), the group's corner; the size of 300 x 100 is the group's.
    EXPECT_EQ(button->touchBounds, Rect(-50, -20, 300, 100)) << "the whole group, in the new frame";
    engine::Node* deco = button->getChildByName("deco");
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(scene->getWorldBoundingBox(deco), Rect(100, 100, 20, 20)) << "the decoration keeps its place";
    EXPECT_EQ(button->getChildByName("#normal"), nullptr);
    const std::vector<ButtonSimple*>& buttons = scene->getButtons();
    // The scene also lists the buttons it builds, so they can be reached without knowing their
    // names.
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), button), buttons.end());

    ButtonSimple* hit = find<ButtonSimple>(scene, "#button_hit");
    ASSERT_NE(hit, nullptr);
    // From the frame's corner at (420, 100) this rectangle covers x 430 to 510 and y 110 to 190.
    // It replaces the image as the touch area and does not add to it.
    EXPECT_EQ(hit->touchBounds, Rect(10, 10, 80, 80)) << "a \"#touchBounds\" image gives the rectangle";
    EXPECT_EQ(scene->getWorldBoundingBox(hit), Rect(420, 100, 100, 50));
    EXPECT_TRUE(hit->hitTest(scene->convertToWorldSpace(Vec2(470, 185)))) << "above the image, inside the rectangle";
    // (425, 105) is on the image but only 5 in from its corner, while the touch rectangle starts
    // at 10.
    EXPECT_FALSE(hit->hitTest(scene->convertToWorldSpace(Vec2(425, 105))));

    // The polygon covers the whole group; the frame moved up to the normal image.
    ButtonSimple* poly = find<ButtonSimple>(scene, "#button_poly");
    ASSERT_NE(poly, nullptr);
    ASSERT_NE(poly->getTouchPolygon(), nullptr);
    // The image spans y 150 to 200. The three points below it therefore test 30 under the image,
    // on it, and 10 above it, where the polygon has ended. hitTest takes world coordinates, hence
    // the conversions.
    EXPECT_EQ(scene->getWorldBoundingBox(poly), Rect(540, 150, 100, 50));
    EXPECT_TRUE(poly->hitTest(scene->convertToWorldSpace(Vec2(590, 120)))) << "below the image, inside the polygon";
    EXPECT_TRUE(poly->hitTest(scene->convertToWorldSpace(Vec2(590, 190))));
    EXPECT_FALSE(poly->hitTest(scene->convertToWorldSpace(Vec2(590, 210))));
}

TEST_F(PsdSceneWideTest, AToggleGroupTakesItsTwoCaptions) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    ButtonToggle* toggle = find<ButtonToggle>(scene, "#toggle_sound");
    ASSERT_NE(toggle, nullptr);
    // A new toggle is off and shows the caption for that state; changing the state swaps the
    // title.
    EXPECT_EQ(toggle->getTitleText(), "Off");
    toggle->setToggleState(true);
    EXPECT_EQ(toggle->getTitleText(), "On");
}

TEST_F(PsdSceneWideTest, TheEngineWidgetsGetTheDesignedValues) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    auto* slider = find<engine::ui::Slider>(scene, "#slider_volume");
    ASSERT_NE(slider, nullptr);
    // Each part's frame name is the document, the group and the part, joined by slashes.
    EXPECT_EQ(slider->getBarFile(), "wide/#slider_volume/#back.png");
    EXPECT_EQ(slider->getCapInsetsBarRenderer(), Rect(4, 4, 10, 10));
    EXPECT_EQ(slider->getContentSize(), Size(300, 40));
    EXPECT_EQ(slider->getBallNormalFile(), "wide/#slider_volume/#slidNormal.png");
    EXPECT_EQ(slider->getThumbSize(engine::ui::Slider::ThumbState::NORMAL), Size(40, 40));
    auto* bar = find<engine::ui::LoadingBar>(scene, "#progressH_load");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 75.0f);
    auto* timer = find<engine::ProgressTimer>(scene, "#progressR_timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getPercentage(), 75.0f);
    auto* edit = find<engine::ui::EditBox>(scene, "#edit_name");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getPlaceHolder(), "Fine");
    // 2.1 x 20 is 42, so a field 40 high still counts as a single line.
    EXPECT_EQ(edit->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE) << "40 <= 2.1 x 20";
    EXPECT_NE(find<WaterSprite>(scene, "#water"), nullptr);
    EXPECT_NE(find<MenuLayoutBoxVerticalReverse>(scene, "#layoutV_column"), nullptr);
    auto* scroll = find<engine::ui::ScrollView>(scene, "#scrollV_list");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), engine::ui::ScrollView::Direction::VERTICAL);
    EXPECT_TRUE(scroll->isBounceEnabled());
}

TEST_F(PsdSceneWideTest, AHorizontalTableReceivesItsChildrenInReadingOrderWithoutBounds) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    auto* table = find<MenuLayoutTable>(scene, "#tableH");
    ASSERT_NE(table, nullptr);
    std::vector<std::string> names;
    for (engine::Node* item : table->getItems()) {
        names.push_back(item->getName());
    }
    // The order of getItems matters here, not just the set of names, because the table places its
    // items in that order.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    // The "#bounds" layer is used up while the table is built and must not remain as a node.
    EXPECT_EQ(scene->getChildByNameRecursive("#bounds"), nullptr);
}

TEST_F(PsdSceneWideTest, AColumnPlacesItsChildrenTopDownWithTheDesignedGap) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    auto* column = find<MenuLayoutBoxVerticalReverse>(scene, "#layoutV_column");
    ASSERT_NE(column, nullptr);
    engine::Node* top = column->getChildByName("top");
    engine::Node* bottom = column->getChildByName("bottom");
    ASSERT_TRUE(top && bottom);
    EXPECT_GT(bottom->getLocalZOrder(), top->getLocalZOrder()) << "the lowest first: reading order is ascending z";
    // 100 - 2 x 40 leaves 20, and two children have a single gap between them, so the spacing is
    // all of it.
    EXPECT_FLOAT_EQ(column->getSpacing(), 20.0f) << "100 high, two children of 40";
}

TEST_F(PsdSceneWideTest, ScrollContentIsFittedAndPinnedToTheTop) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    auto* scroll = find<engine::ui::ScrollView>(scene, "#scrollV_list");
    ASSERT_NE(scroll, nullptr);
    // Fits the inner container to the "#content" node, which is then anchored at its upper-left
    // corner and placed at y 500, the container's height, so the list begins at its top.
    PsdScene::normalizeScrollContent(scroll);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300, 500));
    engine::Node* content = scroll->getInnerContainer()->getChildByName("#content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(content->getPosition(), Vec2(0, 500));
    engine::ui::ScrollView* bare = engine::ui::ScrollView::create();
    // A scroll view without content keeps its container at its own size, and null is accepted, so
    // callers need not check first.
    PsdScene::normalizeScrollContent(bare); // no "#content": nothing happens
    PsdScene::normalizeScrollContent(nullptr);
    EXPECT_EQ(bare->getInnerContainerSize(), bare->getContentSize());
}

TEST_F(PsdSceneWideTest, AWiderScreenStretchesPinsAndShiftsBySafeArea) {
    PackageLines::expectNoPackage();
    PsdScene* scene = openWide();
    ASSERT_NE(scene, nullptr);
    engine::Node* back = scene->getChildByName("back");
    engine::Node* logo = scene->getChildByName("logo");
    engine::Node* close = scene->getChildByName("#button_close#fullRight");
    engine::Node* counter = scene->getChildByName("counter#top");
    engine::Node* inner = scene->getChildByNameRecursive("inner");
    ASSERT_TRUE(back && logo && close && counter && inner);
    // The designed places are noted before the first call, because setVisibleRect moves the nodes
    // themselves.
    const Vec2 logoAt = logo->getPosition();
    const Vec2 closeAt = close->getPosition();
    const Vec2 counterAt = counter->getPosition();
    const Rect innerBox = scene->getWorldBoundingBox(inner);
    // The screen is 200 wider than the design, 100 on each side, so it runs from x -100 to 1236.
    // The safe area runs from -56 to 1192 and ends 20 below the top.
    const Rect visible(-100, 0, 1336, 640);
    const Rect safe(-56, 0, 1248, 620);
    scene->setVisibleRect(visible, safe);
    EXPECT_EQ(scene->getWorldBoundingBox(back), visible) << "a full-width background stretches";
    EXPECT_EQ(logo->getPosition(), logoAt) << "a centred logo stays";
    // The shift is 1236 - 1136 = 100, measured to the visible edge. Following the safe area would
    // give 1192 - 1136 = 56.
    EXPECT_EQ(close->getPosition(), closeAt + Vec2(100, 0)) << "follows the right edge";
    // The "#top" suffix ties the counter to the safe area, whose top is 620 instead of 640.
    EXPECT_EQ(counter->getPosition(), counterAt + Vec2(0, -20)) << "below the top inset";
    EXPECT_EQ(scene->getWorldBoundingBox(inner), innerBox) << "keeps its place inside a stretched group";
    EXPECT_EQ(scene->getVisibleRect(), visible);
    EXPECT_EQ(scene->getSafeAreaRect(), safe);

    const Rect backBox = scene->getWorldBoundingBox(back);
    const Vec2 closeNow = close->getPosition();
    // The layout has to be worked out from the designed values. If each call added to the present
    // positions, the close button would move another 100 here.
    scene->setVisibleRect(visible, safe);
    EXPECT_EQ(scene->getWorldBoundingBox(back), backBox) << "the same rectangles twice change nothing";
    EXPECT_EQ(close->getPosition(), closeNow);
    EXPECT_EQ(scene->getWorldBoundingBox(inner), innerBox);

    // With both rectangles back at the design size, each node returns to where it started, so
    // changing the screen loses nothing.
    scene->setVisibleRect(Rect(0, 0, 1136, 640), Rect(0, 0, 1136, 640));
    EXPECT_EQ(scene->getWorldBoundingBox(back), Rect(0, 0, 1136, 640)) << "and back again";
    EXPECT_EQ(close->getPosition(), closeAt);
    EXPECT_EQ(counter->getPosition(), counterAt);
}

TEST_F(PsdSceneWideTest, TheLightSceneSkipsTheButtonAtlasAndNamesItselfWhenItFails) {
    PackageLines::expectNoPackage();
    // The frame cache is not reset by SetUp, so it is emptied here. Otherwise a button frame
    // loaded earlier would be found below, whatever the light scene did.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    PsdSceneLight* light = PsdSceneLight::create("menu_psd/kit.xml");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrame("menu_rounded_white.png"), nullptr);
    EXPECT_EQ(PsdSceneLight::create("menu_psd/none.xml"), nullptr);
    // The message carries the light scene's own class name, which tells its failures from those of
    // PsdScene in the log.
    EXPECT_TRUE(log.contains("PsdSceneLight::init() -> cannot load 'menu_psd/none.xml'"));
}

} // namespace
