// The conquest map's world with a declaration popup on the running scene, slid in,
// and the helpers its tests share: the popup's price button, whether the member
// assignment screen of a kind is the top screen.
#pragma once

#include "CWCountryFixture.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuSceneLayer.h"

template <class Notice> class CWNoticeFixture : public CWCountryFixture {
protected:
    Notice* open(int countryID, int cityID) {
        Notice* notice = Notice::create(countryID, cityID);
        if (notice) {
            scene->addChild(notice, 15);
            frames(6, 0.1f);
        }
        return notice;
    }

    template <class Screen> static Screen* topScreen() {
        return dynamic_cast<Screen*>(GameLogic::getInstance()->getTopSceneLayer());
    }
};
