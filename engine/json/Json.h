#pragma once
#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

// The save format's JSON of a record, a list, a map or any other type JsonValue knows.
template <class T>
nlohmann::ordered_json ToJsonNode(const T& value) {
    return JsonValue<T>::Write(value);
}

// The same text as JsonWriter gives for ToJsonNode's tree, written straight from the value.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    JsonValue<T>::Append(out, value);
    return out;
}

// Reads into a freshly constructed T, so every default of its constructor stands where the JSON is silent,
// and moves it into out only when the whole read succeeds: a failed read leaves out as it was and puts the
// reason, naming the member, into *error.
template <class T>
bool FromJsonNode(const nlohmann::ordered_json& node, T& out, std::string* error = nullptr) {
    JsonReadContext context(error);
    try {
        T value{};
        if (!JsonValue<T>::Read(node, value, context)) return false;
        out = std::move(value);
        return true;
    } catch (const std::exception& problem) {
        return context.Fail(std::string("JSON could not be read: ") + problem.what());
    }
}

// Text from an untrusted source: refused as JsonReader refuses it, then read as FromJsonNode reads.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    const std::optional<nlohmann::ordered_json> node = JsonReader::Parse(text, error);
    if (!node) return false;
    return FromJsonNode(*node, out, error);
}

// A tree would convert silently to text in FromJson and throw there; it goes to FromJsonNode.
template <class Node>
concept JsonTree = std::same_as<std::remove_cvref_t<Node>, nlohmann::ordered_json> ||
    std::same_as<std::remove_cvref_t<Node>, nlohmann::json>;

template <JsonTree Node, class T>
bool FromJson(const Node& node, T& out, std::string* error = nullptr) = delete;
