#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/Form.h"

namespace {
std::string Encode(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        out += '%';
        out += Hex[c >> 4];
        out += Hex[c & 15];
    }
    return out;
}
}  // namespace

// A request body either reads as a form or is refused; the fields of a form, sent again fully escaped, read
// back the same and in the same order, and a name finds its first field.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::optional<Form> form = Form::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!form) return 0;
    std::string body;
    for (const auto& [name, value] : form->Fields()) {
        if (!body.empty()) body += '&';
        body += Encode(name) + "=" + Encode(value);
    }
    const std::optional<Form> again = Form::Parse(body);
    if (!again) __builtin_trap();
    if (again->Fields() != form->Fields()) __builtin_trap();
    for (const auto& [name, value] : form->Fields()) {
        const std::string* found = form->Find(name);
        if (!found) __builtin_trap();
        for (const auto& field : form->Fields()) {
            if (field.first != name) continue;
            if (&field.second != found) __builtin_trap();
            break;
        }
    }
    return 0;
}
