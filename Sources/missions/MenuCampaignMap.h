// The base of the campaign's two map screens, the chapters of a nation and the
// missions of a chapter: a picture exported from the layout editor, scaled to the
// screen, whose nodes of one name become the screen's buttons (their tag is the
// chapter or mission they stand for) and whose texts are localised, under a top bar
// with the back, harbour, options and chat buttons. The map is built once per
// screen. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <string>

namespace engine {
class Label;
namespace ui {
class Button;
}
} // namespace engine

class MenuCampaignMap : public MenuSceneLayer {
public:
    static constexpr const char* kBackgroundImage = "pattern/menu_leather_256.png";
    static constexpr const char* kTopLineImage = "pattern/menu_leather_top_128.png";
    static constexpr const char* kMapFolder = "Campaign_CSB/";
    static constexpr const char* kMapExtension = ".csb";
    static constexpr const char* kHarbourImage = "menu_button_harbour.png";
    static constexpr const char* kHarbourSelectedImage = "menu_button_harbour_sel.png";
    // The name of the number label on a map button.
    static constexpr const char* kNumberName = "number";
    // The map is scaled to the screen height less the top and bottom bars.
    static constexpr float kMapMargin = 120.0f;
    static constexpr float kTopBandHeight = 60.0f;
    static constexpr uint8_t kTopBandOpacity = 120;
    static constexpr float kHarbourButtonOffset = 120.0f;
    static constexpr float kHarbourFadeSeconds = 1.0f;
    static constexpr float kNumberFontSize = 28.0f;
    // The tutorial points at the campaign until this step.
    static constexpr int kLastTutorialStep = 16;
    static constexpr int kCampaignTutorialStep = 7;
    static constexpr int kCampaignTutorialStepAgain = 9;

    // Makes the button of a map node named after the screen's buttons.
    virtual void createMissionButton(engine::Node* node) = 0;
    // A tap on one of those buttons.
    virtual void touchMissionButton(engine::Ref* sender) = 0;

    // The editor's tree as placed on the screen, or null when it could not be loaded.
    engine::Node* getMap() const { return _map; }
    engine::ui::Button* getHarbourButton() const { return _harbourButton; }
    engine::Node* getTopBand() const { return _topBand; }

protected:
    MenuCampaignMap(Type type, const std::string& buttonName);

    // The screen base, then the tiled leather background and top strip.
    bool init() override;
    // The map of "Campaign_CSB/<name>.csb".
    static std::string mapPath(const std::string& name);
    void createBackgroundMap(const std::string& path);
    // Depth first, each node before its children.
    void processTextAndButtons(engine::Node* node, int depth);
    void createTopLineButtons();
    // A map button on the layout node: `on` when normal or pressed, `off` when
    // disabled, tagged as the node, tapping through touchMissionButton.
    engine::ui::Button* createMapButton(engine::Node* node, const std::string& on, const std::string& off);
    // The white, outlined number of a chapter or mission.
    static engine::Label* createNumberLabel(int number);
    static bool isTutorialStepOfCampaign(int step);

    engine::Node* _map = nullptr;
    engine::ui::Button* _harbourButton = nullptr;
    engine::Node* _topBand = nullptr;

private:
    std::string _buttonName;
};
