#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/json/JsonReadContext.h"

template <class T>
struct JsonValue;

// Overwrites each member that a record's Visit names and the object holds; members the object lacks keep
// their values, members only the object has are skipped. After the first failure the rest is left alone.
class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::ordered_json& object, JsonReadContext& context)
        : object(object), context(context) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (failed) return;
        const auto found = object.find(name);
        if (found == object.end()) return;
        context.PushMember(name);
        failed = !JsonValue<T>::Read(*found, member, context);
        context.Pop();
    }

    template <class T>
    void ReadOnly(std::string_view, const T&) {}

    bool Ok() const { return !failed; }

private:
    const nlohmann::ordered_json& object;
    JsonReadContext& context;
    bool failed = false;
};
