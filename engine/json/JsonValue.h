#pragma once
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonRecordReader.h"
#include "engine/json/JsonRecordWriter.h"
#include "engine/json/JsonWriter.h"
#include "engine/time/DateTime.h"

// The JSON form of one member type: Write makes its node, Append writes the same JSON text straight (the bytes
// JsonWriter gives for Write's node, without the node), Read overwrites a value from a node and returns
// false (with the reason in the context) on a node of the wrong kind or out of range. Null is accepted only by
// strings (-> empty) and by the nullable types std::optional and std::unique_ptr (-> empty).
template <class T>
struct JsonValue {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
};

// A record names its members once, properties first, in writing order:
//     template <class V> void Visit(V& v) { v.ReadOnly("Diamond", paidDiamond + diamond); v("gold", gold); }
// Visit must do nothing but hand members to the visitor: the writer also calls it on a const record.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, JsonRecordWriter& writer, JsonRecordReader& reader) {
    record.Visit(writer);
    record.Visit(reader);
};

// Shared by the value readers.
class JsonValueRead {
public:
    static bool Mismatch(const nlohmann::ordered_json& node, const char* expected, JsonReadContext& context);
    // A number for a float or double member: any fraction or exponent form, an integer only within the int32
    // range, and the texts "NaN", "Infinity" and "-Infinity" that the writer uses for non-finite values.
    static bool Floating(const nlohmann::ordered_json& node, double& out, const char* type, JsonReadContext& context);
    static bool IntegerOutOfRange(const nlohmann::ordered_json& node, std::string type, JsonReadContext& context);
};

template <>
struct JsonValue<bool> {
    static nlohmann::ordered_json Write(bool value) { return value; }
    static void Append(std::string& out, bool value) { out += value ? "true" : "false"; }
    static bool Read(const nlohmann::ordered_json& node, bool& out, JsonReadContext& context);
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonValue<T> {
    static nlohmann::ordered_json Write(T value) { return value; }
    static void Append(std::string& out, T value) {
        if constexpr (std::is_signed_v<T>) {
            JsonWriter::AppendInteger(out, static_cast<std::int64_t>(value));
        } else {
            JsonWriter::AppendInteger(out, static_cast<std::uint64_t>(value));
        }
    }
    static bool Read(const nlohmann::ordered_json& node, T& out, JsonReadContext& context) {
        using Json = nlohmann::ordered_json;
        if (const auto* value = node.get_ptr<const Json::number_unsigned_t*>()) {
            if (!std::in_range<T>(*value)) return JsonValueRead::IntegerOutOfRange(node, TypeName(), context);
            out = static_cast<T>(*value);
            return true;
        }
        if (const auto* value = node.get_ptr<const Json::number_integer_t*>()) {
            if (!std::in_range<T>(*value)) return JsonValueRead::IntegerOutOfRange(node, TypeName(), context);
            out = static_cast<T>(*value);
            return true;
        }
        return JsonValueRead::Mismatch(node, "an integer", context);
    }
    static std::string TypeName() { return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8); }
};

// Non-finite values are written as the strings "NaN", "Infinity" and "-Infinity" and read back from them.
template <>
struct JsonValue<double> {
    static nlohmann::ordered_json Write(double value);
    static void Append(std::string& out, double value);
    static bool Read(const nlohmann::ordered_json& node, double& out, JsonReadContext& context);
};

// Carried in the tree as the double with the float's shortest digits (see JsonNumber).
template <>
struct JsonValue<float> {
    static nlohmann::ordered_json Write(float value);
    static void Append(std::string& out, float value);
    static bool Read(const nlohmann::ordered_json& node, float& out, JsonReadContext& context);
};

// Always written as a string; null reads as the empty string.
template <>
struct JsonValue<std::string> {
    static nlohmann::ordered_json Write(const std::string& value) { return value; }
    static void Append(std::string& out, const std::string& value) { JsonWriter::AppendString(out, value); }
    static bool Read(const nlohmann::ordered_json& node, std::string& out, JsonReadContext& context);
};

// "MM/dd/yyyy HH:mm:ss"; read by DateTime::ParseInvariant.
template <>
struct JsonValue<DateTime> {
    static nlohmann::ordered_json Write(const DateTime& value);
    static void Append(std::string& out, const DateTime& value);
    static bool Read(const nlohmann::ordered_json& node, DateTime& out, JsonReadContext& context);
};

// Enumerations as the integers of their values.
template <class T>
requires std::is_enum_v<T>
struct JsonValue<T> {
    using Underlying = std::underlying_type_t<T>;
    static nlohmann::ordered_json Write(T value) {
        return JsonValue<Underlying>::Write(static_cast<Underlying>(value));
    }
    static void Append(std::string& out, T value) {
        JsonValue<Underlying>::Append(out, static_cast<Underlying>(value));
    }
    static bool Read(const nlohmann::ordered_json& node, T& out, JsonReadContext& context) {
        Underlying raw{};
        if (!JsonValue<Underlying>::Read(node, raw, context)) return false;
        out = static_cast<T>(raw);
        return true;
    }
};

// Null when empty. A value read into an empty one starts from T's constructor, into a present one from it.
template <class T>
struct JsonValue<std::optional<T>> {
    static nlohmann::ordered_json Write(const std::optional<T>& value) {
        return value ? JsonValue<T>::Write(*value) : nlohmann::ordered_json(nullptr);
    }
    static void Append(std::string& out, const std::optional<T>& value) {
        if (value) return JsonValue<T>::Append(out, *value);
        out += "null";
    }
    static bool Read(const nlohmann::ordered_json& node, std::optional<T>& out, JsonReadContext& context) {
        if (node.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out.emplace();
        return JsonValue<T>::Read(node, *out, context);
    }
};

template <class T>
struct JsonValue<std::unique_ptr<T>> {
    static nlohmann::ordered_json Write(const std::unique_ptr<T>& value) {
        return value ? JsonValue<T>::Write(*value) : nlohmann::ordered_json(nullptr);
    }
    static void Append(std::string& out, const std::unique_ptr<T>& value) {
        if (value) return JsonValue<T>::Append(out, *value);
        out += "null";
    }
    static bool Read(const nlohmann::ordered_json& node, std::unique_ptr<T>& out, JsonReadContext& context) {
        if (node.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out = std::make_unique<T>();
        return JsonValue<T>::Read(node, *out, context);
    }
};

// A list read from JSON replaces the old one whole; each element starts from T's constructor.
template <class T, class Allocator>
struct JsonValue<std::vector<T, Allocator>> {
    static nlohmann::ordered_json Write(const std::vector<T, Allocator>& list) {
        nlohmann::ordered_json node = nlohmann::ordered_json::array();
        auto& elements = node.get_ref<nlohmann::ordered_json::array_t&>();
        elements.reserve(list.size());
        for (const auto& element : list) elements.push_back(JsonValue<T>::Write(element));
        return node;
    }
    static void Append(std::string& out, const std::vector<T, Allocator>& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            JsonValue<T>::Append(out, list[i]);
        }
        out += ']';
    }
    static bool Read(const nlohmann::ordered_json& node, std::vector<T, Allocator>& out, JsonReadContext& context) {
        const auto* elements = node.get_ptr<const nlohmann::ordered_json::array_t*>();
        if (!elements) return JsonValueRead::Mismatch(node, "an array", context);
        std::vector<T, Allocator> list;
        list.reserve(elements->size());
        for (std::size_t i = 0; i < elements->size(); ++i) {
            T element{};
            context.PushIndex(i);
            const bool ok = JsonValue<T>::Read((*elements)[i], element, context);
            context.Pop();
            if (!ok) return false;
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    }
};

// Text-keyed maps as objects, written in the map's own order: ascending byte order of the keys for std::map,
// insertion order for nlohmann::ordered_map. A map read from JSON replaces the old one whole.
template <class Map>
struct JsonMapValue {
    using Mapped = typename Map::mapped_type;
    static nlohmann::ordered_json Write(const Map& map) {
        nlohmann::ordered_json node = nlohmann::ordered_json::object();
        auto& members = node.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(map.size());
        // A map's keys are unique already, so they go straight to the end.
        for (const auto& [key, value] : map) members.emplace_back(key, JsonValue<Mapped>::Write(value));
        return node;
    }
    static void Append(std::string& out, const Map& map) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) out += ',';
            first = false;
            JsonWriter::AppendString(out, key);
            out += ':';
            JsonValue<Mapped>::Append(out, value);
        }
        out += '}';
    }
    static bool Read(const nlohmann::ordered_json& node, Map& out, JsonReadContext& context) {
        const auto* members = node.get_ptr<const nlohmann::ordered_json::object_t*>();
        if (!members) return JsonValueRead::Mismatch(node, "an object", context);
        Map map;
        for (const auto& [key, value] : *members) {
            Mapped element{};
            context.PushKey(key);
            const bool ok = JsonValue<Mapped>::Read(value, element, context);
            context.Pop();
            if (!ok) return false;
            Insert(map, key, std::move(element));
        }
        out = std::move(map);
        return true;
    }

private:
    template <class C, class A>
    static void Insert(std::map<std::string, Mapped, C, A>& map, const std::string& key, Mapped&& value) {
        map.insert_or_assign(key, std::move(value));
    }
    // The tree's keys are unique, so no search is needed.
    template <class L, class A>
    static void Insert(nlohmann::ordered_map<std::string, Mapped, L, A>& map, const std::string& key, Mapped&& value) {
        map.emplace_back(key, std::move(value));
    }
};

template <class T, class Compare, class Allocator>
struct JsonValue<std::map<std::string, T, Compare, Allocator>>
    : JsonMapValue<std::map<std::string, T, Compare, Allocator>> {};

template <class T, class Less, class Allocator>
struct JsonValue<nlohmann::ordered_map<std::string, T, Less, Allocator>>
    : JsonMapValue<nlohmann::ordered_map<std::string, T, Less, Allocator>> {};

// A nested record read from JSON overwrites the members found, keeping the rest of its current values.
template <class T>
requires JsonRecord<T>
struct JsonValue<T> {
    static nlohmann::ordered_json Write(const T& record) {
        JsonRecordWriter writer;
        const_cast<T&>(record).Visit(writer);
        return writer.Take();
    }
    static void Append(std::string& out, const T& record) {
        JsonRecordTextWriter writer(out);
        const_cast<T&>(record).Visit(writer);
        writer.End();
    }
    static bool Read(const nlohmann::ordered_json& node, T& record, JsonReadContext& context) {
        if (!node.is_object()) return JsonValueRead::Mismatch(node, "an object", context);
        JsonRecordReader reader(node, context);
        record.Visit(reader);
        return reader.Ok();
    }
};
