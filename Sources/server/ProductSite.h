// The pages of the product's web site, at the address the selected publisher's
// manifest entry gives: the screens open its help, contact, terms and privacy pages
// in the system browser. Static only, no state of its own; engine thread (it reads
// the selected publisher).
#pragma once

#include <string>

class ProductSite {
public:
    // The contact page; support answers a request about the account named by "SID".
    static constexpr const char* kContactPath = "/FAQ/Contactus.aspx";
    static constexpr const char* kSupportIDQuery = "?SID=";

    ProductSite() = delete;

    // The site's address (without a trailing "/") followed by `path`; empty when the
    // selected publisher has no site.
    static std::string getPageURL(const std::string& path);
    // The contact page, with the support id percent-encoded into its query when
    // there is one; empty without a site.
    static std::string getContactPageURL(const std::string& supportID);
    // Opens the URL in the system browser. An empty URL (no site) is logged as
    // "<caller> -> no product site configured [publisher]" and opens nothing.
    static void openPage(const std::string& url, const char* caller);
};
