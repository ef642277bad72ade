// The dialog that tells a campaign chapter's story before its first mission is won:
// the chapter's name, its briefing text and the fleet's stamp, closed by "LS_OK", the
// close button or a tap outside. The chapter's mission map opens it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

namespace engine {
class Label;
}
class MenuLayoutBox;

class MenuCampaignChapterBriefing : public MenuSimple {
public:
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr const char* kBlickImage = "menu_button_blick.png";
    static constexpr const char* kStampImage = "menu_kelvarra_stamp.png";

    // Autoreleased, or null.
    static MenuCampaignChapterBriefing* create(int nation, int chapter);
    ~MenuCampaignChapterBriefing() override;
    std::string getDescription() const override;

    int getNation() const { return _nation; }
    int getChapter() const { return _chapter; }
    // The story column: name, text (and the debriefing's reward), stamp.
    MenuLayoutBox* getStory() const { return _story; }

protected:
    MenuCampaignChapterBriefing(int nation, int chapter);
    using MenuSimple::init;
    bool init() override;
    // The dialog under `headerKey` telling the chapter row's `textKey` text, with
    // `extra` (when given) between the text and the stamp.
    bool initStory(const std::string& headerKey, const std::string& textKey, engine::Node* extra);
    static engine::Label* createBlackLabel(const std::string& text, const std::string& font, float size);

    int _nation;
    int _chapter;
    MenuLayoutBox* _story = nullptr;
};
