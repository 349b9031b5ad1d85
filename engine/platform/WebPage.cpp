/*
 * Appends each address passed to Open to one process-wide list, which Opened exposes by reference
 * and ResetForTests empties.
 */
#include "engine/platform/WebPage.h"

namespace {
std::vector<std::string>& Pages() {
    static std::vector<std::string> pages;
    return pages;
}
}  // namespace

void WebPage::Open(const std::string& url) {
    Pages().push_back(url);
}

const std::vector<std::string>& WebPage::Opened() {
    return Pages();
}

void WebPage::ResetForTests() {
    Pages().clear();
}
