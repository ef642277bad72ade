// The beginner bonus popup: the seven days of gold of a new account, with a check
// on each day already taken and today's check fading in; "OK" asks the server for
// today's bonus. The nation hub opens it under the name "bonus". Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class MenuBeginnerBonus : public MenuSimple {
public:
    static constexpr int kDays = 7;

    // Autoreleased, or null. `dayIndex` is the number of days already taken.
    static MenuBeginnerBonus* create(int dayIndex);
    ~MenuBeginnerBonus() override;

    using MenuSimple::init;
    virtual bool init(int dayIndex);
    std::string getDescription() const override;

    // Asks the server for today's bonus.
    void btnOKTouched(engine::Node* sender);

    // The check marks in day order.
    const std::vector<engine::Sprite*>& getChecks() const { return _checks; }

protected:
    MenuBeginnerBonus() = default;

    engine::Node* createDayBonusInfo(const std::string& titleKey, int gold, const engine::Vec2& position);
    engine::Node* createDayBonusInfo7th(const std::string& titleKey, int gold, const engine::Vec2& position);

private:
    // The seven checks on the back picture: the days taken shown, today's fading in.
    void createChecks(engine::Node* back, int dayIndex);

    std::vector<engine::Sprite*> _checks;
};
