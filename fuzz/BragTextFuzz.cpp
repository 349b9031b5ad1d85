#include <cstddef>
#include <cstdint>
#include <string>

#include "data/DBManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/RichText.h"
#include "social/Chat.h"

namespace {
DBManager* store = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    store = new DBManager();
    NewPuppyInfo puppy(7, 1);
    puppy.gradeIndex = 3;
    store->puppyInfoList.push_back(puppy);
    return 0;
}

// A boast's text names a known item or nothing, and the sender's nick shows in the notice as written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ChatRecieveProtocol record;
    record.chat = text;
    record.nick = "<b>X</b>";
    const std::optional<std::string> notice = Chat::BragNotice(record);
    if (notice && RichText::StripTags(*notice).find("<b>X</b>") == std::string::npos) __builtin_trap();
    return 0;
}
