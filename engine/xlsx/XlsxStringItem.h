#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Text of a string item: a shared string (<si>) or an inline string (<is>). Rich-text runs are joined, phonetic
// guides are left out, and the _xHHHH_ escapes that writers use for control characters are decoded.
std::string XlsxStringItemText(const pugi::xml_node& item);

// Decodes _xHHHH_ escapes (UTF-16 code units, "_x005F_" being a literal underscore) into UTF-8.
std::string XlsxDecodeEscapes(std::string_view text);
