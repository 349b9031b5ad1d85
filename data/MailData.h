/*
 * Carries one mail with its attachments, and lists its fields once in Visit for any visitor that
 * works on key and value.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/MailItem.h"

// One kept mail. Its dates are texts; an empty expiration or receivable date means no limit.
struct MailData {
    // An optional tells a text that is absent from one that is empty.
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> inDate;
    std::optional<std::string> sentDate;
    std::optional<std::string> reservationDate;
    std::optional<std::string> expirationDate;
    std::optional<std::string> receivableDate;
    std::optional<std::string> nickname;
    std::optional<std::string> author;
    std::vector<MailItem> items;
    bool isNew = false;
    bool isRecieved = false;

    template <class V>
    void Visit(V& v) {
        // Fields go in by plain reference, so a visitor can fill them as well as read them. Values
        // stored by key are found again only while these key texts stay unchanged.
        v("title", title);
        v("content", content);
        v("inDate", inDate);
        v("sentDate", sentDate);
        v("reservationDate", reservationDate);
        v("expirationDate", expirationDate);
        v("receivableDate", receivableDate);
        v("nickname", nickname);
        v("author", author);
        v("items", items);
        v("isNew", isNew);
        v("isRecieved", isRecieved);
    }
};
