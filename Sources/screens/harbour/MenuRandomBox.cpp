#include "screens/harbour/MenuRandomBox.h"

MenuRandomBox* MenuRandomBox::_instance = nullptr;

MenuRandomBox::MenuRandomBox() { _instance = this; }

MenuRandomBox::~MenuRandomBox() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
