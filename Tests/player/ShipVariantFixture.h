// PlayerFixture with captains in slots 0 (active) and 2 and one more ship row on the
// fixture database: kDestroyerVariant, a destroyer variant (class 13) of nation 1 sold
// in the shop.
#pragma once

#include "PlayerFixture.h"

class ShipVariantFixture : public PlayerFixture {
protected:
    static constexpr int kDestroyerVariant = 977;

    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase("INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop)"
                      " VALUES (977, 'ship_dd_977', 13, 0, 1, 1);");
        giveCaptains({0, 2});
    }
};
