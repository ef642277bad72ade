// The edit form of the player's fleet: its name is shown but fixed; the type, the
// short name (checked with the server, which offers free variants when it is taken),
// the description and the emblem change for 100 gold. Saving needs an accepted short
// name, an emblem, a description and a change of one of those three; a change of the
// type alone is not enough. A text typed into the short-name box takes back its
// acceptance until it is checked again. The server's reply goes to the opener's
// callback and closes the form. No role check is made here: the server decides.
// Opened by the fleet members page on the topmost node at z 15. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "engine/UIEditBox.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <functional>
#include <string>
#include <vector>

class ButtonPrice;
class MenuSelectFleetIcon;

class MenuFleetEdit : public MenuPopupPsd, public GameServerDelegate, public engine::ui::EditBoxDelegate {
public:
    using EditedCallback = std::function<void(const VariantMap& reply)>;

    static constexpr const char* kLayout = "menu_psd/menu_fleet_edit.xml";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleetEdit* create(const VariantMap& clan, const EditedCallback& onChanged);
    ~MenuFleetEdit() override;
    MenuFleetEdit(const MenuFleetEdit&) = delete;
    MenuFleetEdit& operator=(const MenuFleetEdit&) = delete;
    std::string getDescription() const override;

    void buttonPsdTapped(engine::Ref* sender) override;
    using MenuPopupPsd::init;
    virtual bool init(const VariantMap& clan, const EditedCallback& onChanged);
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    void setFinalShortName(const std::string& shortName);
    void showVariants(const std::vector<std::string>& variants);
    void closeVariants();
    // The marks and the save button from what is accepted and what changed.
    void checkForReady();

    bool isClosed() const { return _closed; }
    int getEmblemID() const { return _emblemID; }
    bool isShortNameOk() const { return _shortNameOk; }
    // Where the server's reply goes.
    const EditedCallback& getEditedCallback() const { return _onChanged; }
    ButtonPrice* getSaveButton() const { return _btnSave; }
    engine::ui::EditBox* getShortNameBox() const { return _editShort; }
    engine::ui::EditBox* getDescBox() const { return _editDesc; }
    engine::Node* getVariantsPanel() const { return _variants; }

private:
    MenuFleetEdit() = default;
    void updateTypeText();
    void shortNameEntered();
    void btnSaveTapped();
    void btnIconTapped();
    engine::Node* findNode(const std::string& name) const;

    EditedCallback _onChanged;
    bool _closed = false;
    int _initialEmblemID = 0;
    int _emblemID = 0;
    std::string _initialShortName;
    std::string _initialDesc;
    engine::ui::EditBox* _editShort = nullptr;
    engine::ui::EditBox* _editDesc = nullptr;
    engine::Node* _btnIcon = nullptr;
    engine::Node* _variants = nullptr;
    engine::Vec2 _variantsHome;
    ButtonPrice* _btnSave = nullptr;
    bool _shortNameOk = false;
    MenuSelectFleetIcon* _iconPicker = nullptr;
};
