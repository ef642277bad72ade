// The program's standard button: the engine's button widget with the behaviour all
// screens share. For now the animated enable: switching a button on fades it in
// over 0.25 s with a bouncing scale to 1 (from 0.5 unless scale animations are off).
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIButton.h"

#include <string>

class ButtonSimple : public engine::ui::Button {
public:
    static constexpr float kEnableDuration = 0.25f;
    static constexpr float kEnableStartScale = 0.5f;

    // Autoreleased, or null.
    static ButtonSimple* create(const std::string& normal = "", const std::string& selected = "",
                                const std::string& disabled = "",
                                engine::ui::TextureResType type = engine::ui::TextureResType::LOCAL);

    std::string getDescription() const override;

    // Nothing when the state does not change.
    void setEnabled(bool enabled) override;

    // No pressed grow and no enable pop.
    bool scaleAnimationsDisabled = false;

protected:
    ButtonSimple() = default;
};
