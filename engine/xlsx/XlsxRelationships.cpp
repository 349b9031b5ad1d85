/*
 * Reads a part's relationships XML into a list and answers lookups by linear search. Load resolves
 * each internal target to an archive part name as it reads, so callers can hand the result
 * straight to the archive. The lookups return pointers into that list, which a later Load
 * invalidates.
 */
#include "engine/xlsx/XlsxRelationships.h"

#include <pugixml.hpp>

#include "engine/xlsx/XlsxXml.h"

std::string XlsxRelationships::PathFor(const std::string& sourcePart) {
    std::size_t slash = sourcePart.rfind('/');
    std::string folder = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? sourcePart : sourcePart.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

std::string XlsxRelationships::Resolve(const std::string& sourcePart, std::string_view target) {
    std::string path;
    if (!target.empty() && target.front() == '/') {
        path = std::string(target.substr(1));
    } else {
        std::size_t slash = sourcePart.rfind('/');
        path = (slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1)) + std::string(target);
    }
    // Fold "." and ".." segments so the name matches the archive entry.
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The bound is inclusive so that the last segment is handled too; a path ending in "/" yields
    // an empty segment there, which is dropped.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            // A ".." with nothing left to remove is dropped: "xl/../../a.xml" folds to "a.xml".
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string folded;
    for (const std::string& segment : segments) {
        if (!folded.empty()) folded += '/';
        folded += segment;
    }
    return folded;
}

bool XlsxRelationships::Load(const std::string& text, const std::string& sourcePart, std::string& error) {
    pugi::xml_document document;
    if (!XlsxXml::Load(document, text, PathFor(sourcePart), error)) return false;
    // Cleared only after the XML has parsed, so a failed Load leaves the earlier list in place.
    relationships.clear();
    pugi::xml_node root = XlsxXml::Child(document, "Relationships");
    for (pugi::xml_node node : root.children()) {
        if (!XlsxXml::Is(node, "Relationship")) continue;
        Relationship relationship;
        relationship.id = node.attribute("Id").value();
        relationship.type = node.attribute("Type").value();
        // A missing TargetMode reads as an empty string and so counts as internal.
        if (std::string_view(node.attribute("TargetMode").value()) != "External")
            relationship.part = Resolve(sourcePart, node.attribute("Target").value());
        relationships.push_back(std::move(relationship));
    }
    return true;
}

const XlsxRelationships::Relationship* XlsxRelationships::FindId(std::string_view id) const {
    for (const Relationship& relationship : relationships) {
        if (relationship.id == id) return &relationship;
    }
    return nullptr;
}

const XlsxRelationships::Relationship* XlsxRelationships::FindKind(std::string_view kind) const {
    for (const Relationship& relationship : relationships) {
        std::string_view type = relationship.type;
        // The strict size test guarantees a character before the suffix, so the "/" check cannot
        // index out of range. That check keeps "xsharedStrings" from matching "sharedStrings".
        if (type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
            type[type.size() - kind.size() - 1] == '/')
            return &relationship;
    }
    return nullptr;
}
