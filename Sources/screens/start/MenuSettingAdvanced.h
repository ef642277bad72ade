// The advanced settings dialog of the options popup: chat translation, the replay
// cache, invitation and chat notices, the chat language and font size, the lag chart
// and transparent edges. For now an empty dialog under its title: its sections come
// with the advanced settings. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuSettingAdvanced : public MenuSimple {
public:
    static constexpr float kWidth = 400.0f;
    static constexpr float kHeight = 300.0f;

    // Autoreleased, or null.
    static MenuSettingAdvanced* create();
    ~MenuSettingAdvanced() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuSettingAdvanced() = default;
};
