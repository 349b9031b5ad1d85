#pragma once
#include <string>
#include <string_view>
#include <vector>

// The relationships file of one package part: which other parts it points to, by id and by kind.
class XlsxRelationships {
public:
    struct Relationship {
        std::string id;
        std::string type;
        // The target as a part name inside the archive; empty for a link outside the package.
        std::string part;
    };

    // Where the relationships of a part live: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"; the package's
    // own (source "") -> "_rels/.rels".
    static std::string PathFor(const std::string& sourcePart);
    // A target resolved against the folder of its source part; "/x" is from the package root.
    static std::string Resolve(const std::string& sourcePart, std::string_view target);

    bool Load(const std::string& text, const std::string& sourcePart, std::string& error);

    const Relationship* FindId(std::string_view id) const;
    // The first relationship whose type URI ends in "/" + kind, such as "sharedStrings"; kinds are the same in
    // the transitional and strict namespaces.
    const Relationship* FindKind(std::string_view kind) const;

private:
    std::vector<Relationship> relationships;
};
