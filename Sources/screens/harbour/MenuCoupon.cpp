#include "screens/harbour/MenuCoupon.h"

#include "engine/Application.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/GameServer.h"

#include <new>
#include <string>

MenuCoupon* MenuCoupon::create() {
    auto* popup = new (std::nothrow) MenuCoupon();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuCoupon::~MenuCoupon() { KVLog("MenuCoupon destroy (%p)", static_cast<void*>(this)); }

std::string MenuCoupon::getDescription() const { return "MenuCoupon"; }

bool MenuCoupon::init() { return MenuPopupPsd::init(kLayout, true); }

std::string MenuCoupon::getCouponURL() {
    std::string site = Helper::getMapString(GameServer::getCurrPublisherInfo(), GameServer::kSiteURLKey);
    if (site.empty()) {
        return site;
    }
    if (site.back() != '/') {
        site += '/';
    }
    return site + kCouponPage;
}

void MenuCoupon::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    if (name != "#button_activate" && name != "#button_gold" && name != "#buttonOK") {
        return;
    }
    const std::string url = getCouponURL();
    engine::Application* application = engine::Application::getInstance();
    if (url.empty()) {
        KVLog("MenuCoupon::buttonPsdTapped() -> no product site configured [%s]", GameServer::_publisher.c_str());
    } else if (application) {
        application->openURL(url);
    }
    close();
}
