/*
 * Builds a buff icon from its table row and keeps a set of such icons in step with the buffs
 * running on a ship. A caller passes its own map from buff ID to icon to syncWithShip, which
 * refreshes or creates icons through a callback, then retires those whose buff is gone. The map
 * holds plain pointers; the parent node keeps the icons alive, so an entry must leave the map no
 * later than its icon leaves the parent.
 */
#include "battle/view/GuiBuff.h"

#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <new>

namespace {

constexpr engine::Color3B kNegativeTint(255, 0, 0);
constexpr float kSecondsFontSize = 16.0f;
constexpr float kEndedFadeSeconds = 1.0f;

} // namespace

GuiBuff* GuiBuff::create(int buffID) {
    auto* buff = new (std::nothrow) GuiBuff();
    if (buff && buff->initWithBuff(buffID)) {
        buff->autorelease();
        return buff;
    }
    delete buff;
    return nullptr;
}

bool GuiBuff::initWithBuff(int id) {
    const VariantMap* row = Zarezaduv::getInstance()->getBuffData(id);
    if (!row || !initWithSpriteFrameName(Helper::getMapString(*row, "Icon"))) {
        return false;
    }
    buffID = id;
    seconds = Helper::getMapInt(*row, "Duration");
    positive = Helper::getMapBool(*row, "Positive");
    // Lets the icon's fade-out carry the seconds label with it.
    setCascadeOpacityEnabled(true);
    if (!positive) {
        setColor(kNegativeTint);
    }
    secondsLabel =
        engine::Label::createWithSystemFont(Helper::SecondsToTimeString(seconds), "Roboto-Bold", kSecondsFontSize);
    secondsLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    secondsLabel->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2));
    // The label hangs by its top edge from a quarter of the icon's height: on an icon 40 high its
    // top sits at 10.
    secondsLabel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    secondsLabel->setPositionNormalized(engine::Vec2(0.5f, 0.25f));
    addChild(secondsLabel);
    return true;
}

void GuiBuff::setSeconds(int value) {
    // Called every frame by the sync, so an unchanged number must not rebuild the label's text.
    if (value == seconds) {
        return;
    }
    seconds = std::max(0, value);
    secondsLabel->setString(Helper::SecondsToTimeString(seconds));
}

void GuiBuff::syncWithShip(const Ship& ship, std::map<int, GuiBuff*>& icons,
                           const std::function<GuiBuff*(int)>& getOrCreate) {
    const std::list<ShipBuff*>& running = ship.getBuffs();
    for (const ShipBuff* buff : running) {
        if (GuiBuff* icon = getOrCreate(buff->getID())) {
            // The fraction is cut off: a duration of 10 with 3.2 elapsed shows 6.
            icon->setSeconds(static_cast<int>(std::max(0.0f, buff->getDuration() - buff->getElapsed())));
        }
    }
    for (auto it = icons.begin(); it != icons.end();) {
        const int id = it->first;
        if (std::any_of(running.begin(), running.end(), [id](const ShipBuff* buff) { return buff->getID() == id; })) {
            ++it;
            continue;
        }
        // The icon leaves the map as its fade starts. Otherwise the next call would start another
        // fade, and a buff returning with the same ID would be given the dying icon.
        it->second->runAction(
            engine::Sequence::create({engine::FadeOut::create(kEndedFadeSeconds), engine::RemoveSelf::create()}));
        it = icons.erase(it);
    }
}

GuiBuff* GuiBuff::findOrAdd(std::map<int, GuiBuff*>& icons, int buffID, engine::Node* row, float scale) {
    auto found = icons.find(buffID);
    if (found != icons.end()) {
        return found->second;
    }
    GuiBuff* buff = create(buffID);
    if (!buff) {
        return nullptr;
    }
    // The scale applies to new icons only; one that is found keeps its own.
    buff->setScale(scale);
    row->addChild(buff);
    icons[buffID] = buff;
    return buff;
}
