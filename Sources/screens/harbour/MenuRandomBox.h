// The random box popup: three closed boxes and an "open" button. A tap on the
// button or a box asks the server to open one of the account's boxes ("openRandomBox"
// through the account) and keeps the button off for two seconds; the account hands
// the reply to the live popup, which turns up to three boxes into their prizes with
// a bounce, a count and a small explosion. The button then offers the next box or
// closes the popup. At most one is live (`_instance`). Engine thread; reference-
// counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSimple.h"

#include <string>
#include <vector>

class MenuRandomBox : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr int kBoxCount = 3;
    static constexpr float kBoxSpacing = 20.0f;
    // A reply that does not come within this time lets the player ask again.
    static constexpr float kOpenRetrySeconds = 2.0f;
    static constexpr float kPrizeScale = 1.5f;
    static constexpr float kPrizeBounceDuration = 0.5f;
    static constexpr int kExplosionZ = 200;
    static constexpr const char* kItemsAtlas = "menu/menu_items.plist";
    static constexpr const char* kPortFlagAtlas = "menu/m_port_flag.plist";
    static constexpr const char* kExplosionFile = "pd_particle/ui_explosion.plist";
    static constexpr const char* kOpenSound = "sounds/gun_fire/OMSE_001_01.ogg";

    // The open random box popup, or null.
    static MenuRandomBox* _instance;

    // Autoreleased, or null.
    static MenuRandomBox* create();
    ~MenuRandomBox() override;
    MenuRandomBox(const MenuRandomBox&) = delete;
    MenuRandomBox& operator=(const MenuRandomBox&) = delete;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // Shows the prizes of the server's reply on the boxes (called by the account
    // once it has applied the reply).
    void handleOpenRandomBox(const VariantMap& reply);

    // With prizes on show: closes the popup when no box is left, otherwise closes
    // the boxes again. Then asks for the next box.
    void btnOpenTouched(engine::Ref* sender);
    // A closed box button of that tag.
    engine::ui::Button* createItemBox(int index);
    void enableBtnOpen();
    void disableBtnOpenForTime(float seconds);
    // Closes every box: the prizes go and the box pictures come back.
    void reset();

    const std::vector<engine::ui::Button*>& getItemBoxes() const { return _itemBoxes; }
    engine::ui::Button* getOpenButton() const { return _openButton; }
    bool isOpened() const { return _opened; }
    bool hasMoreBoxes() const { return _moreBoxes; }

private:
    MenuRandomBox();

    engine::Node* createBoxRow();
    // The picture of a prize type, or null (logged) for a type the popup does not know.
    engine::Node* createPrizePicture(const std::string& type) const;
    void showPrize(engine::ui::Button* box, engine::Node* picture, const VariantMap& item);

    std::vector<engine::ui::Button*> _itemBoxes;
    engine::ui::Button* _openButton = nullptr;
    bool _opened = false;
    bool _moreBoxes = false;
};
