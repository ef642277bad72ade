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
    void loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBallNormalFile() const { return _ballNormalFile; }
    const std::string& getBallPressedFile() const { return _ballPressedFile; }
    const std::string& getBallDisabledFile() const { return _ballDisabledFile; }

    // Nine-slice centres of the bar and the progress bar.
    void setCapInsetsBarRenderer(const Rect& insets) { _barCapInsets = insets; }
    const Rect& getCapInsetsBarRenderer() const { return _barCapInsets; }
    void setCapInsetProgressBarRenderer(const Rect& insets) { _progressCapInsets = insets; }
    const Rect& getCapInsetsProgressBarRenderer() const { return _progressCapInsets; }
    // The thumb image of each state: its nine-slice centre and its size.
    enum class ThumbState { NORMAL = 0, PRESSED = 1, DISABLED = 2 };
    void setThumbCapInsets(ThumbState state, const Rect& insets) { _thumbCapInsets[static_cast<int>(state)] = insets; }
    const Rect& getThumbCapInsets(ThumbState state) const { return _thumbCapInsets[static_cast<int>(state)]; }
    void setThumbSize(ThumbState state, const Size& size) { _thumbSizes[static_cast<int>(state)] = size; }
    const Size& getThumbSize(ThumbState state) const { return _thumbSizes[static_cast<int>(state)]; }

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
    // Until a size is set, the bar's image gives the slider its size.
    Slider() { _ignoreSize = true; }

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
    Rect _barCapInsets;
    Rect _progressCapInsets;
    Rect _thumbCapInsets[3];
    Size _thumbSizes[3];
    Callback _callback;
};

} // namespace ui
} // namespace engine
