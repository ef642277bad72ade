/*
 * Lets the player pick an hour with a slider and sends it on OK. Slider moves and the initial
 * value both go through setBattleHour, which keeps _battleHour, the label and the slider in step.
 * The hour stays in device time throughout and is converted only when btnOkTapped asks for the GMT
 * value.
 */
#include "fleets/MenuFleetBattleHour.h"

#include "engine/Label.h"
#include "engine/UISlider.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>
#include <new>

MenuFleetBattleHour* MenuFleetBattleHour::create() {
    auto* popup = new (std::nothrow) MenuFleetBattleHour();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetBattleHour::MenuFleetBattleHour() { KVLog("MenuFleetBattleHour create (%p)", static_cast<void*>(this)); }

MenuFleetBattleHour::~MenuFleetBattleHour() { KVLog("MenuFleetBattleHour destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleetBattleHour::getDescription() const { return "MenuFleetBattleHour"; }

bool MenuFleetBattleHour::init() {
    if (!MenuPopupPsd::init(kLayoutPath, true)) {
        return false;
    }
    _valueLabel = Helper::getChildByPath<engine::Label>(Helper::findNodeByName(_psdScene, "TIME"), "VALUE");
    _slider = Helper::findNodeByName<engine::ui::Slider>(_psdScene, "#sliderH");
    _okButton = Helper::findNodeByName<ButtonSimple>(_psdScene, "#button_ok");
    if (_slider) {
        // With the maximum at 23 instead of the usual 100, the slider's percent is the hour itself
        // and needs no conversion.
        _slider->setMaxPercent(kLastHour);
        _slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) {
            if (event == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
                sliderChanged(sender);
            }
        });
    } else {
        // A missing slider is only logged: the popup still opens, and OK sends the hour it opened
        // with.
        KVLog("MenuFleetBattleHour::init() -> slider missing [#sliderH]");
    }
    // Comes after the lookups, because setBattleHour writes to the label and slider found above.
    // The first value of the local range is the opening hour.
    setBattleHour(GamePlayer::getInstance()->getClanManager()->getClanBattleHourRangeLocal().first);
    return true;
}

std::string MenuFleetBattleHour::getBattleHourText(int hour) {
    char text[16];
    // The remainder carries the closing hour past midnight: hour 20 with an interval of 6 gives
    // "20 - 2".
    std::snprintf(text, sizeof(text), "%i - %i", hour, (hour + Config::cwWarDeclarationIntervalHour) % 24);
    return text;
}

void MenuFleetBattleHour::setBattleHour(int hour) {
    // Out-of-range input is pulled to the nearest end, so 30 becomes 23 and -1 becomes 0. The
    // label and slider then use the clamped value, not the argument.
    _battleHour = std::clamp(hour, 0, kLastHour);
    if (_valueLabel) {
        _valueLabel->setString(getBattleHourText(_battleHour));
    }
    if (_slider) {
        _slider->setPercent(_battleHour);
    }
}

int MenuFleetBattleHour::getBattleHourGmt() const { return Helper::hoursToGmt(_battleHour); }

void MenuFleetBattleHour::sliderChanged(engine::Ref* sender) {
    if (auto* slider = dynamic_cast<engine::ui::Slider*>(sender)) {
        setBattleHour(slider->getPercent());
    }
}

void MenuFleetBattleHour::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The null test matters: without it, a sender that is no node would equal a missing OK button
    // and send the hour.
    if (node && node == _okButton) {
        btnOkTapped();
        return;
    }
    MenuPopupPsd::buttonPsdTapped(sender);
}

void MenuFleetBattleHour::btnOkTapped() {
    // The one place where the hour is sent; closing by another button leaves the fleet's hour
    // unchanged.
    GamePlayer::getInstance()->getClanManager()->setClanBattleHourGmt(getBattleHourGmt());
    close();
}
