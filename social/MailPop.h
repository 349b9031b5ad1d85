#pragma once

// The mailbox pop-up. Until it is built, it counts the requests to open it and changes no saved data.
class MailPop {
public:
    static inline int opens = 0;

    static void Open() { ++opens; }

    static void ResetForTests() { opens = 0; }
};
