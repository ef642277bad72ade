// The name entry overlay: the player types a name of at most a given length and
// confirms or cancels it. For now the overlay without its panel, keyboard and
// character checks: it keeps the length it was asked for and the text set on it,
// and confirming hands that text to the result callback once. The creator sets the
// callbacks and adds the overlay to a node. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>

class MenuEditName : public engine::LayerColor {
public:
    using ResultCallback = std::function<void(const std::string& name)>;
    using CancelCallback = std::function<void(MenuEditName* overlay)>;

    // The newest overlay, or null.
    static MenuEditName* _instance;

    // Autoreleased, or null.
    static MenuEditName* create(int maxLength);
    ~MenuEditName() override;
    std::string getDescription() const override;

    using engine::LayerColor::init;
    virtual bool init(int maxLength);

    void setResultCallback(const ResultCallback& callback) { _resultCallback = callback; }
    void setCancelCallback(const CancelCallback& callback) { _cancelCallback = callback; }

    // The text in the field.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    int getMaxLength() const { return _maxLength; }

    // Confirms the text in the field: an empty text does nothing.
    void btnOKTapped();
    void btnCancelTapped();
    // Only the first result or cancel of an overlay acts; the overlay then leaves.
    void resultOK(const std::string& text);

protected:
    MenuEditName() = default;

private:
    void finish(const std::function<void()>& callback);

    int _maxLength = 0;
    std::string _text;
    bool _closing = false;
    ResultCallback _resultCallback;
    CancelCallback _cancelCallback;
};
