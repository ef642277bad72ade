// The equipment screen's small layout fixture (Tests/fixtures/ui/menu_psd/
// menu_equipment.xml) copied into a test's package, so that the screen builds from
// the real layout loader, and the screen held open by a test for its scope.
#pragma once

#include "HudLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "ui/PsdScene.h"

#include <regex>
#include <string>

// The equipment screen built on a package without its atlases and pictures: each is
// looked up and logged as missing.
inline void expectNoEquipmentResources() {
    PackageLines::expectNoScreenResources();
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/menu_(equip_big_items|equip_small_items|skill)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[(menu_[a-z0-9_]+|skill[a-z0-9_-]*)\.png\])"));
    LogCapture::expect(std::regex(R"(createSkillButton\(\) -> cannot create icon with name\[[A-Za-z0-9_.-]+\])"));
    // The tutorial's hint: its veil, arrow and admiral.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[(tutorial/tutorial_arrow|admiral_\d+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
}

inline void installEquipmentLayout(TempDir& package) {
    installHudLayouts(package, {"menu_equipment"});
    expectNoEquipmentResources();
}

// The equipment screen open while the object lives; null `screen` when it could not
// be built.
struct OpenEquipmentScreen {
    OpenEquipmentScreen() : screen(MenuEquipment::create()) {
        if (screen) {
            screen->retain();
        }
    }
    ~OpenEquipmentScreen() {
        if (screen) {
            screen->release();
        }
    }
    OpenEquipmentScreen(const OpenEquipmentScreen&) = delete;
    OpenEquipmentScreen& operator=(const OpenEquipmentScreen&) = delete;

    // The text of the label `name` under the node `parent` of the layout.
    std::string text(const std::string& parent, const std::string& name) const {
        engine::Node* root = screen ? Helper::findNodeByName(screen->getPsdScene(), parent) : nullptr;
        auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }

    MenuEquipment* screen;
};
