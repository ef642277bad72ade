/*
 * Builds page addresses from the selected publisher's site and hands them to the application to
 * open. An empty string means "no site" from getPageURL() through getContactPageURL() to
 * openPage(), which logs it.
 */
#include "server/ProductSite.h"

#include "engine/Application.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/GameServer.h"
#include "server/SignInUrl.h"

std::string ProductSite::getPageURL(const std::string& path) {
    std::string site = Helper::getMapString(GameServer::getCurrPublisherInfo(), GameServer::kSiteURLKey);
    if (site.empty()) {
        return site;
    }
    // The paths bring their own leading "/": "site//" and "/FAQ" join as "site/FAQ".
    while (!site.empty() && site.back() == '/') {
        site.pop_back();
    }
    return site + path;
}

std::string ProductSite::getContactPageURL(const std::string& supportID) {
    const std::string page = getPageURL(kContactPath);
    // Without a support id the page is returned plain, with no empty query.
    if (page.empty() || supportID.empty()) {
        return page;
    }
    return page + kSupportIDQuery + SignInUrl::percentEncoded(supportID);
}

void ProductSite::openPage(const std::string& url, const char* caller) {
    if (url.empty()) {
        KVLog("%s -> no product site configured [%s]", caller, GameServer::_publisher.c_str());
        return;
    }
    if (engine::Application* application = engine::Application::getInstance()) {
        application->openURL(url);
    }
}
