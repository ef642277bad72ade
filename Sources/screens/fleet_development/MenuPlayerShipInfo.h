// A ship store card: one ship type of 600 x 280 with its picture over water, its
// name, grade, required captain level, XP bonus and build time, and the build button
// with its price; once the account owns the ship, its construction progress with a
// finish-now button, or its service mark when built. A command centre below the
// required level covers the card with a notice that it checks away every 5 s. A tap on
// the card that does not move acts as the visible button. Made by the ship store,
// which refreshes it. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "engine/UIWidget.h"
#include "foundation/Variant.h"
#include "screens/fleet_development/ShipPurchaseDecision.h"

#include <string>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuPlayerShipInfo : public engine::Node {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 280.0f;
    // A touch that ends farther than this from where it began is a drag, not a tap.
    static constexpr float kTapSlop = 20.0f;
    // The finish button is not worth it for the last seconds.
    static constexpr int kFinishButtonMinTimeLeft = 10;
    static constexpr float kCommandCenterCheckSeconds = 5.0f;
    static constexpr const char* kCommandCenterCheckKey = "updateCheckCommandCenter";
    static constexpr const char* kBuyConfirmPopupName = "buyConfirmPopup";
    static constexpr const char* kFinishConfirmPopupName = "finishConfirmPopup";
    static constexpr int kPopupZ = 15;
    static constexpr const char* kImageFile = "Image400.png";

    // Autoreleased, or null.
    static MenuPlayerShipInfo* create(int shipType);
    ~MenuPlayerShipInfo() override;

    using engine::Node::init;
    virtual bool init(int shipType);
    std::string getDescription() const override;

    // Owned or not, built or building: the card from the account as it is now.
    void updateShipInfo();
    // Each frame while the card's list is shown: the construction's progress, and
    // the finished ship made active when it is free.
    void updateBuildProgress();
    void setSelected(bool selected);

    void btnBuildTapped();
    void btnFinishTapped();
    void btnBuyTapped();
    void btnFinishInstantTapped();
    void btnBackTouchHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The account facts the build button's decision rests on.
    ShipPurchaseDecision::State getPurchaseState() const;
    bool isAvailableByCommandCenter() const;

    int getShipType() const { return _shipType; }
    int getShipID() const { return _shipID; }
    bool isBuilt() const { return _built; }
    bool isSelected() const { return _selected; }
    bool isBlockedByCommandCenter() const { return _blockedByCommandCenter; }
    bool isPremium() const { return _premium; }
    int getPrice() const { return _price; }
    ButtonSimple* getBackground() const { return _background; }
    engine::Sprite* getImage() const { return _image; }
    ButtonSimple* getBuildButton() const { return _buildButton; }
    ButtonSimple* getFinishButton() const { return _finishButton; }
    engine::Label* getLevelLabel() const { return _levelLabel; }
    engine::Label* getBuildTimeLabel() const { return _buildTimeLabel; }
    engine::Label* getServiceLabel() const { return _serviceLabel; }
    engine::Label* getConstructionLabel() const { return _constructionLabel; }
    engine::Label* getCustomNameLabel() const { return _customNameLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Label* getFinishPriceLabel() const { return _finishPriceLabel; }
    engine::Label* getPriceLabel() const { return _priceLabel; }
    engine::ProgressTimer* getProgressBar() const { return _progressBar; }
    engine::ProgressTimer* getImageProgress() const { return _imageProgress; }
    engine::Node* getCommandCenterNotice() const { return _commandCenterNotice; }

    // The card's picture as the purchase confirmation shows it: frame, water, ship,
    // name strip and grade.
    static engine::Node* createShipPanel(int shipType);

protected:
    MenuPlayerShipInfo() = default;

private:
    void readShipRow();
    void createBackground();
    void runScene();
    void createProgress();
    void createLabels();
    void createBuildButton();
    void createFinishButton();
    void updateButtonPrices();
    void updateAvailableCaptainLevelForPurchase();
    void createBlockedByCommandCenterSection();
    void updateCheckCommandCenter();
    void updateBuildingState();
    void createBuyConfirmPopup();
    void showMessage(const std::string& textKey, const std::string& titleKey);
    static engine::Node* createNameStrip(const std::string& name);

    int _shipType = 0;
    int _shipID = 0;
    int _requiredCommandCenterLevel = 0;
    int _requiredCaptainLevel = 0;
    int _price = 0;
    bool _premium = false;
    int _buildTime = 0;
    // The construction time left shown last.
    int _lastTimeLeft = -1;
    int _grade = 0;
    std::string _name;
    int _xpBonus = 0;
    bool _built = false;
    bool _selected = true;
    bool _blockedByCommandCenter = false;
    int _lastFinishPrice = -1;
    engine::Vec2 _touchStart;

    ButtonSimple* _background = nullptr;
    engine::Sprite* _image = nullptr;
    engine::ProgressTimer* _imageProgress = nullptr;
    engine::ProgressTimer* _progressBar = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Label* _customNameLabel = nullptr;
    engine::Node* _nameStrip = nullptr;
    engine::Label* _levelLabel = nullptr;
    engine::Node* _xpBonusMark = nullptr;
    engine::Label* _buildTimeLabel = nullptr;
    engine::Label* _serviceLabel = nullptr;
    engine::Label* _constructionLabel = nullptr;
    ButtonSimple* _buildButton = nullptr;
    MenuLayoutBox* _buildLayout = nullptr;
    engine::Label* _priceLabel = nullptr;
    ButtonSimple* _finishButton = nullptr;
    engine::Label* _finishPriceLabel = nullptr;
    engine::Node* _commandCenterNotice = nullptr;
};
