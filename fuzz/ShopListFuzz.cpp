#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "shop/QuorShopPackage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// Every shop list reply is taken by the package list, whatever it holds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const int before = QuorShopPackage::setDataCalls;
    QuorShopPackage::SetData(std::string(reinterpret_cast<const char*>(data), size));
    if (QuorShopPackage::setDataCalls != before + 1) __builtin_trap();
    return 0;
}
