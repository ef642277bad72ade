#include "screens/start/MenuResult.h"

MenuResult* MenuResult::_instance = nullptr;

MenuResult::MenuResult() { _instance = this; }

MenuResult::~MenuResult() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
