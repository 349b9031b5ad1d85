#pragma once

// The mailbox's backend side. So far only the red-dot check of the kept mail.
class BackendMailFunc {
public:
    // Drops expired mail, then raises NewMail when a kept mail is new. Does not save.
    static void CheckAlarm();
    // From the last kept mail to the first, removes each whose expiration date is set and lies before the server
    // time.
    static void CheckExpiring();
};
