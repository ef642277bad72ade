// The avatar change screen: the public male and female avatars in two scrolling
// lists switched by a tab strip, a preview of the last tapped avatar and a gold
// price button, shown once an avatar is chosen, that sends the change and leaves.
// The account stores the new avatar and the gold from the server's reply.
// Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <string>

class ButtonPriceBlue;
class MenuLayoutTabs;

namespace engine {
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace engine

class MenuChangeIcon : public MenuSceneLayer {
public:
    static constexpr Type kType = 2;
    static constexpr int kGenderMale = 1;
    static constexpr int kGenderFemale = 2;
    static constexpr int kChangePriceGold = 100;
    static constexpr const char* kAvatarBackImage = "menu_avatar_back.png";
    static constexpr float kBoxSpacing = 10.0f;
    static constexpr float kTabSpacing = 20.0f;
    static constexpr float kLeftWidth = 280.0f;
    // The right layer leaves the left one and the spacing room in the work area.
    static constexpr float kRightWidthMargin = 300.0f;
    static constexpr float kHeightMargin = 80.0f;

    // Autoreleased, or null.
    static MenuChangeIcon* create();
    ~MenuChangeIcon() override;
    std::string getDescription() const override;

    bool init() override;

    // The scrolling list of the public avatars of a gender (1 male, 2 female), hidden.
    engine::ui::ScrollView* createAvatars(int gender, const engine::Size& size);
    void btnIconTapped(engine::Ref* sender);
    void btnDoneTapped();

    // 0 until an avatar is tapped.
    int getChosenIcon() const { return _chosenIcon; }
    engine::Sprite* getPreview() const { return _preview; }
    ButtonPriceBlue* getChangeButton() const { return _changeButton; }
    MenuLayoutTabs* getTabs() const { return _tabs; }

protected:
    MenuChangeIcon();

private:
    friend class MenuSceneLayer;

    void createPreview();

    engine::Sprite* _preview = nullptr;
    int _chosenIcon = 0;
    ButtonPriceBlue* _changeButton = nullptr;
    MenuLayoutTabs* _tabs = nullptr;
};
