/*
 * Reads the bundled table resource into the sheet store in one synchronous pass: load, decrypt and
 * parse, store, callback.
 */
#include "data/ExcelLoadScene.h"

#include <span>

#include "data/ExcelReader.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

bool ExcelLoadScene::LoadFile(const std::function<void()>& Success) {
    const auto bytes = Resources::Load(ResourceName);
    if (!bytes) {
        Debug::LogError(std::string("ExcelLoadScene: the built-in table set \"") + ResourceName + "\" is missing");
        return false;
    }
    auto data = ExcelReader::DecryptStore(std::span<const std::uint8_t>(*bytes), ExcelReader::SourceAddress());
    if (!data) {
        Debug::LogError(std::string("ExcelLoadScene: the built-in table set \"") + ResourceName +
                        "\" does not decrypt with the build's table address");
        return false;
    }
    // The store is filled before the callback, so Success can already read the tables, and it has
    // finished by the time this returns true.
    ExcelReader::SetData(std::move(*data));
    if (Success) Success();
    return true;
}
