/*
 * Builds a dialog from a fixed table of screen sizes, one button per entry, and applies the size
 * behind the button that is tapped. Each button carries its own size as its user object, so the
 * tap handler needs neither an index nor the table. A tap hands that size to the application
 * object first and only then asks the game logic to reset the scene layer.
 */
#include "screens/start/MenuSelectResolution.h"

#include "engine/Label.h"
#include "foundation/GameApplication.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/TypedRef.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutTableVertical.h"

#include <cstdio>
#include <new>
#include <utility>

// The whole pixel counts are stored as floats, which hold numbers of this size exactly, so casting
// them back to int for a button title loses nothing.
MenuSelectResolution::Resolution::Resolution(int width, int height, std::string label)
    : size(static_cast<float>(width), static_cast<float>(height)), name(std::move(label)) {}

const std::vector<MenuSelectResolution::Resolution>& MenuSelectResolution::getResolutions() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The order of the rows is the order in which init() adds the buttons.
    static const std::vector<Resolution> resolutions = {
        {1136, 640, "iPhone 5/5s"},
        {1334, 750, "iPhone 6/7/8"},
        {1792, 828, "iPhone 11/Xr"},
        {2208, 1242, "iPhone 6+/7+/8+"},
        {2436, 1125, "iPhone 11 Pro/X/Xs"},
        {2688, 1242, "iPhone Pro Max/Xs Max"},
        {1024, 768, "iPad mini"},
        {2048, 1536, "iPad Air"},
        {2160, 1620, "iPad 7 gen"},
        {2224, 1668, "iPad Pro (10.5)"},
        {2388, 1668, "iPad Pro (11)"},
        {2732, 2048, "iPad Pro (12.9)"},
        {1280, 680, "Minimal"},
        {1280, 720, "Galaxy nexus"},
        {1280, 800, "Nexus 7(2012)"},
        {1920, 1080, "Nexus 5"},
        {1920, 1200, "Nexus 7"},
        {2160, 1080, "Pixel 3a XL"},
        {2220, 1080, "Pixel 3a"},
        {2560, 1440, "Pixel XL"},
        {2560, 1600, "Nexus 10"},
        {2560, 1800, "Pixel C"},
        {2880, 1440, "Pixel 2 XL"},
        {2960, 1440, "Pixel 3 XL"},
    };
    return resolutions;
}

MenuSelectResolution* MenuSelectResolution::create() {
    auto* dialog = new (std::nothrow) MenuSelectResolution();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    // Reached when the allocation or init() failed. The dialog has not been autoreleased at this
    // point, so a plain delete is its only release, and deleting null does nothing.
    delete dialog;
    return nullptr;
}

MenuSelectResolution::~MenuSelectResolution() { KVLog("MenuSelectResolution destroy (%p)", static_cast<void*>(this)); }

bool MenuSelectResolution::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectResolution create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    createHeaderWithText("Screen resolutions");
    MenuLayoutTableVertical* table = MenuLayoutTableVertical::createWithCount(kRowsPerColumn, kSpacing);
    for (const Resolution& resolution : getResolutions()) {
        // An entry whose button could not be made is left out, and the rest of the list is still
        // built.
        if (ButtonTextWhite* button = createButton(resolution)) {
            table->addItem(button);
        }
    }
    addContentWithBorder(table, engine::Size(kBorderMargin, kBorderMargin));
    return true;
}

std::string MenuSelectResolution::getDescription() const { return "MenuSelectResolution"; }

ButtonTextWhite* MenuSelectResolution::createButton(const Resolution& resolution) {
    const int width = static_cast<int>(resolution.size.width);
    const int height = static_cast<int>(resolution.size.height);
    char title[128];
    // The ratio is width over height to two decimals: the 1024 by 768 entry reads "[1024 X 768]
    // (1.33) iPad mini". A title longer than the buffer is cut, not overrun.
    std::snprintf(title, sizeof(title), "[%i X %i] (%.2f) %s", width, height,
                  resolution.size.width / resolution.size.height, resolution.name.c_str());
    ButtonTextWhite* button = ButtonTextWhite::create(
        "", [this](engine::Ref* sender) { btnResolutionTapped(sender); }, kButtonMinWidth);
    if (!button) {
        return nullptr;
    }
    button->setTitleText(title);
    button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
    if (engine::Label* label = button->getTitleLabel()) {
        label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    }
    // This is the link to btnResolutionTapped(), which casts the user object back to this exact
    // type; storing another type here would make the tap do nothing.
    button->setUserObject(TypedRef<engine::Size>::create(resolution.size));
    return button;
}

void MenuSelectResolution::btnResolutionTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* size = button ? dynamic_cast<TypedRef<engine::Size>*>(button->getUserObject()) : nullptr;
    if (!size) {
        return;
    }
    if (!GameApplication::_instance) {
        KVLog("MenuSelectResolution::btnResolutionTapped() -> no application object [%d %d]",
              static_cast<int>(size->value.width), static_cast<int>(size->value.height));
        return;
    }
    GameApplication::_instance->setScreenResolution(size->value);
    // The resolution has to be set before this call, because the screens are rebuilt at it.
    // Nothing of the dialog or the button is used afterwards, as the reset may take them down.
    GameLogic::getInstance()->resetSceneLayer();
}
