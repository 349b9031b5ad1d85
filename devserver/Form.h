#pragma once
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

    // nullopt when a percent escape is broken; empty pieces between "&" are skipped.
    static std::optional<Form> Parse(std::string_view body);

    const std::vector<Field>& Fields() const { return fields; }
    // The first field of that name.
    const std::string* Find(std::string_view name) const;

private:
    std::vector<Field> fields;
};
