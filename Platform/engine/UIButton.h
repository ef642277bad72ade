// A tappable widget with an image per state (normal, pressed, disabled; from files
// or atlas frames) and an optional title label. Its size follows the normal image
// unless it is scalable (nine-slice) or given a size by hand; an image-less
// scalable button is an invisible tap area. Touches are on from the start.
// Headless: the images are sprites kept as protected children and switched by
// state. The images are nine-slice sprites: a scalable button stretches their
// centres over its size and keeps their borders. Reference counted; engine
// thread only.
#pragma once

#include "engine/UIScale9Sprite.h"
#include "engine/UIWidget.h"

#include <string>

namespace engine {

class Label;
class Sprite;

namespace ui {

class Button : public Widget {
public:
    // Autoreleased. Missing images leave their state without a picture.
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType type = TextureResType::LOCAL);

    bool init() override;
    virtual bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                      TextureResType type);
    std::string getDescription() const override;

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return _normalFile; }
    const std::string& getPressedFile() const { return _pressedFile; }
    const std::string& getDisabledFile() const { return _disabledFile; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    // All three images, or one of them.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setCapInsetsNormalRenderer(const Rect& insets);
    void setCapInsetsPressedRenderer(const Rect& insets);
    void setCapInsetsDisabledRenderer(const Rect& insets);
    // The normal image's own size, whatever the button's; zero without one.
    Size getNormalTextureSize() const;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    // Created with the first title; null before.
    Label* getTitleLabel() const { return _titleLabel; }
    // Replaces the title with a label placed by the caller, which the button then
    // no longer centres.
    void setTitleLabel(Label* label);

    // The scale a pressed button grows by (when pressed actions are on).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }

    // While a whole-scene picture is drawn, a placeholder box named after the
    // normal image stands in for it when that image is missing.
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    // The sprite of the state now shown (null when that state has no image).
    Scale9Sprite* getRendererNormal() const { return _normalRenderer; }
    Scale9Sprite* getRendererClicked() const { return _pressedRenderer; }
    Scale9Sprite* getRendererDisabled() const { return _disabledRenderer; }

protected:
    Button() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;

private:
    Scale9Sprite* loadRenderer(Scale9Sprite* old, const std::string& file, TextureResType type);
    void showOnly(Sprite* shown);
    void adaptToNormalImage();
    void ensureTitle();

    Scale9Sprite* _normalRenderer = nullptr;
    Scale9Sprite* _pressedRenderer = nullptr;
    Scale9Sprite* _disabledRenderer = nullptr;
    Label* _titleLabel = nullptr;
    std::string _normalFile;
    std::string _pressedFile;
    std::string _disabledFile;
    bool _scale9Enabled = false;
    Rect _capInsets;
    float _zoomScale = 0.1f;
    bool _pressedActionEnabled = false;
    bool _titlePlacedByOwner = false;
};

} // namespace ui
} // namespace engine
