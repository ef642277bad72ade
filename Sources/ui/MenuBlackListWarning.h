// The moderator's dialog that puts a player on the server's blacklist for a day with
// a typed reason. The button stays disabled until a reason was entered with return.
// Opened by a profile screen; engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "engine/UIEditBox.h"
#include "ui/MenuSimple.h"

class ButtonTextRed;

class MenuBlackListWarning : public MenuSimple, public engine::ui::EditBoxDelegate {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr float kTextWidth = 800.0f;
    static constexpr int kMaxReasonLength = 64;
    // A moderator's block lasts one day; longer ones are set on the server.
    static constexpr int kBlockDays = 1;

    // Autoreleased, or null.
    static MenuBlackListWarning* create(int playerID);

    using MenuSimple::init;
    virtual bool init(int playerID);
    std::string getDescription() const override;

    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    engine::ui::EditBox* getReasonBox() const { return reasonBox; }
    ButtonTextRed* getConfirmButton() const { return confirmButton; }
    int getPlayerID() const { return playerID; }

    // The button's tap: sends the block with the trimmed reason and closes.
    void moveToBlackList();

protected:
    MenuBlackListWarning() = default;

    engine::ui::EditBox* reasonBox = nullptr;
    int playerID = 0;
    ButtonTextRed* confirmButton = nullptr;
};
