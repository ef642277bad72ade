// A bar with a thumb the player drags to set a percentage from 0 to a maximum.
// Headless: images, the percentage and the change callback are real; dragging
// follows the touch's x across the widget's width.
// Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

#include <functional>
#include <string>

namespace engine {
namespace ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using Callback = std::function<void(Ref*, EventType)>;

    // Autoreleased.
    static Slider* create();

    bool init() override;
    std::string getDescription() const override;

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    const std::string& getBarFile() const { return _barFile; }
    const std::string& getProgressBarFile() const { return _progressBarFile; }
    const std::string& getBallNormalFile() const { return _ballNormalFile; }

    // Clamped to 0..maximum.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return _maxPercent; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }

    void addEventListener(const Callback& callback) { _callback = callback; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Slider() = default;

private:
    void setPercentFromWorld(const Vec2& worldPoint);
    void notify(EventType type);

    std::string _barFile;
    std::string _progressBarFile;
    std::string _ballNormalFile;
    std::string _ballPressedFile;
    std::string _ballDisabledFile;
    int _percent = 0;
    int _maxPercent = 100;
    bool _scale9Enabled = false;
    Callback _callback;
};

} // namespace ui
} // namespace engine
