/*
 * Builds the story dialog in initStory, which takes the header key, the column of the chapter row
 * to tell and an optional extra node, so that a derived dialog can reuse the whole layout. The
 * chapter row holds localization keys rather than finished text, and they are looked up while the
 * labels are made. The content is laid out in one column, which goes into the panel before the
 * bottom button is added.
 */
#include "missions/MenuCampaignChapterBriefing.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

constexpr float kStorySpacing = 10.0f;
constexpr float kNameFontSize = 34.0f;
constexpr float kTextFontSize = 30.0f;
// The text is narrower than the panel by this.
constexpr float kTextInset = 100.0f;
const engine::Size kStoryBorder(20.0f, 10.0f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuCampaignChapterBriefing* MenuCampaignChapterBriefing::create(int nation, int chapter) {
    auto* dialog = new (std::nothrow) MenuCampaignChapterBriefing(nation, chapter);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuCampaignChapterBriefing::MenuCampaignChapterBriefing(int nation, int chapter) : _nation(nation), _chapter(chapter) {
    KVLog("MenuCampaignChapterBriefing create (%p)", static_cast<void*>(this));
}

MenuCampaignChapterBriefing::~MenuCampaignChapterBriefing() {
    KVLog("MenuCampaignChapterBriefing destroy (%p)", static_cast<void*>(this));
}

std::string MenuCampaignChapterBriefing::getDescription() const { return "MenuCampaignChapterBriefing"; }

// Only picks the briefing's header and text column; null means that nothing stands between the
// text and the stamp.
bool MenuCampaignChapterBriefing::init() { return initStory("LS_CHAPTER_BRIEFING", "Brief", nullptr); }

// The panel must be set up first, since the header, content and bottom are all added to it. On
// failure `extra` has not been attached to anything and _story is still null.
bool MenuCampaignChapterBriefing::initStory(const std::string& headerKey, const std::string& textKey,
                                            engine::Node* extra) {
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    setBlick(kBlickImage);
    createHeaderWithText(headerKey);
    const VariantMap row = Zarezaduv::getInstance()->getCampaignChapterData(_nation, _chapter);
    // The column shows its children from top to bottom in the order they are added, so the order
    // of the addChild calls below is the reading order.
    _story = MenuLayoutBoxVerticalReverse::create(kStorySpacing);
    engine::Label* name =
        createBlackLabel("- " + localized(Helper::getMapString(row, "Name")) + " -", "Roboto-Bold", kNameFontSize);
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _story->addChild(name);
    engine::Label* text =
        createBlackLabel(localized(Helper::getMapString(row, textKey)), "Roboto-Regular", kTextFontSize);
    // A fixed width of 520 - 100 = 420 makes a long text wrap inside the panel; the name above
    // keeps its natural width and has to fit on one line.
    text->setWidth(kPanelWidth - kTextInset);
    _story->addChild(text);
    if (extra) {
        _story->addChild(extra);
    }
    // The stamp is decoration: when its frame cannot be found the dialog is built without it.
    if (engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName(kStampImage)) {
        _story->addChild(stamp);
    }
    addContentWithBorder(_story, kStoryBorder);
    createBottomWithButton("LS_OK", nullptr, true);
    return true;
}

// Shared with derived dialogs so that their labels match the story's. The outline is switched off
// along with the black colour, and the style is a fresh local, so no other label is affected.
engine::Label* MenuCampaignChapterBriefing::createBlackLabel(const std::string& text, const std::string& font,
                                                             float size) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = engine::Color4B(0, 0, 0, 255);
    style.outline = false;
    style.font = font;
    return MenuLabelStyle::createLabel(text, style);
}
