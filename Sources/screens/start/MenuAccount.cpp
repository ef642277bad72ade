#include "screens/start/MenuAccount.h"

MenuAccount* MenuAccount::_instance = nullptr;

MenuAccount::MenuAccount() { _instance = this; }

MenuAccount::~MenuAccount() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
