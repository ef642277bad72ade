// The fleet's daily battle window as the fleet screens show it on their time-zone
// toggle (the window in device hours, open or closed, the time to its next change),
// and the toggle's tap, which opens the battle-hour choice while the fleet may change
// its hour. Static only; engine thread.
#pragma once

class ButtonToggle;

class FleetBattleWindow {
public:
    // "VALUE", "OPEN"/"CLOSED" and "DAYS" of the toggle for a battle hour in GMT.
    static void showOnToggle(ButtonToggle* toggle, int battleHour);
    // Nothing unless the player may set the hour; then the choice on the topmost node
    // at `popupZ`, or while the last change still locks it, a message with the time left.
    static void openBattleHourChoice(int popupZ);
};
