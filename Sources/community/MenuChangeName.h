// The name change screen the account opens when the server refuses a new player
// name: on the leather background it offers the server's suggested names, one
// button each, and a way to type another name; with no suggestions it shows the
// name entry at once and opens it again on every cancel, so the player cannot leave
// without a name. Every choice goes to the server as a rename; the account pops the
// screen once a rename is accepted and replaces it after another refusal.
// Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "ui/MenuLeather.h"

#include <functional>
#include <string>
#include <vector>

class ButtonSimple;
class MenuEditName;

namespace engine {
class LayerColor;
}

class MenuChangeName : public MenuLeather {
public:
    static constexpr Type kType = 1;
    // Player names, as the server takes them.
    static constexpr int kNameMaxLength = 18;
    static constexpr int kEditNameZ = 10;
    static constexpr const char* kCreateAtlas = "menu/menu_create_def.plist";
    static constexpr const char* kSlideSound = "sounds/ui/button_scroll.ogg";
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kSlideInPeriod = 1.0f;
    static constexpr float kSlideOutPeriod = 0.5f;
    // The panel rests this far below the screen's centre.
    static constexpr float kPanelDrop = 40.0f;
    static constexpr float kVariantButtonWidth = 400.0f;

    // Autoreleased, or null.
    static MenuChangeName* createWith(const std::string& name, const std::vector<std::string>& variants);
    ~MenuChangeName() override;
    std::string getDescription() const override;

    using MenuLeather::init;
    virtual bool init(const std::string& name, const std::vector<std::string>& variants);

    // The refused name and the server's suggestions.
    const std::string& getName() const { return _proposedName; }
    const std::vector<std::string>& getVariants() const { return _variants; }

    // A fresh name entry in place of the previous one.
    void startName();
    void startVariants(const std::string& name, const std::vector<std::string>& variants);
    void showVariants();
    void closeVariants();
    void createVariants(const std::string& name, const std::vector<std::string>& variants);
    // Null when the button's picture is missing.
    ButtonSimple* createVariantButton(const std::string& text, const std::function<void(engine::Ref*)>& callback);
    void setVariantAsName(engine::Ref* sender);
    void setEnterNewName(engine::Ref* sender);
    void renamePlayer(const std::string& name);
    void resultEditName(std::string name);
    void resultEditNameCancel(MenuEditName* overlay);

    MenuEditName* getEditName() const { return _editName; }
    // The suggestions panel, null without suggestions.
    engine::Node* getVariantsPanel() const { return _variantsPanel; }

protected:
    MenuChangeName();

private:
    std::string _proposedName;
    std::vector<std::string> _variants;
    MenuEditName* _editName = nullptr;
    engine::Node* _variantsPanel = nullptr;
};
