// A resource counter of the top bar: the resource's icon and the account's amount
// beside it, read every half second; a rise plays a burst on the number. The kinds
// say which amount and in which format. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

#include <string>

namespace engine {
class Label;
}

class MenuTopInfoCounter : public MenuLayoutBox {
public:
    static constexpr float kUpdateInterval = 0.5f;
    static constexpr float kSpacing = 4.0f;

    std::string getDescription() const override;

    // Reads the account; a changed amount is shown, with a burst when it rose.
    void updateCounter();

    engine::Label* getAmountLabel() const { return _amount; }
    int getShownValue() const { return _shown; }

protected:
    MenuTopInfoCounter() = default;

    bool initCounter(const std::string& iconFrame, const std::string& timerKey);
    virtual int readValue() const = 0;
    virtual std::string format(int value) const = 0;

private:
    engine::Label* _amount = nullptr;
    int _shown = 0;
};
