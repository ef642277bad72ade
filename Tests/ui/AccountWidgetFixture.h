// The price fixture with what the account's small widgets draw: an 80-wide avatar
// background, the paid marks, rank, crown, role and boost pictures, avatar and
// emblem 1 as files, the harbour bar's pictures, and the two spark emitters of the
// burst, which run 0.6 s and 1.2 s.
#pragma once

#include "PriceFixture.h"
#include "engine/Label.h"
#include "ui/MenuTadaEffect.h"

#include <filesystem>
#include <string>
#include <vector>

// Widget tests derive from this and find the pictures, texts and emitters in place once SetUp()
// has run. They put a widget into the scene with show() and then read its state from the node
// tree: burstsOn() for running effects, texts() for what its labels say.
class AccountWidgetFixture : public PriceFixture {
protected:
    // Seconds, written into the two emitter files by SetUp(), so a test can time its frames
    // against the same numbers the effect loads.
    static constexpr float kShortBurst = 0.6f;
    static constexpr float kLongBurst = 1.2f;

    // The base class goes first, since it provides the package and the engine objects used below.
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip inside the base SetUp() only returns from that function, so it has to be checked
        // here before more is built.
        if (IsSkipped()) {
            return;
        }
        addFramesSized({"menu_avatar_back.png"}, engine::Rect(0, 0, 80, 80));
        addFramesSized({"m_res_full_back.png", "m_res_full_progress.png", "m_res_full_glass.png"},
                       engine::Rect(0, 0, 120, 30));
        addFrames({"menu_star_gold.png", "menu_vip_mark.png", "menu_mark_crown.png", "menu_rank_1.png",
                   "menu_rank_2.png", "menu_rank_3.png", "menu_fleet_rank_ensign.png", "menu_fleet_rank_member.png",
                   "menu_fleet_rank_officer.png", "menu_fleet_rank_leader.png", "menu_fleet_rank_chief.png",
                   "menu_mod_start.png", "menu_mod_captain.png", "menu_mod_crew.png", "menu_mod_premium.png",
                   "menu_mark_debris_top.png", "menu_mark_range_top.png", "menu_mark_shipcard.png"});
        // copy_file() without options throws if the target exists, so these names must be new to
        // the package.
        for (const char* file : {"avatar_1.png", "clanmark_1.png"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png", package.file(file));
        }
        // The harbour flags come in their own atlas; slot 0 is nation 1's flag.
        package.write("menu/m_button_flag.plist", flagAtlas());
        // The flag atlas names no texture, so its picture lies beside it under the same base name.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file("menu/m_button_flag.png"));
        package.write("lang/localizable/en/Localizable.strings", "\"LS_LEVEL_SHORT\" = \"Lv.\";\n");
        // An instance made earlier could still hold texts from before the strings file was
        // written, so it is dropped and built anew after the write. The line the language probe
        // logs is declared ahead of both calls.
        LocalizationSystem::destroyInstance();
        PackageLines::expectLanguagePackProbe();
        LocalizationSystem::getInstance()->setLanguage("en");
        package.write("pd_particle/tada_resources1.plist", emitter(kShortBurst));
        package.write("pd_particle/tada_resources2.plist", emitter(kLongBurst));
    }

    // Registers each name as a frame of its own over the same part of one shared picture, so the
    // frames differ in name and not in looks. picture.png must already be in the writable folder.
    // A failed ASSERT leaves only this function; the caller goes on.
    static void addFramesSized(const std::vector<std::string>& names, const engine::Rect& rect) {
        engine::Texture2D* texture = director()->getTextureCache()->addImage(
            engine::FileUtils::getInstance()->getWritablePath() + "picture.png");
        ASSERT_NE(texture, nullptr);
        for (const std::string& name : names) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, rect), name);
        }
    }

    // A minimal particle file in which only the duration varies. std::to_string() writes six
    // decimals, so 0.6f becomes "0.600000".
    static std::string emitter(float duration) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>duration</key><real>" +
               std::to_string(duration) +
               "</real><key>maxParticles</key><integer>30</integer>"
               "<key>particleLifespan</key><real>0.5</real></dict></plist>\n";
    }

    // One 60 x 40 frame at the texture's origin, untrimmed, since its original size equals its
    // size.
    static std::string flagAtlas() {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>flag_button_1.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
               "<key>width</key><integer>60</integer><key>height</key><integer>40</integer>"
               "<key>originalWidth</key><integer>60</integer><key>originalHeight</key><integer>40</integer></dict>"
               "</dict></dict></plist>\n";
    }

    // Adds the widget to the running scene, so that its timers run.
    template <typename T> T* show(T* widget) {
        // ASSERT can't be used in a function that returns a value, so a null widget is recorded as
        // a failure, kept out of the scene and handed back. The caller must still expect null.
        EXPECT_NE(widget, nullptr);
        if (widget) {
            scene->addChild(widget);
        }
        return widget;
    }

    // Looks at direct children only; an effect nested deeper isn't counted.
    static int burstsOn(engine::Node* node) {
        int count = 0;
        for (engine::Node* child : node->getChildren()) {
            count += dynamic_cast<MenuTadaEffect*>(child) ? 1 : 0;
        }
        return count;
    }

    // The texts of the labels below `node`, depth first.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> found;
        collectTexts(node, found);
        return found;
    }

private:
    // Visits a node before its children, in child order, and includes the starting node if it is a
    // label itself. Visibility isn't looked at, so the texts of hidden labels are listed as well.
    static void collectTexts(engine::Node* node, std::vector<std::string>& found) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            found.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) {
            collectTexts(child, found);
        }
    }
};
