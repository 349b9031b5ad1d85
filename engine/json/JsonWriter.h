#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Compact JSON text of a tree, as the save files and backend records hold it:
// - no white space; object members in the tree's order;
// - integers as integers;
// - a double as the shortest text that reads back to the same value, always with a fraction or an exponent:
//   plain digits while the decimal exponent is in -5 < e < 15 ("1.0", "0.0001", "123456789012345.0"), otherwise
//   one digit, the rest behind the point and a lower-case exponent with a sign and at least two digits
//   ("1e+20", "1.5e-07", "-2.5e+300"); -0.0 stays "-0.0";
// - a non-finite double (a tree can hold one, JSON cannot) as null;
// - strings as UTF-8 with only the quote, the backslash and U+0000..U+001F escaped (\b \f \n \r \t, the rest as
//   lower-case \u00xx); each byte that is not part of a valid UTF-8 sequence becomes U+FFFD, so the text is
//   always valid JSON.
class JsonWriter {
public:
    static std::string Write(const nlohmann::ordered_json& value);
    static void Append(std::string& out, const nlohmann::ordered_json& value);

    static void AppendInteger(std::string& out, std::int64_t value);
    static void AppendInteger(std::string& out, std::uint64_t value);
    static void AppendDouble(std::string& out, double value);
    static void AppendString(std::string& out, std::string_view text);
};
