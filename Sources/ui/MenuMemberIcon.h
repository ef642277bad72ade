// A player's avatar on its round background, with the paying player's mark (a gold
// star for 1, the VIP mark above): chat lines, profiles, fleet lists and ratings
// build it from server data and it keeps what it was given. The background is a
// button that answers taps only once addTouchFunction() gave it something to do.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

#include <functional>

class ButtonSimple;

class MenuMemberIcon : public engine::Node {
public:
    using TouchFunction = std::function<void(engine::Ref*)>;

    static constexpr const char* kBackgroundFrame = "menu_avatar_back.png";
    static constexpr int kIconZ = 2;
    static constexpr int kPaidMarkZ = 3;
    static constexpr float kUnknownSize = 60.0f;

    // Autoreleased, or null. A size of 0 keeps the background's own size.
    static MenuMemberIcon* create(int iconID, int paid, float size);
    // The "?" that stands for a missing picture (avatars and fleet emblems share it).
    static engine::Node* createUnknownIcon();
    // The round background both avatars and fleet emblems sit on, disabled, at the
    // owner's centre; the owner takes its size, is centred on its position and passes
    // opacity on. Null when the picture is missing.
    static ButtonSimple* addBackground(engine::Node* owner);

    using engine::Node::init;
    virtual bool init(int iconID, int paid, float size);
    std::string getDescription() const override;

    void setIcon(int id);
    void setPaid(int paid);
    void addTouchFunction(const TouchFunction& callback);
    // Autoreleased: the avatar picture, or the "?" when it has none.
    virtual engine::Node* createIcon(int id);

    int getIconID() const { return _iconID; }
    int getPaid() const { return _paid; }
    float getIconScale() const { return _scale; }
    engine::Node* getIconNode() const { return _icon; }
    engine::Node* getPaidMark() const { return _paidMark; }
    ButtonSimple* getBackground() const { return _background; }

protected:
    MenuMemberIcon() = default;
    // size / the background's width, or `fallback` for a size of 0.
    float scaleFor(float size, float fallback) const;

private:
    int _iconID = 0;
    int _paid = -1;
    float _scale = 1.0f;
    engine::Node* _icon = nullptr;
    engine::Node* _paidMark = nullptr;
    ButtonSimple* _background = nullptr;
};
