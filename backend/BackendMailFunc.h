#pragma once
#include <cstdint>
#include <string>

#include "backend/MailItemType.h"
#include "data/MailItem.h"

// The mailbox's backend side: the grant of one attachment, and the red-dot check of the kept mail.
class BackendMailFunc {
public:
    // The most copies of a unit one attachment grants; a larger count is logged and cut to it.
    static constexpr int32_t MaxUnitCopies = 1000;

    // Grants one attachment to the live save with its item log (route Mail), then redraws the top bar; units go
    // through the game's summon manager, one entry per copy. A grant stops at its counter's maximum rather than
    // wrapping. An attachment whose count is not positive or whose kind grants nothing changes nothing and is
    // logged as a warning under source, the name of the reply it came in; false then. Callers show the reward
    // pop-up themselves; nothing is saved here.
    static bool GetRewardItem(const MailItem& item, const std::string& source);
    // Drops expired mail, then raises NewMail when a kept mail is new. Does not save.
    static void CheckAlarm();
    // From the last kept mail to the first, removes each whose expiration date lies before the server time. A
    // mail without one never expires; one whose date cannot be read is kept and logged.
    static void CheckExpiring();
};
