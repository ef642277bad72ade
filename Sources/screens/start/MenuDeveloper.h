// The developer dialog that the options popup offers to staff accounts: it switches
// the publisher, wipes the local identity of the selected server, checks whether the
// game server's port answers, starts the second Scapa Flow battle directly and opens
// the list of test screen resolutions. The reset asks for no confirmation: only staff
// reach it. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}
class MenuLayoutBox;

class MenuDeveloper : public MenuSimple {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 300.0f;
    static constexpr float kBorderMargin = 20.0f;
    static constexpr float kSectionSpacing = 10.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 212.0f;
    static constexpr float kButtonHeight = 52.0f;
    static constexpr float kTitleSize = 20.0f;
    static constexpr const char* kTitleFont = "Roboto-Regular";
    static constexpr int kChildDialogZ = 15;
    // The game server's port, the one every connection uses.
    static constexpr int kCheckedPort = 9933;
    // In the unit of the platform's port check.
    static constexpr int kCheckTimeout = 10;
    static constexpr const char* kScapaFlowMission = "MissionScapaFlowStage2";
    // Names of a section's parts.
    static constexpr const char* kSectionTitleName = "title";
    static constexpr const char* kSectionButtonName = "button";

    // Autoreleased, or null.
    static MenuDeveloper* create();
    ~MenuDeveloper() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // A column of the localised title over a white or red button of that text.
    MenuLayoutBox* createSectionButton(const std::string& title, const std::string& text, const Callback& callback);
    MenuLayoutBox* createSectionButtonRed(const std::string& title, const std::string& text, const Callback& callback);

    void btnPublisherChange(engine::Ref* sender);
    void btnReset(engine::Ref* sender);
    void btnCheckPort(engine::Ref* sender);

protected:
    MenuDeveloper() = default;

private:
    MenuLayoutBox* createSection(const std::string& title, engine::Node* button);
    void startScapaFlow();
    void openResolutions();
    // The screen size the application object keeps, "W X H".
    static std::string getResolutionText();
};
