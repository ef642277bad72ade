// What the Expert and Master chapters of the league screen share: the join button
// under their tab bar, refreshed every second and when a fleet joins a league, and the
// switch between their first page and their war page (the last) when a war of the
// player's fleet is declared, rejected or completed. The kinds say who may join and
// what joining does. Owned by its MenuWof. Engine thread only.
#pragma once

#include "fleets/MenuWofChapter.h"

class MenuWofChapterLeague : public MenuWofChapter {
public:
    void updateSecond(float dt) override;
    void clanJoinedToLeague(int clanID, int senderID, EClanLeague league) override;
    void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;

    virtual void btnJoinTapped(engine::Ref* sender) = 0;
    void updateBtnJoin();
    // The war page while the current war is of this league, else the first page.
    void selectDefaultPage();

    ButtonSimple* getJoinButton() const { return _btnJoin; }

protected:
    MenuWofChapterLeague(MenuWof* owner, engine::Node* node, ButtonToggle* toggle, EClanLeague league);
    // Finds the join button; the kind calls it once its pages are added.
    void finishConstruction();
    // Whether the join button shows now.
    virtual bool isJoinShownNow() const = 0;

private:
    ButtonSimple* _btnJoin = nullptr;
};
