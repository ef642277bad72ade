/*
 * Builds the captioned button that the coloured presets share. Init loads the faces, sets the
 * caption and then measures it, so the text has to be in place before the content size is worked
 * out. The presets get here through createPreset, which runs init on an object of their own type.
 */
#include "ui/ButtonText.h"

#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"

#include <algorithm>
#include <new>

namespace {

// The drop shadow sits below and to the right of the face.
const engine::Vec2 kShadowOffset(2.0f, -2.0f);

} // namespace

ButtonText* ButtonText::create(const std::string& image, const std::string& textKey, const Callback& callback,
                               float minWidth) {
    return createPreset<ButtonText>(image, textKey, callback, minWidth);
}

bool ButtonText::init(const std::string& image, const std::string& textKey, const Callback& callback, float minWidth) {
    if (!ButtonSimple::init(image, kPressedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setBlick(kBlickImage);
    setScale9Enabled(true);
    setTitleText(LocalizationSystem::getInstance()->getLocalizedString(textKey));
    setTitleColor(engine::Color3B(0, 0, 0));
    engine::Label* title = getTitleLabel();
    title->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(0.0f, -1.0f), 0);
    setShadowOffset(kShadowOffset);
    const engine::Size caption = title->getBoundingBox().size;
    // The larger value wins on each axis. With minWidth 180, a caption 200 wide gives 240, while
    // one 100 wide gives 120 and is raised to 180.
    setContentSize(engine::Size(std::max(caption.width * kCaptionWidthFactor, minWidth),
                                std::max(getNormalTextureSize().height, caption.height * kCaptionHeightFactor)));
    addClickEventListener(callback);
    return true;
}

std::string ButtonText::getDescription() const { return "ButtonText"; }
