// The ship card research screen: three sliders invest steel, fuel and gold, a bar per
// ship grade shows how far the investment pushes that grade's chance, and the research
// button pays 20 debris and the investment for one random ship card from the server.
// It opens the card list and the collections. The account reaches the open screen
// through _instance to refresh it when the resources or the cards change.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/ResourceType.h"
#include "foundation/ZarezaduvTypes.h"
#include "ui/MenuSceneLayer.h"

#include <map>

namespace engine {
class Ref;
class ProgressTimer;
namespace ui {
class Slider;
}
} // namespace engine
class ButtonPriceBlue;
class ButtonSimple;
class MenuGrade;
class NumberPrice;

class MenuResearch : public MenuSceneLayer {
public:
    // The research screens share the equipment screen's number.
    static constexpr Type kType = 6;
    // Each slider runs over ten steps of these amounts.
    static constexpr int kSliderSteps = 10;
    static constexpr int kSteelPerStep = 30000;
    static constexpr int kFuelPerStep = 3000;
    static constexpr int kGoldPerStep = 50;
    // The server takes each investment as a percent of its slider's range.
    static constexpr int kSteelPerPercent = 3000;
    static constexpr int kFuelPerPercent = 300;
    static constexpr int kGoldPerPercent = 5;
    static constexpr int kResearchDebris = 20;
    static constexpr float kBarSeconds = 1.0f;
    static constexpr float kBarEaseRate = 2.0f;
    static constexpr int kPopupZ = 15;
    // The store's gold page.
    static constexpr int kGoldStoreCategory = 3;
    static constexpr const char* kConfirmPopupName = "confirmPopup";
    // What the research screens share.
    static constexpr const char* kResearchAtlas = "menu/m_research.plist";
    static constexpr const char* kBackgroundPattern = "pattern/menu_check.png";
    static constexpr const char* kTopLinePattern = "pattern/m_top_blue_gradient.png";

    struct SGradeInfo {
        MenuGrade* grade = nullptr;
        engine::ProgressTimer* bar = nullptr;
    };

    // The open research screen, or null.
    static MenuResearch* _instance;

    // Autoreleased, or null.
    static MenuResearch* create();
    ~MenuResearch() override;
    MenuResearch(const MenuResearch&) = delete;
    MenuResearch& operator=(const MenuResearch&) = delete;

    bool init() override;
    void onCurrent() override;
    std::string getDescription() const override;

    // The research screens' top bar: debris, ship cards and gold, with steel and fuel
    // where the screen spends them, anchored top-left in `workArea`.
    static engine::Node* createTopBar(const engine::Rect& workArea, bool withSteelAndFuel);

    // The amount a slider of `type` invests at `percent` (0 to 10 steps).
    static int sliderAmount(ResourceType type, int percent);
    // How full a grade's bar is (0 to 1) for its chance between its least and most:
    // the top grades A and S move with the cube of it. A row whose least is not below
    // its most is full once the grade has any chance beyond the least.
    static float gradeBarWeight(ShipGrade grade, float prob, float min, float max);

    // The sliders' amounts and colours and the new-card badge, after a resource change.
    void updateResources();
    // The account's reply to a research.
    void handleObtainShipCard();

    // A slider's event, as the slider reports it: a changed percent sets its amount.
    void handleSliderEvent(engine::Ref* sender, int event);
    // The taps, as the buttons make them.
    void btnResearchTapped();
    void btnDoResearchTapped();
    void btnBuyMissingResourcesTapped();

    engine::ui::Slider* getSlider(ResourceType type) const;
    NumberPrice* getPrice(ResourceType type) const;
    int getInvested(ResourceType type) const;
    const std::map<ShipGrade, SGradeInfo>& getGradeInfos() const { return _grades; }
    ButtonSimple* getListButton() const { return _btnList; }
    ButtonSimple* getCollectionButton() const { return _btnCollection; }
    ButtonPriceBlue* getResearchButton() const { return _btnResearch; }

private:
    friend class MenuSceneLayer;
    MenuResearch();

    void runScene();
    void createContentSimple();
    engine::Node* createGradesSimple();
    engine::Node* createGradeSimple(ShipGrade grade);
    engine::ProgressTimer* createProgressBar();
    engine::Node* createSlidersSimple();
    engine::ui::Slider* createSliderBar(ResourceType type);
    void updateResourceFromSlider(engine::ui::Slider* slider);
    void updateGradeInfo();
    void setGradeEnable(SGradeInfo& info, bool enable);
    void showOnTop(engine::Node* dialog);
    void createConfirmPopup();
    void checkForTutorial();

    engine::ui::Slider* _sliderSteel = nullptr;
    engine::ui::Slider* _sliderFuel = nullptr;
    engine::ui::Slider* _sliderGold = nullptr;
    NumberPrice* _priceSteel = nullptr;
    NumberPrice* _priceFuel = nullptr;
    NumberPrice* _priceGold = nullptr;
    int _steel = 0;
    int _fuel = 0;
    int _gold = 0;
    std::map<ShipGrade, SGradeInfo> _grades;
    ButtonSimple* _btnList = nullptr;
    ButtonSimple* _btnCollection = nullptr;
    ButtonPriceBlue* _btnResearch = nullptr;
    engine::Label* _infoLabel = nullptr;
};
