/*
 * Turns colour numbers into RGB values through one table and picks random colours through a second
 * one that leaves out WATER_COLOR_4.
 */
#include "battle/view/WaterColor.h"

#include "engine/Random.h"

namespace {

const engine::Color3B kWaterColors[] = {
    {24, 51, 98}, {20, 40, 60}, {20, 50, 60}, {24, 60, 60}, {36, 100, 125},
};

// The order the random pick maps its draw through.
const WaterColor kRandomColors[] = {WATER_COLOR_0, WATER_COLOR_1, WATER_COLOR_3, WATER_COLOR_2};

} // namespace

engine::Color3B waterColorToColor3B(int color) {
    if (color < WATER_COLOR_0 || color > WATER_COLOR_4) {
        return kWaterColors[WATER_COLOR_0];
    }
    return kWaterColors[color];
}

// A draw of 2 gives WATER_COLOR_3 and a draw of 3 gives WATER_COLOR_2.
WaterColor getRandomWaterColor() { return kRandomColors[engine::Random::presentation().nextInt(0, 3)]; }
