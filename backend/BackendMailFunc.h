#pragma once
#include <vector>

#include "data/MailItem.h"

// The mailbox's backend side: the red-dot check of the kept mail, and the grant of an attachment. Until the mail
// grant is built, it keeps the attachments it was asked to grant and grants nothing.
class BackendMailFunc {
public:
    static inline std::vector<MailItem> requestedGrants;

    static void GetRewardItem(const MailItem& item) { requestedGrants.push_back(item); }
    // Drops expired mail, then raises NewMail when a kept mail is new. Does not save.
    static void CheckAlarm();
    // From the last kept mail to the first, removes each whose expiration date is set and lies before the server
    // time.
    static void CheckExpiring();

    static void ResetForTests() { requestedGrants.clear(); }
};
