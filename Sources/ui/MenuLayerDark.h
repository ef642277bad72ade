// The tutorial's veil over a screen: it darkens everything, cuts soft-edged holes
// over the widgets the player is asked to tap, lets touches through only on a list
// of excluded widgets and shows a hint line beside the target with the admiral's
// portrait. The holes are stamps drawn into a render texture whose shader turns
// them into openings. Made per tutorial step by the screen base, which owns it as a
// child at z 14. Engine thread; reference-counted node.
#pragma once

#include "engine/UIWidget.h"

#include <string>
#include <vector>

namespace engine {
class RenderTexture;
namespace ui {
class Scale9Sprite;
}
} // namespace engine

class MenuLayerDark : public engine::ui::Widget {
public:
    static constexpr int kTextureSide = 512;
    static constexpr uint8_t kVeilOpacity = 140;
    static constexpr const char* kProgramKey = "MenuLayerDark";
    static constexpr const char* kFragmentShaderFile = "Shaders/menuLayerDark.fsh";
    static constexpr const char* kMaskFrame = "menu_opacity_mask.png";

    // Autoreleased, or null.
    static MenuLayerDark* create();
    ~MenuLayerDark() override;

    bool init() override;
    std::string getDescription() const override;

    // No holes: the veil shows as its sprite colour and opacity alone.
    void clear();
    // `centre` in scene coordinates (the veil covers the window from its origin).
    void addHole(const engine::Vec2& centre, float radius);
    // The rectangle `size` with a soft rim half a stamp wide on every side.
    void addHole(const engine::Vec2& centre, const engine::Size& size);
    void addHole(engine::Node* node);
    // Draws the node itself into the veil's picture, so the veil opens in its shape.
    void addHoleBySilhouette(engine::Node* node);
    // Stretches the stamp to `size`, keeping its soft rim where it grows.
    void setGradientContentSize(const engine::Size& size);
    // The widget stays touchable through the veil; null is ignored.
    void addExcludeWidget(engine::ui::Widget* widget);
    // The hint line for `node`: a band that settles beside it, away from the screen's
    // nearer edge, with the portrait on the other side.
    void addText(const std::string& key, engine::Node* node);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::RenderTexture* getRenderTexture() const { return _renderTexture; }
    engine::ui::Scale9Sprite* getMask() const { return _mask; }
    const engine::Size& getMaskSize() const { return _maskSize; }
    const std::vector<engine::ui::Widget*>& getExcludeWidgets() const { return _excludeWidgets; }

private:
    MenuLayerDark() = default;

    void setUpProgram();
    void stamp();

    engine::Size _screenSize;
    engine::Rect _workArea;
    engine::RenderTexture* _renderTexture = nullptr;
    engine::ui::Scale9Sprite* _mask = nullptr;
    engine::Size _maskSize;
    // Each entry holds one reference.
    std::vector<engine::ui::Widget*> _excludeWidgets;
};
