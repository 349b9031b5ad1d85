#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonWriter.h"

template <class T>
struct JsonValue;

// Hands each member that a record's Visit names to the tree, in that order.
class JsonRecordWriter {
public:
    template <class T>
    void operator()(std::string_view name, const T& member) {
        // A record names each member once, so it goes straight to the end without a search.
        node.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(std::string(name), JsonValue<T>::Write(member));
    }

    // A property that is written but dropped on reading (a value computed from other members).
    template <class T>
    void ReadOnly(std::string_view name, const T& value) {
        (*this)(name, value);
    }

    nlohmann::ordered_json Take() { return std::move(node); }

private:
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
};

// Writes each member that a record's Visit names straight into the text, in that order; End closes the object.
class JsonRecordTextWriter {
public:
    explicit JsonRecordTextWriter(std::string& out) : out(out) { out += '{'; }

    template <class T>
    void operator()(std::string_view name, const T& member) {
        if (!first) out += ',';
        first = false;
        JsonWriter::AppendString(out, name);
        out += ':';
        JsonValue<T>::Append(out, member);
    }

    template <class T>
    void ReadOnly(std::string_view name, const T& value) {
        (*this)(name, value);
    }

    void End() { out += '}'; }

private:
    std::string& out;
    bool first = true;
};
