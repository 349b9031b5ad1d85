#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/QuorServer.h"
#include "data/DateText.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A mail reply gives mails that are all new and unclaimed, or nothing; their dates read or are refused, never
// thrown over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const auto mails = QuorServer::ReadMails(reply);
    if (!mails) return 0;
    for (const MailData& mail : *mails) {
        if (!mail.isNew || mail.isRecieved || mail.author != mail.nickname) __builtin_trap();
        for (const auto* date : {&mail.sentDate, &mail.expirationDate, &mail.receivableDate})
            if (*date) DateText::TryParse(**date);
    }
    return 0;
}
