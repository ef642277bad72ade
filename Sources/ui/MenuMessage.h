// The standard message box: a header, a text and one button on the dialog base's
// panel, with a result callback, and the choice to stay open across screen changes
// (it then moves itself onto each new current node). Texts are localisation keys.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/SceneChangeListener.h"
#include "ui/MenuSimple.h"

class MenuMessage : public MenuSimple, public SceneChangeListener {
public:
    static constexpr float kMinWidth = 800.0f;
    static constexpr float kMinHeight = 200.0f;
    static constexpr int kSceneZOrder = 15;
    static constexpr const char* kBlickFrame = "menu_button_blick.png";

    // Autoreleased, or null. The button closes the box and then calls `callback`
    // with the box (when set).
    static MenuMessage* create(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                               const MenuCallback& callback);
    ~MenuMessage() override;

    std::string getDescription() const override;

    using MenuSimple::init;
    virtual bool init(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                      const MenuCallback& callback);

    // A tap on the button closes the box and then calls `callback` with the box.
    void setResultTarget(const MenuCallback& callback);
    void setKeepAcrossScenes(bool keep);
    bool isKeptAcrossScenes() const { return _keepAcrossScenes; }

    void onSceneChange(engine::Node* newScene) override;

    engine::ui::Button* getButton() const { return _button; }

protected:
    MenuMessage() = default;

private:
    engine::ui::Button* _button = nullptr;
    bool _keepAcrossScenes = false;
};
