#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/MailItem.h"

// An outgoing mail as the mail-sending calls carry it; a field never set goes out as JSON null.
struct MailDataQuorServer {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> nickname;
    std::optional<std::string> uuid;
    std::optional<std::vector<MailItem>> items;
    std::optional<std::vector<std::string>> r_list;
    std::optional<std::string> receivableDate;
    std::optional<std::string> expirationDate;
    std::optional<std::string> sentDate;

    template <class V>
    void Visit(V& v) {
        v("title", title);
        v("content", content);
        v("nickname", nickname);
        v("uuid", uuid);
        v("items", items);
        v("r_list", r_list);
        v("receivableDate", receivableDate);
        v("expirationDate", expirationDate);
        v("sentDate", sentDate);
    }
};
