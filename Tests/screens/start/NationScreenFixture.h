// The nation screens on the fixture game database with seven nations: 1 public and
// open from the start, 2 public but not open from the start, 3 not public, 4 to 7
// public and open (4 costs 400 gold). The flags and the lock are atlas frames; the
// pages' texts have their strings. The nation hub's layout is installed.
#pragma once

#include "../../ui/PriceFixture.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "engine/Touch.h"
#include "engine/UIPageView.h"
#include "foundation/LocalizationSystem.h"
#include "screens/start/MenuNationPages.h"
#include "ui/ButtonToggle.h"

#include <string>
#include <vector>

class NationScreenFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase(R"(
ALTER TABLE NATION ADD COLUMN Public INTEGER DEFAULT 1;
ALTER TABLE NATION ADD COLUMN Start INTEGER DEFAULT 1;
ALTER TABLE NATION ADD COLUMN Desc TEXT DEFAULT '';
ALTER TABLE NATION ADD COLUMN CostGold INTEGER DEFAULT 0;
UPDATE NATION SET Start = 0, Desc = 'LS_DESC_2', CostGold = 200 WHERE ID = 2;
UPDATE NATION SET Desc = 'LS_DESC_1', CostGold = 100 WHERE ID = 1;
INSERT INTO NATION (ID, Name, PortFlag, Public, Start, Desc, CostGold) VALUES
    (3, 'LS_NATION_3', 'flag_port_3.png', 0, 1, 'LS_DESC_3', 300),
    (4, 'LS_NATION_4', 'flag_port_4.png', 1, 1, 'LS_DESC_4', 400),
    (5, 'LS_NATION_5', 'flag_port_5.png', 1, 1, 'LS_DESC_5', 500),
    (6, 'LS_NATION_6', 'flag_port_6.png', 1, 1, 'LS_DESC_6', 600),
    (7, 'LS_NATION_7', 'flag_port_7.png', 1, 1, 'LS_DESC_7', 700);
)");
        addFrames({"flag_port_1.png", "flag_port_2.png", "flag_port_3.png", "flag_port_4.png", "flag_port_5.png",
                   "flag_port_6.png", "flag_port_7.png", MenuNationPages::kLockFrame});
        writeStrings("");
        installHudLayouts(package.file(""), {"menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
    }

    // The screens' strings and `extra` lines, as the language is loaded.
    void writeStrings(const std::string& extra) {
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_NATION_1\" = \"First Fleet\";\n\"LS_NATION_2\" = \"Second Fleet\";\n"
                      "\"LS_NATION_4\" = \"Fourth Fleet\";\n\"LS_DESC_2\" = \"The second fleet's waters\";\n"
                      "\"LS_NATION_CANT_SELECT_AT_START\" = \"Not a first nation\";\n"
                      "\"LS_NATION_OPEN_AFTER_LEVEL\" = \"Opens at level 25\";\n\"LS_LEVEL_SHORT\" = \"lv\";\n" +
                          extra);
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
    }

    template <class Screen> Screen* show(Screen* screen) {
        if (screen) {
            scene->addChild(screen);
        }
        return screen;
    }

    static std::vector<int> tagsOf(const std::vector<ButtonToggle*>& flags) {
        std::vector<int> tags;
        for (ButtonToggle* flag : flags) {
            tags.push_back(flag->getTag());
        }
        return tags;
    }

    static bool isLocked(ButtonToggle* flag) {
        for (engine::Node* child : flag->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrameName() == MenuNationPages::kLockFrame) {
                return true;
            }
        }
        return false;
    }

    // The first node of type T under `node`, depth first.
    template <typename T> static T* findUnder(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
            if (T* found = findUnder<T>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Which flags show as selected, by index.
    static std::vector<bool> selection(const std::vector<ButtonToggle*>& flags) {
        std::vector<bool> on;
        for (ButtonToggle* flag : flags) {
            on.push_back(flag->getToggleState());
        }
        return on;
    }

    // A finger put down on the pager's middle and lifted `dx` points to the side.
    static void swipe(engine::ui::PageView* pager, float dx) {
        const engine::Size size = pager->getContentSize();
        const engine::Vec2 from = pager->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        const engine::Vec2 to(from.x + dx, from.y);
        engine::Touch* touch = engine::Touch::create(1, from, from);
        ASSERT_TRUE(pager->onTouchBegan(touch, nullptr));
        touch->moveTo(to, to);
        pager->onTouchMoved(touch, nullptr);
        pager->onTouchEnded(touch, nullptr);
    }

    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        widget->getClickCallback()(widget);
    }
};
