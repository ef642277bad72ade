// A speech bubble from the layout "menu_psd/ui_bubble_text.xml": the label "TEXT"
// over the sprite "BACK". A text longer than the layout's sample widens the back;
// a shorter one keeps the width it was loaded with. Child of a ship indicator or
// arrow; engine thread.
#pragma once

#include "ui/PsdScene.h"

#include <string>

namespace engine {
class Label;
}

class UIPSDBubbleText : public PsdScene {
public:
    static constexpr const char* kLayout = "menu_psd/ui_bubble_text.xml";

    // Autoreleased, or null when the layout or one of its two layers is missing.
    static UIPSDBubbleText* create(const std::string& text);

    void setText(const std::string& text);
    // Hides any message shown; with `seconds` > 0 shows `text` for that long.
    void showMessage(const std::string& text, float seconds);
    // The text while the bubble shows, else empty.
    std::string getMessage() const;
    engine::Label* getTextLabel() const { return _text; }
    engine::Node* getBack() const { return _back; }

protected:
    using PsdScene::init;
    UIPSDBubbleText() = default;
    bool init(const std::string& path, const std::string& text);

private:
    engine::Label* _text = nullptr;
    engine::Node* _back = nullptr;
    engine::Size _backSizeAtLoad;
    float _textWidthAtLoad = 0.0f;
};
