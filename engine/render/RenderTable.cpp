/*
 * Reads the tab-separated render table into kinds, rules and settings, then answers lookups
 * against them. Parse walks the text once from top to bottom, and a row changes the table only
 * after its cells pass their checks, so a refused row leaves earlier values or defaults in place.
 * Rows that name a kind depend on the kind rows above them. LoadBuiltIn feeds Parse from the
 * resource and Shared keeps that result for the whole run. KindOf and CaptionOf try their rows in
 * file order through Fits and return pointers into the table, which must outlive them.
 */
#include "engine/render/RenderTable.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/text/Invariant.h"
#include "engine/text/SplitView.h"

namespace {
// Serves both as the resource to load and as the prefix of the logged row errors.
constexpr const char* BuiltInName = "render/Render.tsv";

constexpr std::pair<std::string_view, PlaceholderShape> ShapeNames[] = {
    {"box", PlaceholderShape::Box},         {"frame", PlaceholderShape::Frame}, {"rounded", PlaceholderShape::Rounded},
    {"ellipse", PlaceholderShape::Ellipse}, {"head", PlaceholderShape::Head},   {"diamond", PlaceholderShape::Diamond},
    {"spiky", PlaceholderShape::Spiky},     {"crown", PlaceholderShape::Crown}, {"arrow", PlaceholderShape::Arrow},
    {"coin", PlaceholderShape::Coin},       {"dot", PlaceholderShape::Dot},
};

constexpr std::pair<std::string_view, RenderTable::Field> FieldNames[] = {
    {"name", RenderTable::Field::Name},           {"tag", RenderTable::Field::Tag},
    {"owner", RenderTable::Field::Owner},         {"sprite", RenderTable::Field::Sprite},
    {"component", RenderTable::Field::Component},
};

// Compares exactly, unlike the patterns: "box" finds a shape, "Box" does not. The array comes by
// reference so that its length N is deduced.
template <typename T, std::size_t N>
std::optional<T> Named(const std::pair<std::string_view, T> (&names)[N], std::string_view name) {
    for (const auto& [text, value] : names) {
        if (text == name) return value;
    }
    return std::nullopt;
}

// Refuses infinities and NaN as well as text that does not parse, so the range checks in Parse
// work on ordinary numbers.
std::optional<float> Number(std::string_view text) {
    const std::optional<float> value = Invariant::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The cast matters: tolower is undefined for negative values, which a plain char can hold for
// bytes above 127.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Reads one row into table; the reason it is refused otherwise.
class RowReader {
public:
    // Keeps references to the row's cells and message, so both must outlive the reader. The
    // readers below index cells without a check; Count has to succeed first.
    RowReader(const std::vector<std::string_view>& cells, std::string& problem) : cells(cells), problem(problem) {}

    // The count includes the cell that names the row, so a kind row with its six values has 7.
    bool Count(std::size_t expected) {
        if (cells.size() == expected) return true;
        problem = "has " + std::to_string(cells.size()) + " cells, expected " + std::to_string(expected);
        return false;
    }
    // A failure overwrites any earlier message, so of several bad cells in a row the last one read
    // is reported.
    std::optional<float> NumberAt(std::size_t at, const char* what) {
        const std::optional<float> value = Number(cells[at]);
        if (!value) problem = std::string("has ") + what + " \"" + std::string(cells[at]) + "\", expected a number";
        return value;
    }
    std::optional<Color> ColorAt(std::size_t at) {
        const std::optional<Color> value = Color::Parse(cells[at]);
        if (!value) problem = "has colour \"" + std::string(cells[at]) + "\", expected #RRGGBB or a colour name";
        return value;
    }

private:
    const std::vector<std::string_view>& cells;
    std::string& problem;
};
}  // namespace

bool RenderTable::Fits(std::string_view pattern, std::string_view text) {
    // Greedy wildcard match with one backtrack point: the last '*' seen.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        // Tested before the plain comparison, so a '*' in a pattern is never taken literally. The
        // star starts out standing for nothing and resume remembers where its run began.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // Lets the last star take one more character and tries the rest again. With "*ab" on
            // "aab", the 'b' fails against the second 'a', the star takes the first 'a', and "ab"
            // then fits. Earlier stars need no retry: their shortest run already leaves the most
            // text for what follows.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Only trailing stars may be left over: "ab*" fits "ab", "abc" does not. An empty pattern fits
    // just an empty text.
    return p == pattern.size();
}

// Messages are added to errors without clearing it. An empty problem string means the row is good
// so far, and the branches below rely on that before they read any optional.
RenderTable RenderTable::Parse(std::string_view text, std::vector<std::string>& errors) {
    RenderTable table;
    int lineNumber = 0;
    for (std::string_view line : SplitView(text, '\n')) {
        // Counts skipped lines too, so the number in a message is the one an editor shows.
        ++lineNumber;
        // Drops the carriage return of a CRLF line end, which would otherwise become part of the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> cells = SplitView(line, '\t');
        const std::string_view type = cells[0];
        std::string problem;
        RowReader row(cells, problem);
        if (type == "kind") {
            if (row.Count(7)) {
                PlaceholderKind kind;
                kind.name = std::string(cells[1]);
                const std::optional<PlaceholderShape> shape = Named(ShapeNames, cells[2]);
                const std::optional<Color> color = row.ColorAt(3);
                const std::optional<float> width = row.NumberAt(4, "width");
                const std::optional<float> height = row.NumberAt(5, "height");
                const std::optional<float> pivot = row.NumberAt(6, "pivot height");
                if (!shape) problem = "has shape \"" + std::string(cells[2]) + "\", which is not one of the shapes";
                if (kind.name.empty()) problem = "has no kind name";
                // Looked up only for an otherwise good row. On a repeated name the first row stays
                // in force.
                if (problem.empty() && table.FindKind(kind.name)) problem = "repeats kind \"" + kind.name + "\"";
                // No problem means that the shape, the colour and the three numbers were all read,
                // so the optionals hold values.
                if (problem.empty()) {
                    kind.shape = *shape;
                    kind.color = *color;
                    kind.worldSize = {*width, *height};
                    kind.pivotY = *pivot;
                    table.kinds.push_back(std::move(kind));
                }
            }
        } else if (type == "match") {
            if (row.Count(4)) {
                // The checks form a chain, so the first failure gives the message. Requiring a
                // known kind here means that a match row which fits later leads to an existing
                // kind.
                const std::optional<Field> field = Named(FieldNames, cells[1]);
                if (!field)
                    problem = "has field \"" + std::string(cells[1]) +
                              "\", expected name, tag, owner, sprite "
                              "or component";
                else if (cells[2].empty())
                    problem = "has an empty pattern";
                else if (!table.FindKind(cells[3]))
                    problem = "names kind \"" + std::string(cells[3]) +
                              "\" before "
                              "any kind row gives it";
                else
                    table.matches.push_back({*field, std::string(cells[2]), std::string(cells[3])});
            }
        } else if (type == "image") {
            if (row.Count(2)) {
                // A later image row replaces an earlier one.
                if (!table.FindKind(cells[1]))
                    problem = "names kind \"" + std::string(cells[1]) +
                              "\" before any "
                              "kind row gives it";
                else
                    table.imageKind = std::string(cells[1]);
            }
        } else if (type == "camera") {
            if (row.Count(7)) {
                const std::optional<float> size = row.NumberAt(1, "orthographic size");
                const std::optional<float> x = row.NumberAt(2, "eye x");
                const std::optional<float> y = row.NumberAt(3, "eye y");
                const std::optional<float> z = row.NumberAt(4, "eye z");
                const std::optional<float> aspect = row.NumberAt(5, "aspect");
                const std::optional<Color> background = row.ColorAt(6);
                // The test for an empty problem must come first, because size and aspect hold no
                // value when their cells were refused. An aspect of 0 passes.
                if (problem.empty() && (*size <= 0.0f || *aspect < 0.0f)) {
                    problem = "has a size of 0 or below or a negative aspect";
                }
                if (problem.empty()) table.defaultCamera = {*size, {*x, *y, *z}, *aspect, *background};
            }
        } else if (type == "clear") {
            if (row.Count(2)) {
                if (const std::optional<Color> color = row.ColorAt(1)) table.clear = *color;
            }
        } else if (type == "font") {
            if (row.Count(2)) {
                if (cells[1].empty())
                    problem = "has no font path";
                else
                    table.font = std::string(cells[1]);
            }
        } else if (type == "worldtext") {
            if (row.Count(2)) {
                const std::optional<float> unit = row.NumberAt(1, "world text unit");
                // A row cannot set 0, which stays the value of a table without such a row.
                if (problem.empty() && *unit <= 0.0f) problem = "has a world text unit of 0 or below";
                if (problem.empty()) table.worldText = *unit;
            }
        } else if (type == "caption") {
            if (row.Count(3)) {
                if (cells[1].empty())
                    problem = "has an empty pattern";
                else if (cells[2].empty())
                    problem = "has an empty caption";
                else
                    table.captions.push_back({std::string(cells[1]), std::string(cells[2])});
            }
        } else if (type == "captionstyle") {
            if (row.Count(5)) {
                const std::optional<float> size = row.NumberAt(1, "caption size");
                const std::optional<Color> color = row.ColorAt(2);
                const std::optional<Color> outline = row.ColorAt(3);
                const std::optional<float> width = row.NumberAt(4, "outline width");
                // The upper end is included: 1 passes, while 0 and 1.2 are refused.
                if (problem.empty() && (*size <= 0.0f || *size > 1.0f)) problem = "has a caption size outside 0 to 1";
                if (problem.empty() && *width < 0.0f) problem = "has a negative outline width";
                if (problem.empty()) table.style = {*size, *color, *outline, *width};
            }
        } else {
            problem = "starts with \"" + std::string(type) +
                      "\", expected kind, match, image, camera, clear, font, worldtext, caption or captionstyle";
        }
        if (!problem.empty()) errors.push_back("line " + std::to_string(lineNumber) + ": row " + problem);
    }
    return table;
}

std::optional<RenderTable> RenderTable::LoadBuiltIn() {
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load(BuiltInName);
    if (!bytes) {
        Debug::LogError(std::string("Render table: no built-in resource ") + BuiltInName);
        return std::nullopt;
    }
    std::vector<std::string> errors;
    // The view spans the raw bytes by length, so they need no terminating zero. The table copies
    // what it keeps into strings, so bytes may go once Parse returns.
    RenderTable table = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), errors);
    for (const std::string& error : errors) Debug::LogError(std::string(BuiltInName) + " " + error);
    return table;
}

const RenderTable& RenderTable::Shared() {
    // Initialised once, on the first call, even when several threads arrive together. A failed
    // load is therefore not tried again.
    static const RenderTable shared = LoadBuiltIn().value_or(RenderTable{});
    return shared;
}

// The name must match exactly, case included. Kind rows without a name are refused, so an empty
// name finds nothing, which is how ImageKind gives nullptr without an image row.
const PlaceholderKind* RenderTable::FindKind(std::string_view name) const {
    for (const PlaceholderKind& kind : kinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// Row order decides: if a name row and a later tag row both fit, the name row gives the kind.
const PlaceholderKind* RenderTable::KindOf(const ObjectFacts& facts) const {
    for (const Match& match : matches) {
        bool fits = false;
        switch (match.field) {
            case Field::Name:
                fits = Fits(match.pattern, facts.name);
                break;
            case Field::Tag:
                fits = Fits(match.pattern, facts.tag);
                break;
            case Field::Owner:
                // Without this test a pattern of "*" would also fit objects that have no owner;
                // the sprite case guards the same way. Name and tag have no such test, so "*" fits
                // them even when empty.
                fits = !facts.owner.empty() && Fits(match.pattern, facts.owner);
                break;
            case Field::Sprite:
                fits = !facts.sprite.empty() && Fits(match.pattern, facts.sprite);
                break;
            case Field::Component:
                // One fitting component is enough, whatever its place in the list.
                for (std::string_view component : facts.components) fits = fits || Fits(match.pattern, component);
                break;
        }
        if (fits) return FindKind(match.kind);
    }
    return nullptr;
}

const std::string* RenderTable::CaptionOf(std::string_view name, std::string_view parent) const {
    const std::string qualified = std::string(parent) + "/" + std::string(name);
    for (const Caption& caption : captions) {
        // Chosen per pattern: "panel/shop*" is held against "panel/shopButton", while "shop*" sees
        // just "shopButton". A '/' in the object's own name does not change which text is used.
        const bool withParent = caption.pattern.find('/') != std::string::npos;
        if (Fits(caption.pattern, withParent ? std::string_view(qualified) : name)) return &caption.text;
    }
    return nullptr;
}
