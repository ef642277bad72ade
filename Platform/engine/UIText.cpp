/*
 * Keeps text, font and colour in one protected child label, so setters write to it and getters
 * read it back. The string, font and area setters then call adaptToLabel(), which fits the widget
 * to the label while _ignoreSize holds and repositions the label. All of them need init() to have
 * run, since it creates the label they dereference.
 */
#include "engine/UIText.h"

#include <new>

namespace engine {
namespace ui {

Text* Text::create() {
    auto* text = new (std::nothrow) Text();
    if (text && text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize) {
    Text* text = create();
    if (text) {
        // The font goes straight to the label, so the size is adapted once, by setString(),
        // instead of after each value.
        text->_label->setSystemFontName(fontName);
        text->_label->setSystemFontSize(fontSize);
        text->setString(string);
    }
    return text;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    _label = Label::create();
    addProtectedChild(_label);
    _ignoreSize = true;
    adaptToLabel();
    return true;
}

std::string Text::getDescription() const { return "Text"; }

// While _ignoreSize holds, an 80 by 20 label makes the widget 80 by 20 and is placed at (40, 10).
// adaptContentSize() is needed here: setContentSize() would clear _ignoreSize and end later
// adaptation.
void Text::adaptToLabel() {
    if (_ignoreSize) {
        adaptContentSize(_label->getContentSize());
    }
    const Size& size = getContentSize();
    _label->setPosition(size.width * 0.5f, size.height * 0.5f);
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    adaptToLabel();
}

const std::string& Text::getString() const { return _label->getString(); }

void Text::setFontName(const std::string& name) {
    _label->setSystemFontName(name);
    adaptToLabel();
}

const std::string& Text::getFontName() const { return _label->getSystemFontName(); }

void Text::setFontSize(float size) {
    _label->setSystemFontSize(size);
    adaptToLabel();
}

float Text::getFontSize() const { return _label->getSystemFontSize(); }

void Text::setTextColor(const Color4B& color) { _label->setTextColor(color); }

const Color4B& Text::getTextColor() const { return _label->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
    _label->setDimensions(size.width, size.height);
    adaptToLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { _label->setHorizontalAlignment(alignment); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { _label->setVerticalAlignment(alignment); }

void Text::enableOutline(const Color4B& color, int size) { _label->enableOutline(color, size); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blur) {
    _label->enableShadow(color, offset, blur);
}

} // namespace ui
} // namespace engine
