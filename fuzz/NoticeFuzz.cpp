#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/Notice.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A notice reply rebuilds the board's two lists or leaves them be; either way only notices and updates are on it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    Notice::ReadNoticeList(reply);
    for (const auto& [type, list] : Notice::noticeList) {
        if (type != Notice::NoticeType::Notice && type != Notice::NoticeType::Update) __builtin_trap();
        for (const Notice& notice : list) {
            if (notice.noticeType != type) __builtin_trap();
            notice.ToString();
        }
    }
    return 0;
}
