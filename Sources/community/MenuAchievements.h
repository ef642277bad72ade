// The achievements screen. For now what the account calls: whether it is open and the
// rebuild of its list after a reward was collected. Engine thread.
#pragma once

class MenuAchievements {
public:
    // The open achievements screen, or null.
    static MenuAchievements* _instance;

    MenuAchievements();
    ~MenuAchievements();
    MenuAchievements(const MenuAchievements&) = delete;
    MenuAchievements& operator=(const MenuAchievements&) = delete;

    // Rebuilds the list and re-runs the screen's tutorial check.
    void updateAchievements();

    int getUpdateCount() const { return _updates; }

private:
    int _updates = 0;
};
