#pragma once
#include <vector>

#include "data/MailItem.h"

// The mail's backend calls. Until the mail grant is built, it keeps the attachments it was asked to grant and
// grants nothing.
class BackendMailFunc {
public:
    static inline std::vector<MailItem> requestedGrants;

    static void GetRewardItem(const MailItem& item) { requestedGrants.push_back(item); }

    static void ResetForTests() { requestedGrants.clear(); }
};
