#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fields of a URL-encoded form body in the order they were sent. The library's own parse keeps them in a
// map, which loses the order the request log reports.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    // The most fields a call of the game sends.
    static constexpr size_t MaxFields = 9;

    // nullopt, with the reason in *error when given, when a percent escape is broken or the form has more than
    // MaxFields fields; empty pieces between "&" are skipped. Reading stops at the first field too many.
    static std::optional<Form> Parse(std::string_view body, std::string* error = nullptr);

    const std::vector<Field>& Fields() const { return fields; }
    // The first field of that name.
    const std::string* Find(std::string_view name) const;

private:
    std::vector<Field> fields;
};
