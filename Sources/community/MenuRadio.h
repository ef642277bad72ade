// The radio message panel every screen and the battle HUD carry: a strip across the top
// of the window with a speaker's picture and a localised line, shown for some seconds
// and faded away, and the admiral's full-window messages. The tutorial and the missions
// speak through the newest panel. At most one strip at a time: a new message replaces
// it at once; admiral messages stand apart from it.
// Engine thread; reference-counted node owned by its screen or HUD.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {
namespace ui {
class Button;
}
} // namespace engine

class MenuRadio : public engine::Node {
public:
    static constexpr const char* kGirlImage = "menu/girl/girl_radio.png";
    static constexpr const char* kSound = "sounds/ui/UISE_000.ogg";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kMessageHeight = 100.0f;
    static constexpr float kAdmiralStripHeight = 120.0f;
    static constexpr float kImageLeft = 20.0f;
    // Room the picture takes from the text, and the margin without one.
    static constexpr float kTextRoomWithImage = 200.0f;
    static constexpr float kTextRoomWithoutImage = 10.0f;
    // A long text grows the strip by these margins.
    static constexpr float kTextMargin = 20.0f;
    static constexpr float kAdmiralTextMargin = 40.0f;
    static constexpr float kFontSize = 22.0f;
    static constexpr int kAdmiralImageZ = 2;

    // The newest live panel, or null.
    static MenuRadio* _instance;

    // Autoreleased, or null.
    static MenuRadio* create();
    ~MenuRadio() override;
    MenuRadio(const MenuRadio&) = delete;
    MenuRadio& operator=(const MenuRadio&) = delete;
    bool init() override;
    std::string getDescription() const override;

    // Replaces the current message with the localised `textKey` beside `image` for
    // `seconds`; an empty key only removes the current one.
    void addMessage(const std::string& image, const std::string& textKey, float seconds);
    void addGirlMessage(const std::string& textKey, float seconds);
    // A full-window message with the admiral of the player's nation; it leaves the
    // current message alone.
    void addAdmiralMessage(const std::string& textKey, float seconds);
    void deleteMessage();

    // The message shown, or null.
    engine::ui::Button* getCurrentMessage() const { return _message; }

private:
    MenuRadio();

    // A button of `size` at opacity 0 that fades in, stays, fades out and goes.
    engine::ui::Button* createMessageButton(const engine::Size& size, uint8_t backgroundAlpha, float seconds,
                                            bool current);

    engine::Size _windowSize;
    engine::ui::Button* _message = nullptr;
};
