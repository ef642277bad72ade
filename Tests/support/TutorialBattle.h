// The first tutorial's battle data for tests: the map "tutorial_1" (4000 x 1000 pixels,
// a world of 4000 x 2000 around the origin) with the script's points in its group
// "objects" (the player's start on the west side, the panning target "touch_to_move"
// far east of it, the rectangle "ship_target" just ahead of the player, the raider
// between them; the torpedo chapter in the south-west; the last chapter in the
// north-east with the ally's waypoint "cv_move"), and the ship types 27, 67, 300 and
// 37 of kvr_dbase_tutorial.sql over the battle fixture's ships and mounts.
#pragma once

#include "PngWriter.h"
#include "TempDir.h"

#include <string>
#include <vector>

namespace tutorial_battle {

constexpr const char* kMapName = "tutorial_1";
constexpr int kPlayerSerial = 27;
constexpr int kRaiderSerial = 67;
constexpr int kSmallShipSerial = 300;

constexpr const char* kMap = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="1200" y="500"><properties><property name="rot" value="90"/></properties></object>
  <object name="touch_to_move" x="2600" y="500"/>
  <object name="ship_target" x="1500" y="420" width="200" height="160"/>
  <object name="enemy_ship" x="2000" y="500"><properties><property name="rot" value="270"/></properties></object>
  <object name="player_ship3" x="1000" y="750"><properties><property name="rot" value="90"/></properties></object>
  <object name="enemy_ship3" x="1400" y="750"><properties><property name="rot" value="0"/></properties></object>
  <object name="player_ship4" x="2800" y="420"><properties><property name="rot" value="90"/></properties></object>
  <object name="ally_ship4" x="2700" y="350"><properties><property name="rot" value="90"/></properties></object>
  <object name="enemy_ship4" x="3300" y="420"><properties><property name="rot" value="270"/></properties></object>
  <object name="enemy_ship5" x="3500" y="350"><properties><property name="rot" value="270"/></properties></object>
  <object name="cv_move" x="3200" y="350"/>
 </objectgroup>
</map>
)";

inline void writeMap(const TempDir& resources) { resources.write("tutorial_1.tmx", kMap); }

// The battle atlas "menu/ui_battle.plist" with the one frame the tutorial's hand takes
// from it, "ui_finger.png", on a small white texture: the hand loads the atlas itself
// whenever a battle has emptied the frame cache.
inline void writeHandAtlas(const TempDir& resources) {
    resources.write("menu/ui_battle.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>ui_finger.png</key>
        <dict><key>frame</key><string>{{0,0},{60,80}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{60,80}</string></dict>
    </dict>
    <key>metadata</key>
    <dict><key>format</key><integer>1</integer><key>textureFileName</key><string>ui_battle.png</string></dict>
</dict>
</plist>
)");
    writeFile(resources.file("menu/ui_battle.png"), writeRgbaPng(60, 80, std::vector<uint16_t>(60 * 80 * 4, 255)));
}

// The game data the tutorial's ships need, in the order they are applied.
inline std::vector<std::string> gameDataFiles() {
    return {"kvr_dbase_battle.sql",     "kvr_dbase_ballistics.sql",     "kvr_dbase_turrets.sql",
            "kvr_dbase_behaviours.sql", "kvr_dbase_offline_battle.sql", "kvr_dbase_tutorial.sql"};
}

} // namespace tutorial_battle
