#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "devserver/StoreCatalog.h"

namespace {
std::string& Path() {
    static std::string path;
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/dev/shm/store_catalog_fuzz.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    Path() = std::string(folder) + "/StoreCatalog.json";
    return 0;
}

// The local backend's store catalog file reads as a product list or is refused with a reason, and each product
// it lists sells under the store ids it was read with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::ofstream(Path(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<StoreCatalog> catalog = StoreCatalog::Load(Path(), error);
    if (!catalog) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const StoreCatalog::Product& product : catalog->products)
        for (const std::string* storeId : {&product.ios, &product.android})
            if (!storeId->empty() && !(catalog->Sells(*storeId) && catalog->IsStoreIdOf(product.id, *storeId)))
                __builtin_trap();
    return 0;
}
