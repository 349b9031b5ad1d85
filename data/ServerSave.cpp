/*
 * Digs the save record out of a backend reply and reads it into a public or private record. Both
 * entry points run ReadRecord, which takes the node from DataOf and then chooses by its form:
 * empty object, object or text. Only public records get a second attempt, made after their wide
 * integers have been turned into fractions.
 */
#include "data/ServerSave.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

namespace {
using Json = nlohmann::ordered_json;

// The record's place in the reply; null when the reply has none.
std::optional<Json> DataOf(const std::string& reply, std::string* error, bool* noRecord) {
    std::optional<Json> tree = JsonReader::Parse(reply, error);
    if (!tree) return std::nullopt;
    if (tree->is_object()) {
        const auto result = tree->find("result");
        if (result != tree->end() && result->is_object()) {
            const auto data = result->find("data");
            // Moves the node out of the tree, which is local and dropped on return.
            if (data != result->end()) return std::move(*data);
        }
    }
    if (error) *error = "the reply has no result.data";
    if (noRecord) *noRecord = true;
    return std::nullopt;
}

bool IsWideInteger(const Json& node) {
    // Unsigned must be tested first, because the signed get_ptr also accepts unsigned nodes:
    // 18446744073709551615 would be seen as -1 and pass as a 32-bit number.
    if (const auto* value = node.get_ptr<const Json::number_unsigned_t*>()) return !std::in_range<int32_t>(*value);
    if (const auto* value = node.get_ptr<const Json::number_integer_t*>()) return !std::in_range<int32_t>(*value);
    return false;
}

// The integer's own digits with ".001" behind them, read as a number.
void GiveFraction(Json& node) {
    if (!IsWideInteger(node)) return;
    // For example 3000000000 becomes the text "3000000000.001" and then a floating-point node, so
    // it no longer counts as an integer. 5000 fits 32 bits and never gets here.
    const std::string digits = JsonWriter::Write(node) + ".001";
    node = std::strtod(digits.c_str(), nullptr);
}

// Older saves hold the experience and two dungeon records as integers too wide for the reader's 32-bit rule.
void RepairWideNumbers(Json& record) {
    const auto user = record.find("newUserInfo");
    if (user == record.end() || !user->is_object()) return;
    if (const auto exp = user->find("exp"); exp != user->end()) GiveFraction(*exp);
    const auto records = user->find("dungeonBestRecordList");
    if (records == user->end() || !records->is_array()) return;
    // Stops at the list's end when it holds fewer than two records.
    for (std::size_t i = 0; i < 2 && i < records->size(); ++i) GiveFraction((*records)[i]);
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& reply, bool repair, std::string* error, bool* noRecord) {
    // Cleared first, so the flag is true only when DataOf finds no result.data in this reply.
    if (noRecord) *noRecord = false;
    std::optional<Json> data = DataOf(reply, error, noRecord);
    if (!data) return std::nullopt;
    Record record;
    // Nothing is stored yet: the record goes back with its default values and counts as a success.
    if (data->is_object() && data->empty()) return record;
    if (data->is_object()) {
        if (FromJsonNode(*data, record, error)) return record;
        if (!repair) return std::nullopt;
        // Changes the node in place, and only after a plain read has failed, so records that read
        // at once keep their numbers exactly.
        RepairWideNumbers(*data);
        if (FromJsonNode(*data, record, error)) return record;
        return std::nullopt;
    }
    if (const auto* text = data->get_ptr<const Json::string_t*>()) {
        // A record held as text is read once, without the wide-number repair, whatever repair
        // says.
        if (FromJson(*text, record, error)) return record;
        return std::nullopt;
    }
    if (error) *error = "result.data is neither a record nor a record's text";
    return std::nullopt;
}
}  // namespace

std::optional<PublicData> ServerSave::ReadPublic(const std::string& reply, std::string* error, bool* noRecord) {
    return ReadRecord<PublicData>(reply, true, error, noRecord);
}

std::optional<PrivateData> ServerSave::ReadPrivate(const std::string& reply, std::string* error, bool* noRecord) {
    return ReadRecord<PrivateData>(reply, false, error, noRecord);
}
