// A nine-slice sprite: a picture whose centre rectangle stretches while its
// borders keep their size, sized by hand (its preferred size is its content size)
// instead of by the picture. Stretchable backgrounds of panels and bubbles use it.
// Reference counted; engine thread only.
#pragma once

#include "engine/Sprite.h"

namespace engine {
namespace ui {

class Scale9Sprite : public Sprite {
public:
    // Autoreleased, or null (with a log line) when the frame or file is missing. A
    // zero cap-inset rectangle stretches the whole picture.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    std::string getDescription() const override;

    void setCapInsets(const Rect& insets) { setCenterRect(insets); }
    const Rect& getCapInsets() const { return getCenterRect(); }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The size of the picture itself.
    const Size& getOriginalSize() const { return _originalSize; }

protected:
    Scale9Sprite() = default;

private:
    template <typename Init> static Scale9Sprite* build(const Rect& capInsets, Init init);

    Size _originalSize;
};

} // namespace ui
} // namespace engine
