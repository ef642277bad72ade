// A bar that fills from one side by a percentage 0..100, on an image from a file
// or an atlas frame. Headless: the image and the percentage are kept.
// Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

#include <string>

namespace engine {

class Sprite;

namespace ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    // Autoreleased.
    static LoadingBar* create();
    static LoadingBar* create(const std::string& texture, float percentage = 0.0f,
                              TextureResType type = TextureResType::LOCAL);

    bool init() override;
    std::string getDescription() const override;

    void loadTexture(const std::string& texture, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return _textureFile; }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& insets) { _capInsets = insets; }

protected:
    LoadingBar() = default;

private:
    Sprite* _barRenderer = nullptr;
    std::string _textureFile;
    float _percent = 100.0f;
    Direction _direction = Direction::LEFT;
    bool _scale9Enabled = false;
    Rect _capInsets;
};

} // namespace ui
} // namespace engine
