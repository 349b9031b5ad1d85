#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Reading helpers for workbook parts. Writers differ in namespace prefixes ("sheet" or "x:sheet"), so elements
// and attributes are matched by their local name.
class XlsxXml {
public:
    // Parses one part; on failure returns false and says why in error, naming the part.
    static bool Load(pugi::xml_document& document, const std::string& text, const std::string& partName,
                     std::string& error);

    static std::string_view LocalName(const char* name);
    static bool Is(const pugi::xml_node& node, std::string_view localName);
    // The first child element with that local name, or an empty node.
    static pugi::xml_node Child(const pugi::xml_node& node, std::string_view localName);
    // The attribute with that local name that carries a namespace prefix, such as "r:id".
    static pugi::xml_attribute PrefixedAttribute(const pugi::xml_node& node, std::string_view localName);
    // All character data directly inside the element, text and CDATA sections joined.
    static std::string Text(const pugi::xml_node& node);
};
