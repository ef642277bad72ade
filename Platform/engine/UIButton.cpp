/*
 * Keeps up to three nine-slice sprites and a title as protected children, and shows the sprite
 * that fits the press state. Loading an image replaces its sprite, lays the children out again and
 * refreshes the state, so the new sprite is placed and the right one is visible. Layout runs
 * through onSizeChanged(), visibility through showOnly(). The pointers to sprites and title are
 * plain ones; the child list keeps those objects alive, so a pointer must be replaced whenever its
 * child is removed.
 */
#include "engine/UIButton.h"

#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"

#include <new>
#include <utility>

namespace engine {
namespace ui {

namespace {

// The title's z is above the images', so that the text lies over whichever image is shown.
constexpr int kRendererZ = -2;
constexpr int kTitleZ = -1;

} // namespace

Button* Button::create() {
    auto* button = new (std::nothrow) Button();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    // Serves both failures: deleting null does nothing, and a button whose init failed has not
    // been autoreleased.
    delete button;
    return nullptr;
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType type) {
    auto* button = new (std::nothrow) Button();
    if (button && button->init(normalImage, selectedImage, disableImage, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

// Empty names leave all three sprites null, which gives a button without pictures.
bool Button::init() { return init("", "", "", TextureResType::LOCAL); }

bool Button::init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                  TextureResType type) {
    if (!Widget::init()) {
        return false;
    }
    // Until a size is set by hand the button takes its image's.
    _ignoreSize = true;
    // Comes after the flag above, because loading the normal image reads it to decide whether to
    // take over the image's size.
    loadTextures(normalImage, selectedImage, disableImage, type);
    setTouchEnabled(true);
    return true;
}

std::string Button::getDescription() const { return "Button"; }

void Button::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    Widget::draw(renderer, transform, flags);
    // The box is only for a scene picture in which a normal image was named but gave no sprite. A
    // button with no name set is meant to be invisible and gets none.
    if (!renderer || !renderer->isDrawingScene() || _normalRenderer || _normalFile.empty()) {
        return;
    }
    PlaceholderBox box;
    box.size = getContentSize();
    box.transform = transform;
    box.name = _normalFile;
    renderer->addBox(std::move(box));
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(selected, type);
    loadTextureDisabled(disabled, type);
}

Scale9Sprite* Button::loadRenderer(Scale9Sprite* old, const std::string& file, TextureResType type) {
    // The old sprite goes first, even if the new one then fails to load. The caller must store the
    // result over its pointer, since the old one is no longer held by the button.
    if (old) {
        removeProtectedChild(old);
    }
    if (file.empty()) {
        return nullptr;
    }
    // Uses the shared insets, so a sprite loaded after setCapInsets() has them from the start.
    Scale9Sprite* sprite = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(file, _capInsets)
                                                         : Scale9Sprite::create(file, _capInsets);
    if (!sprite) {
        return nullptr;
    }
    addProtectedChild(sprite, kRendererZ);
    return sprite;
}

void Button::loadTextureNormal(const std::string& normal, TextureResType type) {
    // The name is kept even when loading fails; draw() uses it to label the placeholder.
    _normalFile = normal;
    _normalRenderer = loadRenderer(_normalRenderer, normal, type);
    adaptToNormalImage();
    updatePressState();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType type) {
    _pressedFile = selected;
    _pressedRenderer = loadRenderer(_pressedRenderer, selected, type);
    // Only the normal image can change the button's size, so here the new sprite just needs
    // placing.
    onSizeChanged();
    updatePressState();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType type) {
    _disabledFile = disabled;
    _disabledRenderer = loadRenderer(_disabledRenderer, disabled, type);
    onSizeChanged();
    updatePressState();
}

void Button::adaptToNormalImage() {
    if (_ignoreSize && !_scale9Enabled) {
        // Without a normal sprite the size passed on is zero.
        adaptContentSize(getNormalTextureSize());
    }
    // Called directly too, as a new sprite has to be placed even when the button's size did not
    // change.
    onSizeChanged();
}

void Button::setScale9Enabled(bool enabled) {
    _scale9Enabled = enabled;
    if (enabled) {
        // A scalable button keeps its own size from here on, and adaptToNormalImage() no longer
        // takes the image's.
        _ignoreSize = false;
    }
    adaptToNormalImage();
}

void Button::setCapInsets(const Rect& insets) {
    // Remembered for images loaded later. The three setters for a single image do not store
    // theirs, so reloading that image brings back these shared insets.
    _capInsets = insets;
    for (Scale9Sprite* sprite : {_normalRenderer, _pressedRenderer, _disabledRenderer}) {
        if (sprite) {
            sprite->setCapInsets(insets);
        }
    }
}

void Button::setCapInsetsNormalRenderer(const Rect& insets) {
    if (_normalRenderer) {
        _normalRenderer->setCapInsets(insets);
    }
}

void Button::setCapInsetsPressedRenderer(const Rect& insets) {
    if (_pressedRenderer) {
        _pressedRenderer->setCapInsets(insets);
    }
}

void Button::setCapInsetsDisabledRenderer(const Rect& insets) {
    if (_disabledRenderer) {
        _disabledRenderer->setCapInsets(insets);
    }
}

Size Button::getNormalTextureSize() const { return _normalRenderer ? _normalRenderer->getOriginalSize() : Size(); }

void Button::onSizeChanged() {
    const Size& size = getContentSize();
    // Half the size is the middle in the button's own space: a 100 by 40 button puts its children
    // at (50, 20).
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (Scale9Sprite* sprite : {_normalRenderer, _pressedRenderer, _disabledRenderer}) {
        if (!sprite) {
            continue;
        }
        sprite->setPosition(centre);
        // A scalable image stretches its centre over the button; a plain one keeps its size.
        sprite->setPreferredSize(_scale9Enabled ? size : sprite->getOriginalSize());
    }
    // A label handed in through setTitleLabel() stays where its owner put it.
    if (_titleLabel && !_titlePlacedByOwner) {
        _titleLabel->setPosition(centre);
    }
}

void Button::setTitleLabel(Label* label) {
    // Setting the same label again changes nothing, so a title made by the button itself goes on
    // being centred.
    if (label == _titleLabel) {
        return;
    }
    if (_titleLabel) {
        removeProtectedChild(_titleLabel);
    }
    _titleLabel = label;
    // Passing null clears the flag, so a title created later by ensureTitle() is centred again.
    _titlePlacedByOwner = label != nullptr;
    if (label) {
        addProtectedChild(label, kTitleZ);
    }
}

void Button::showOnly(Sprite* shown) {
    for (Sprite* sprite : {_normalRenderer, _pressedRenderer, _disabledRenderer}) {
        if (sprite) {
            // With shown null every sprite is hidden, as none of those that exist equals null.
            sprite->setVisible(sprite == shown);
        }
    }
}

void Button::onPressStateChangedToNormal() { showOnly(_normalRenderer); }

// Without an image for this state the normal one stays visible, so the button does not vanish
// while pressed; the disabled state does the same.
void Button::onPressStateChangedToPressed() { showOnly(_pressedRenderer ? _pressedRenderer : _normalRenderer); }

void Button::onPressStateChangedToDisabled() { showOnly(_disabledRenderer ? _disabledRenderer : _normalRenderer); }

// Creates the title on first use. Each title setter calls this first, so they work in any order,
// and setting a font or colour before the text is enough to create an empty label.
void Button::ensureTitle() {
    if (_titleLabel) {
        return;
    }
    _titleLabel = Label::createWithSystemFont("", "Roboto-Regular", 14.0f);
    addProtectedChild(_titleLabel, kTitleZ);
    // Centres the new label, which has no position of its own yet.
    onSizeChanged();
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    _titleLabel->setString(text);
}

std::string Button::getTitleText() const { return _titleLabel ? _titleLabel->getString() : std::string(); }

void Button::setTitleFontName(const std::string& font) {
    ensureTitle();
    _titleLabel->setSystemFontName(font);
}

void Button::setTitleFontSize(float size) {
    ensureTitle();
    _titleLabel->setSystemFontSize(size);
}

void Button::setTitleColor(const Color3B& color) {
    ensureTitle();
    // Color3B carries no alpha, so the text is made fully opaque.
    _titleLabel->setTextColor(Color4B(color, 255));
}

} // namespace ui
} // namespace engine
