// The founding form of a new fleet: a name checked with the server (which offers
// free variants when it is taken), a short name proposed from it and checked the
// same way, a description, an emblem and the type, founded for 3000 gold. A text
// typed into the name or short-name box takes back that box's acceptance until it
// is checked again, so only checked names are sent. The server's founding reply goes
// to the opener's callback and closes the form. The variants panel and the marks are
// shared with the edit form (MenuFleetEdit) through the statics below. Callers add it
// to the topmost node at z 15. Engine thread; reference-counted node owned by the
// scene graph.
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
class PsdScene;

class MenuFleetCreate : public MenuPopupPsd, public GameServerDelegate, public engine::ui::EditBoxDelegate {
public:
    using CreatedCallback = std::function<void(const VariantMap& reply)>;

    static constexpr const char* kLayout = "menu_psd/menu_fleet_create.xml";
    static constexpr int kPopupZ = 15;
    static constexpr int kMaxNameLength = 24;
    static constexpr int kMaxShortNameLength = 5;
    static constexpr int kMaxDescLength = 200;
    // A short name keeps at most two of the name's trailing digits.
    static constexpr int kMaxShortNameDigits = 2;
    static constexpr float kVariantsSlideSeconds = 1.0f;
    static constexpr float kVariantsInPeriod = 1.0f;
    static constexpr float kVariantsOutPeriod = 0.5f;
    static constexpr const char* kVariantsSound = "sounds/ui/button_scroll.ogg";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleetCreate* create(const CreatedCallback& onCreated);
    ~MenuFleetCreate() override;
    MenuFleetCreate(const MenuFleetCreate&) = delete;
    MenuFleetCreate& operator=(const MenuFleetCreate&) = delete;
    std::string getDescription() const override;

    void buttonPsdTapped(engine::Ref* sender) override;
    using MenuPopupPsd::init;
    virtual bool init(const CreatedCallback& onCreated);
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    // The proposed short name of a fleet name, at most five characters (see the .cpp).
    static std::string generateClanShortName(const std::string& name);

    void setFinalClanName(const std::string& name);
    void setFinalShortName(const std::string& shortName);
    // Offers up to two variants: short names when `forShortNames`, else fleet names.
    void showVariants(const std::vector<std::string>& variants, bool forShortNames);
    void closeVariants();
    // The marks and the create button from what is accepted.
    void checkForReady();

    bool isClosed() const { return _closed; }
    int getEmblemID() const { return _emblemID; }
    bool isNameOk() const { return _nameOk; }
    bool isShortNameOk() const { return _shortNameOk; }
    bool isVariantsForShortNames() const { return _variantsForShortNames; }
    // Where the founding reply goes.
    const CreatedCallback& getCreatedCallback() const { return _onCreated; }
    ButtonPrice* getCreateButton() const { return _btnCreate; }
    engine::ui::EditBox* getNameBox() const { return _editName; }
    engine::ui::EditBox* getShortNameBox() const { return _editShort; }
    engine::ui::EditBox* getDescBox() const { return _editDesc; }
    engine::Node* getVariantsPanel() const { return _variants; }

    // ---- The parts the edit form shares.
    // The localised type text of an open or closed fleet.
    static std::string typeText(bool closed);
    // The strings of a check reply's variants list; none when it is missing.
    static std::vector<std::string> readVariants(const VariantMap& reply, const char* key);
    static void configureBox(engine::ui::EditBox* box, int maxLength, bool multiLine,
                             engine::ui::EditBox::KeyboardReturnType returnType, engine::ui::EditBoxDelegate* delegate);
    // The green mark shows when `ok`, the red one when not.
    static void showMark(PsdScene* scene, const char* green, const char* red, bool ok);
    // Drops in from `lift` above its home, offering `variants` for `shownText`.
    static void slideVariantsIn(engine::Node* panel, const engine::Vec2& home, float lift, const std::string& shownText,
                                const std::vector<std::string>& variants);
    static void slideVariantsOut(engine::Node* panel, const engine::Vec2& home, float lift);
    // The emblem's widget in the middle of "CLANICON", in place of what it held.
    static void showEmblem(PsdScene* scene, int emblemID);
    // The emblem picker on the topmost node; `onPicked` gets the chosen emblem's id.
    // The returned picker is retained for the caller, who clears its callback and
    // releases it when the form goes first.
    static MenuSelectFleetIcon* openIconPicker(const std::function<void(int)>& onPicked);
    static void forgetIconPicker(MenuSelectFleetIcon*& picker);

private:
    MenuFleetCreate() = default;
    void findNodes();
    void updateTypeText();
    void nameEntered();
    void shortNameEntered();
    void checkShortName(const std::string& shortName);
    void btnCreateTapped();
    void btnIconTapped();
    engine::Node* findNode(const std::string& name) const;

    CreatedCallback _onCreated;
    bool _closed = false;
    int _emblemID = 0;
    engine::ui::EditBox* _editName = nullptr;
    engine::ui::EditBox* _editDesc = nullptr;
    engine::ui::EditBox* _editShort = nullptr;
    engine::Node* _btnIcon = nullptr;
    engine::Node* _variants = nullptr;
    engine::Vec2 _variantsHome;
    ButtonPrice* _btnCreate = nullptr;
    bool _nameOk = false;
    bool _shortNameOk = false;
    bool _variantsForShortNames = false;
    MenuSelectFleetIcon* _iconPicker = nullptr;
};
