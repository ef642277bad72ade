#include "community/MenuRatingRewardRoyal.h"

#include <new>

MenuRatingRewardRoyal* MenuRatingRewardRoyal::create(int place, int gold) {
    auto* dialog = new (std::nothrow) MenuRatingRewardRoyal(place, gold);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}
