// The viewer's map list over the maps folder of the test's writable folder.
#include "screens/start/MenuViewerMaps.h"

#include "ViewerFixture.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "ui/ButtonTextWhite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The helpers put files into the maps folder and gather the buttons a list has built from them. A
// list reads the folder when it is created, so a test must write its files first.
class MenuViewerMapsTest : public ViewerFixture {
public:
    // The path ends with a slash, which the first test pins down, so the callers append file names
    // to it directly.
    static std::string mapsFolder() { return MenuViewer::getMapsDirName(); }

    // Creating a folder that is already there does no harm, so this can be called once per file.
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before a list is built.
    static void writeMapFile(const std::string& name) {
        std::filesystem::create_directories(mapsFolder());
        std::ofstream(mapsFolder() + name) << "<map/>";
    }

    // Walks depth first and takes a button before what lies under it. The result therefore follows
    // child order, and the tests rely on that to match button i with map name i.
    static std::vector<ButtonTextWhite*> buttonsOf(engine::Node* node) {
        std::vector<ButtonTextWhite*> buttons;
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<ButtonTextWhite*>(child)) {
                buttons.push_back(button);
            }
            for (ButtonTextWhite* inner : buttonsOf(child)) {
                buttons.push_back(inner);
            }
        }
        return buttons;
    }
};

TEST_F(MenuViewerMapsTest, AMissingOrEmptyFolderGivesNoButtons) {
    ASSERT_EQ(mapsFolder(), engine::FileUtils::getInstance()->getWritablePath() + "data_online_map/");
    MenuViewerMaps* missing = MenuViewerMaps::create();
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getMapNames().empty());
    EXPECT_TRUE(buttonsOf(missing).empty());
    // The folder now exists but holds nothing, which must give the same result as no folder at
    // all.
    std::filesystem::create_directories(mapsFolder());
    MenuViewerMaps* empty = MenuViewerMaps::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(buttonsOf(empty).empty());
}

TEST_F(MenuViewerMapsTest, OnlyTiledMapsAreListedSortedByNameWithoutFolderOrExtension) {
    // b is written before a so that the sorting shows. The .bak name contains .tmx without ending
    // in it, and the .png shares its base name with a listed map, which must not appear twice.
    for (const char* name : {"online_b.tmx", "online_a.tmx", "notes.txt", "online_c.tmx.bak", "online_a.png"}) {
        writeMapFile(name);
    }
    // A folder can carry the extension too, and it must not be offered as a map.
    std::filesystem::create_directories(mapsFolder() + "sub.tmx");
    MenuViewerMaps* maps = MenuViewerMaps::create();
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->getMapNames(), (Names{"online_a", "online_b"}));
    const std::vector<ButtonTextWhite*> buttons = buttonsOf(maps);
    ASSERT_EQ(buttons.size(), 2u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The tag is the index into the map names, which ties a button to its map.
        EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i));
        EXPECT_EQ(buttons[i]->getTitleLabel()->getString(), maps->getMapNames()[i]);
        EXPECT_EQ(buttons[i]->getContentSize(), engine::Size(300, 40));
    }
}

TEST_F(MenuViewerMapsTest, ATapChoosesTheMapAndRemovesTheList) {
    writeMapFile("online_a.tmx");
    writeMapFile("online_b.tmx");
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    MenuViewerMaps* maps = MenuViewerMaps::create();
    ASSERT_NE(maps, nullptr);
    // The list has to be added under this name, because the last lookup uses it to prove that the
    // tap took the list away.
    viewer->addChild(maps, 0, MenuViewer::kMapsListName);
    ButtonTextWhite* second = buttonsOf(maps).at(1);
    second->getClickCallback()(second);
    EXPECT_EQ(MenuViewer::_mapName, "online_b");
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_VIEWER_MAP_NAME).asString(), "online_b");
    EXPECT_EQ(labelIn(viewer, "#button_map", "MAPNAME"), "online_b");
    EXPECT_EQ(viewer->getChildByName(MenuViewer::kMapsListName), nullptr);
    // The tapped button belonged to the removed list, so it must not be used once the pool has
    // been drained.
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
