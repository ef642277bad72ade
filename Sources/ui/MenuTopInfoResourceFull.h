// A resource with its depot: the icon and a bar filled to count / maximum, the count
// large and the maximum small, both in thousands. A rising count plays a burst.
// Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"
#include "ui/MenuTopInfoBarBack.h"

#include <string>

class MenuTopInfoResourceFull : public MenuLayoutBox {
public:
    static constexpr float kSpacing = 4.0f;

    // Autoreleased, or null. An empty frame name shows no icon.
    static MenuTopInfoResourceFull* create(const std::string& iconFrame);

    using MenuLayoutBox::init;
    virtual bool init(const std::string& iconFrame);
    std::string getDescription() const override;

    void setCount(int count);
    void setMaximumCount(int maximum);

    int getCount() const { return _count; }
    int getMaximumCount() const { return _maximum; }
    const MenuTopInfoBarBack& getBar() const { return _bar; }

protected:
    MenuTopInfoResourceFull() = default;
    // The first count, shown without a burst.
    void startCount(int count);

private:
    void moveBar();

    int _count = 0;
    int _maximum = 0;
    MenuTopInfoBarBack _bar;
};
