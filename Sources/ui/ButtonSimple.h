// The program's standard button: the engine's button widget with what every screen
// shares. A press plays a sound (at most one per half second of application time)
// and grows the button; holding it for about a second fires a long touch instead
// of a tap. It can carry a number badge, an icon, a cover, a highlight strip
// ("blick"), a progress timer and a drop shadow, hit-test by pixel mask, polygon or
// rectangle, and animate its appearing, enabling and idling.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIButton.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class ProgressTimer;
namespace ui {
class Scale9Sprite;
}
} // namespace engine
class BitMap;
class PolygonNode;

class ButtonSimple : public engine::ui::Button {
public:
    using LongTouchCallback = std::function<void(ButtonSimple*)>;

    static constexpr int kAppearActionTag = 100;
    // Presses closer together than this play one sound.
    static constexpr float kPressSoundGuard = 0.5f;
    static constexpr float kPressGrowDuration = 0.05f;
    // Added to the grow: the long touch comes 1.05 s after the press.
    static constexpr float kLongTouchDelay = 1.0f;
    static constexpr float kEnableDuration = 0.25f;
    static constexpr float kEnableStartScale = 0.5f;
    // A short caption still leaves a button a finger can hit.
    static constexpr float kMinTitleWidth = 180.0f;
    static constexpr float kTitlePaddingX = 20.0f;
    static constexpr float kTitlePaddingY = 10.0f;
    static constexpr int kShadowZ = -10;
    static constexpr int kIconZ = 1;
    static constexpr int kProgressZ = 3;
    static constexpr int kBadgeZ = 3;
    static constexpr int kProgressLabelZ = 5;
    static constexpr int kCoverZ = 5;
    static constexpr int kBlickZ = 100;

    // Autoreleased, or null.
    static ButtonSimple* create();
    static ButtonSimple* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                engine::ui::TextureResType type);
    ~ButtonSimple() override;

    using engine::ui::Button::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              engine::ui::TextureResType type) override;
    std::string getDescription() const override;

    // Nothing when the title does not change; otherwise centres it and widens the
    // button to fit it.
    void setTitleText(const std::string& text);
    void setTitleFontName(const std::string& name);
    // Never smaller than the normal image.
    void setContentSize(const engine::Size& size) override;
    void setWidth(float width);
    // Tints the normal image only.
    void setColor(const engine::Color3B& colour) override;
    void setOpacity(uint8_t opacity) override;
    // Nothing when the state does not change; switching on pops the button in.
    void setEnabled(bool enabled) override;
    bool hitTest(const engine::Vec2& worldPoint) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // ---- The number badge; 0 shows none.
    void setLabelNumber(int number);
    int getLabelNumber() const { return _labelNumber; }
    // Slides the badge away; the number is kept.
    void clearLabelNumber();
    void setLabelNumberColor(const engine::Color3B& colour);
    // A fraction of the button's size.
    void setLabelNumberNormalPosition(const engine::Vec2& position);
    engine::Sprite* getLabelNumberSprite() const { return _labelNumberSprite; }

    // ---- Parts; atlas frame names. A missing frame leaves the part out.
    void setIcon(const std::string& frameName);
    engine::Sprite* getIconSprite() const { return _iconSprite; }
    void setProgress(engine::ProgressTimer* timer);
    engine::ProgressTimer* getProgress() const { return _progressTimer; }
    void setProgressLabel(engine::Label* label);
    engine::Label* getProgressLabel() const { return _progressLabel; }
    // An empty name only removes the cover.
    void setCoverSpriteName(const std::string& frameName);
    engine::ui::Scale9Sprite* getCoverSprite() const { return _coverSprite; }
    void setBlick(const std::string& frameName);
    void removeBlick();
    engine::ui::Scale9Sprite* getBlickSprite() const { return _blickSprite; }
    // (0, 0) means no shadow.
    void setShadowOffset(const engine::Vec2& offset);
    const engine::Vec2& getShadowOffset() const { return _shadowOffset; }
    engine::ui::Scale9Sprite* getShadowSprite() const { return _shadowSprite; }

    void setScaleAnimationsDisabled(bool disabled);
    bool isScaleAnimationsDisabled() const { return _scaleAnimationsDisabled; }
    void setPressedScale(float scale) { _pressedScale = scale; }
    float getPressedScale() const { return _pressedScale; }

    // ---- Hit areas. The node must hang below the button while this runs; null
    // drops the mask.
    void setTouchPixels(engine::Node* node, uint8_t alphaThreshold);
    BitMap* getTouchPixels() const { return _touchPixels; }
    void setTouchPolygon(PolygonNode* polygon);
    PolygonNode* getTouchPolygon() const { return _touchPolygon; }
    // Moves the mask and the polygon with the button's content when its frame is
    // moved under them (the layout loader re-frames buttons to their normal image).
    void shiftTouchAreas(const engine::Vec2& delta);

    // Hidden, then after `delay` it flips open with `soundPath` and starts idling.
    void makeButtonOpenAnimation(float delay, const std::string& soundPath);
    // Rocks by up to a degree and bobs by up to 5 points, forever.
    void makeButtonAnimationIdle();
    // The same two animations on any node (buttons of other kinds share them).
    static void runOpenAnimation(engine::Node* node, float delay, const std::string& soundPath);
    static void runIdleAnimation(engine::Node* node);
    // The end of a held press.
    void longTouchAction();

    const std::string& getSoundPress() const { return _soundPress; }
    void setSoundPress(const std::string& path) { _soundPress = path; }
    const std::string& getSoundLongTouch() const { return _soundLongTouch; }
    void setSoundLongTouch(const std::string& path) { _soundLongTouch = path; }

    // Some screens clear it to show numbers above 9 in full.
    bool labelNumberLimit = true;
    LongTouchCallback longTouchCallback;
    // In the button's own coordinates; the zero rectangle means the bounding box.
    engine::Rect touchBounds;

protected:
    ButtonSimple();

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void updateShadowSprite();
    // The long touch fired during the current touch.
    bool isLongTouchFired() const { return _longTouchFired; }

private:
    void handlePressState();
    void placeBadge();

    engine::ui::Scale9Sprite* _shadowSprite = nullptr;
    engine::ui::Scale9Sprite* _blickSprite = nullptr;
    engine::ui::Scale9Sprite* _coverSprite = nullptr;
    engine::Sprite* _iconSprite = nullptr;
    engine::ProgressTimer* _progressTimer = nullptr;
    engine::Label* _progressLabel = nullptr;
    float _lastSoundTime = 0.0f;
    bool _longTouchFired = false;
    bool _pressAnimating = false;
    bool _scaleAnimationsDisabled = false;
    float _pressedScale = 1.05f;
    engine::Vec2 _shadowOffset;
    int _labelNumber = 0;
    engine::Color3B _labelNumberColor{255, 0, 0};
    engine::Vec2 _labelNumberNormalPosition{0.7f, 0.3f};
    engine::Sprite* _labelNumberSprite = nullptr;
    std::string _soundPress;
    std::string _soundLongTouch;
    BitMap* _touchPixels = nullptr;
    engine::Vec2 _touchPixelsOffset;
    PolygonNode* _touchPolygon = nullptr;
    engine::Vec2 _touchPolygonOffset;
};
