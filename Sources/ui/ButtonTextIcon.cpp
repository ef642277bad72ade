/*
 * Builds a button whose content is a row node added as a child, not the button's own title. Init
 * loads the face, fills the row with the optional icon and caption, sizes the button around the
 * row and centres the row last. The order matters, because the button's size depends on the filled
 * row and the row's position on the button's size.
 */
#include "ui/ButtonTextIcon.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonText.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <new>

ButtonTextIcon* ButtonTextIcon::create(const std::string& image, const std::string& textKey,
                                       const std::string& iconName, const Callback& callback) {
    auto* button = new (std::nothrow) ButtonTextIcon();
    if (button && button->init(image, textKey, iconName, callback)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonTextIcon::init(const std::string& image, const std::string& textKey, const std::string& iconName,
                          const Callback& callback) {
    if (!ButtonSimple::init(image, "", "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setScale9Enabled(true);
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    if (!row) {
        // Returning false makes create delete the half-built button.
        return false;
    }
    if (!iconName.empty()) {
        engine::Sprite* icon = engine::SpriteFrameCache::getInstance()->findSpriteFrame(iconName)
                                   ? engine::Sprite::createWithSpriteFrameName(iconName)
                                   : engine::Sprite::create(iconName);
        // If neither the atlas nor the file yields a sprite, the row simply goes without an icon
        // and the button is still built.
        if (icon) {
            row->addChild(icon);
        }
    }
    if (!textKey.empty()) {
        engine::Label* caption = engine::Label::createWithSystemFont(
            LocalizationSystem::getInstance()->getLocalizedString(textKey), "Roboto-Bold", kCaptionFontSize);
        caption->setTextColor(engine::Color4B(0, 0, 0, 255));
        row->addChild(caption);
    }
    addChild(row, 1);
    const engine::Size rowSize = row->getContentSize();
    // A row of 200 by 30 asks for 240 by 33. The width does not fall below kMinTitleWidth, nor the
    // height below that of the normal picture.
    setContentSize(
        engine::Size(std::max(kMinTitleWidth, rowSize.width * ButtonText::kCaptionWidthFactor),
                     std::max(getNormalTextureSize().height, rowSize.height * ButtonText::kCaptionHeightFactor)));
    const engine::Size& size = getContentSize();
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(size.width * 0.5f, size.height * 0.5f);
    addClickEventListener(callback);
    return true;
}

std::string ButtonTextIcon::getDescription() const { return "ButtonTextIcon"; }
