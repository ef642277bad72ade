// What the defence weapons overview and detail screen draw alike: the coastline over
// animated water with its foam, a weapon's picture with its level, and the order in
// which both screens show the eight weapons. Static builders only; engine thread.
#pragma once

#include "engine/Types.h"
#include "player/EDefenceWeaponType.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class MenuDefenceWeaponArt {
public:
    static constexpr int kWeaponCount = 8;
    static constexpr const char* kLevelLabelName = "lblLevel";
    static constexpr const char* kRoundedFrame = "menu_rounded_white.png";

    // The first row (or first four pages) then the second, each from the left.
    static const std::array<EDefenceWeaponType, kWeaponCount>& displayOrder();

    struct Coastline {
        engine::Node* water = nullptr;
        std::array<engine::Node*, 3> foam{};
    };

    // Water of the screen size, the coastline at the bottom-right and its foam
    // loop, added to `screen` behind everything else.
    static Coastline createCoastline(engine::Node* screen);

    // The weapon's picture with the level text "lblLevel" at its bottom-left.
    static engine::Sprite* createPicture(EDefenceWeaponType type, int level);
    // The level followed by the localised short word for level.
    static std::string levelText(int level);

    // An atlas frame as a sprite; an empty sprite when the frame is missing, so a
    // screen without its atlas still builds.
    static engine::Sprite* frameSprite(const std::string& frame);
    // The rounded white panel tinted and faded as asked, at `size`; a plain node of
    // that size when the frame is missing.
    static engine::Node* createPanel(const engine::Size& size, const engine::Color3B& colour, int opacity);
    static engine::Label* createText(const std::string& text, const std::string& font, float size,
                                     const engine::Color3B& colour);

private:
    static void loopFoam(engine::Node* coastline, const std::array<engine::Node*, 3>& foam);
};
