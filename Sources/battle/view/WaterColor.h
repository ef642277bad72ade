// The five water colours shared by the battle water and the menu water, and the
// random pick a new sea starts with. Plain values; engine thread.
#pragma once

#include "engine/Types.h"

enum WaterColor { WATER_COLOR_0 = 0, WATER_COLOR_1, WATER_COLOR_2, WATER_COLOR_3, WATER_COLOR_4 };

// Colour 0 for a value outside 0..4.
engine::Color3B waterColorToColor3B(int color);
// One of the colours 0 to 3, drawn from the presentation stream; colour 4 is kept
// for the places that ask for it by name.
WaterColor getRandomWaterColor();
