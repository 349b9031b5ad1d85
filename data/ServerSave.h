#pragma once
#include <optional>
#include <string>

#include "data/PrivateData.h"
#include "data/PublicData.h"

// Reads the save records out of the backend's load replies. A reply's "result"."data" is {} when nothing is
// stored yet (a new record), the record as a JSON object, or a JSON string holding the record's JSON text.
class ServerSave {
public:
    // A public record that does not read as an object is read again after its three known wide numbers
    // (newUserInfo.exp and dungeonBestRecordList[0] and [1], when each is an integer outside 32 bits) are
    // given a ".001" fraction; nothing else in it changes. nullopt, with the reason in *error, when the reply
    // or the record cannot be read; *noRecord then tells a JSON reply without "result"."data" (an answer of
    // another kind) from a record that does not read (the reply is no JSON, nests too deep, holds wrong types).
    static std::optional<PublicData> ReadPublic(const std::string& reply, std::string* error = nullptr,
                                                bool* noRecord = nullptr);
    static std::optional<PrivateData> ReadPrivate(const std::string& reply, std::string* error = nullptr,
                                                  bool* noRecord = nullptr);
};
