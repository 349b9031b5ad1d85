/*
 * Wraps pugixml so that callers can ignore namespace prefixes and get errors that name the part.
 * Missing elements and attributes come back as empty handles, which pugixml allows to be queried
 * further: they have no children and read as empty text.
 */
#include "engine/xlsx/XlsxXml.h"

#include <cstring>

bool XlsxXml::Load(pugi::xml_document& document, const std::string& text, const std::string& partName,
                   std::string& error) {
    // A text element holding only spaces is a real value (xml:space="preserve"), so single whitespace children stay.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (result) return true;
    error = "bad XML in " + partName + " at offset " + std::to_string(result.offset) + ": " + result.description();
    return false;
}

// The view points into the name passed in and lasts only as long as that does; "x:sheet" gives
// "sheet".
std::string_view XlsxXml::LocalName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

bool XlsxXml::Is(const pugi::xml_node& node, std::string_view localName) {
    return node.type() == pugi::node_element && LocalName(node.name()) == localName;
}

pugi::xml_node XlsxXml::Child(const pugi::xml_node& node, std::string_view localName) {
    for (pugi::xml_node child : node.children()) {
        if (Is(child, localName)) return child;
    }
    return {};
}

pugi::xml_attribute XlsxXml::PrefixedAttribute(const pugi::xml_node& node, std::string_view localName) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        // The colon is required so that a plain "id" on the same element is not taken for "r:id".
        if (std::strchr(attribute.name(), ':') && LocalName(attribute.name()) == localName) return attribute;
    }
    return {};
}

// Text inside nested elements is not included, and an empty node gives the empty string.
std::string XlsxXml::Text(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}
