/*
 * Splits a URL-encoded body into decoded name and value pairs. Parse cuts the body at each "&" and
 * the piece at its first "=", and only then calls Decode, so an escaped "%26" stays part of a
 * value.
 */
#include "devserver/Form.h"

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Two characters must follow the percent sign. "%41" gives 4 * 16 + 1 = 65, the letter
            // A, while "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}
}  // namespace

std::optional<Form> Form::Parse(std::string_view body, std::string* error) {
    const auto refuse = [error](const char* reason) {
        if (error) *error = reason;
        return std::nullopt;
    };
    Form form;
    while (!body.empty()) {
        const size_t end = body.find('&');
        const std::string_view piece = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (piece.empty()) continue;
        // The check comes before decoding, so a tenth non-empty piece ends the parse even if it is
        // malformed.
        if (form.fields.size() == MaxFields) return refuse("more fields than any call sends");
        const size_t equals = piece.find('=');
        auto name = Decode(piece.substr(0, equals));
        // A piece without "=" is a name with an empty value, and "a=b=c" gives the name a and the
        // value "b=c".
        auto value = Decode(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        if (!name || !value) return refuse("a broken percent escape");
        form.fields.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

// The pointer leads into this form and is valid only while the form lives.
const std::string* Form::Find(std::string_view name) const {
    for (const Field& field : fields)
        if (field.first == name) return &field.second;
    return nullptr;
}
