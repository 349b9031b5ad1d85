#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/ExcelReader.h"

// The decrypted table cache: any text is either a sheet store, which writes back to a store equal to it, or
// refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::map<std::string, std::string>> store = ExcelReader::StoreFromJson(text);
    if (!store) return 0;
    const std::optional<std::map<std::string, std::string>> again =
        ExcelReader::StoreFromJson(ExcelReader::StoreToJson(*store));
    if (!again || *again != *store) __builtin_trap();
    return 0;
}
