/*
 * Turns JSON text into an ordered tree, or only into the type of its root value, by driving the
 * library's event parser with one of two handlers. Parse uses TreeBuilder, which hangs each value
 * on the innermost open container; Check uses KindCheck, which stores no values. A handler stops
 * the parser by returning false and leaves the reason in its error member, which the entry points
 * copy out. The two handlers must refuse the same texts, so a new rule about accepted input
 * belongs in both.
 */
#include "engine/json/JsonReader.h"

#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Keeps the parser's message readable and the error text valid UTF-8: the "last read" part can hold the very
// bytes that were refused.
std::string Printable(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 is negative; shifted as it is, it would index
        // hex out of bounds. As unsigned it gives "\xC3".
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string ParseErrorText(const Json::exception& problem) {
    std::string_view what = problem.what();
    // Drops the library's tag: "[json.exception.parse_error.101] parse error at ..." becomes
    // "parse error at ...". A message without that prefix or without a closing "] " is kept whole.
    if (const std::size_t end = what.find("] "); what.starts_with("[json.exception.") && end != what.npos) {
        what.remove_prefix(end + 2);
    }
    return Printable(what);
}

// Follows the parser's events with the builder's rules and keeps only the depth and the root's type.
class KindCheck final : public nlohmann::json_sax<Json> {
public:
    explicit KindCheck(int maxDepth) : maxDepth(maxDepth) {}

    bool null() override { return Value(Json::value_t::null); }
    bool boolean(bool) override { return Value(Json::value_t::boolean); }
    bool number_integer(number_integer_t) override { return Value(Json::value_t::number_integer); }
    bool number_unsigned(number_unsigned_t) override { return Value(Json::value_t::number_unsigned); }
    bool number_float(number_float_t, const string_t&) override { return Value(Json::value_t::number_float); }
    bool string(string_t&) override { return Value(Json::value_t::string); }
    bool binary(binary_t&) override { return Value(Json::value_t::binary); }
    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const Json::exception& problem) override {
        // Also reached for a number too large for a double, which the parser reports here as an
        // out-of-range error. That is why the parameter is the general exception type.
        error = ParseErrorText(problem);
        return false;
    }

    std::optional<Json::value_t> kind;
    std::string error;

private:
    bool Value(Json::value_t type) {
        // The first event of a text belongs to its root, so later values and nested containers
        // leave kind as it is.
        if (!kind) kind = type;
        return true;
    }
    bool Open(Json::value_t type) {
        // The test comes before the increment, so maxDepth is the number of levels allowed: with
        // 2, "[[1]]" passes and "[[[" fails at its third bracket. With 0 only a scalar root is
        // accepted.
        if (depth >= maxDepth) {
            error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
        ++depth;
        return Value(type);
    }

    int maxDepth;
    int depth = 0;
};

// Builds the tree from the parser's events without recursion; refuses to open a level beyond the limit.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(int maxDepth) : maxDepth(maxDepth) {}

    // Insert returns the address of the stored node and never null, so these scalar events always
    // let the parser go on. Only Open and parse_error can end the build.
    bool null() override { return Insert(Json(nullptr)) != nullptr; }
    bool boolean(bool value) override { return Insert(Json(value)) != nullptr; }
    bool number_integer(number_integer_t value) override { return Insert(Json(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Insert(Json(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override { return Insert(Json(value)) != nullptr; }
    bool string(string_t& value) override { return Insert(Json(std::move(value))) != nullptr; }
    bool binary(binary_t& value) override { return Insert(Json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        // One pending key is enough at every depth, because a key is used as soon as its value
        // starts. In {"a":{"b":1}} the inner object is stored under "a" when it opens, before "b"
        // arrives here.
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() override {
        // Closing drops only the bookkeeping. The container already sits in its parent, and the
        // parent is the innermost frame again.
        frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        frames.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& problem) override {
        error = ParseErrorText(problem);
        return false;
    }

    Json root;
    std::string error;

private:
    // Up to this many members a lookup walks the object; past it each open object keeps a hash index, so a
    // text with a huge object costs linear time, not quadratic.
    static constexpr std::size_t LinearLookupLimit = 16;

    struct Frame {
        Json* node;
        std::unordered_map<std::string, std::size_t> index;
    };

    bool Open(Json&& container) {
        // Tested before Insert, so a refused container never enters the tree. The frame count is
        // the current depth, and the limit must match KindCheck::Open.
        if (static_cast<int>(frames.size()) >= maxDepth) {
            error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
        Json* node = Insert(std::move(container));
        // The frame is pushed after Insert, since Insert attaches to the last frame and the new
        // container must land in its parent.
        frames.push_back({node, {}});
        return true;
    }

    // Only the innermost open container grows, so the pointers kept in frames stay valid.
    Json* Insert(Json&& value) {
        if (frames.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& frame = frames.back();
        if (frame.node->is_array()) {
            auto& elements = frame.node->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        // The object as the vector it is: positions, not keys.
        auto& members = static_cast<Json::object_t::Container&>(frame.node->get_ref<Json::object_t&>());
        const std::size_t slot = Slot(frame, members);
        // A repeated name overwrites in place: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}. Slot
        // equals the size only for a new name, which makes the append below land on the position
        // Slot has reported.
        if (slot < members.size()) {
            members[slot].second = std::move(value);
            return &members[slot].second;
        }
        members.emplace_back(std::move(pendingKey), std::move(value));
        return &members.back().second;
    }

    // Where pendingKey lives in the object: its position, or members.size() for a new member.
    std::size_t Slot(Frame& frame, const Json::object_t::Container& members) {
        // Position lookup by walking; the index stays empty while the object has fewer than 16
        // members.
        if (frame.index.empty() && members.size() < LinearLookupLimit) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].first == pendingKey) return i;
            }
            return members.size();
        }
        // Runs once per object, at the first lookup that finds 16 members, and records positions 0
        // to 15.
        if (frame.index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) frame.index.emplace(members[i].first, i);
        }
        // A new name is entered with the position Insert is about to fill, so the index stays
        // complete without a second update. The key is copied here, because Insert still has to
        // move pendingKey into the object.
        return frame.index.try_emplace(pendingKey, members.size()).first->second;
    }

    int maxDepth;
    std::vector<Frame> frames;
    std::string pendingKey;
};

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text, std::string* error, int maxDepth) {
    TreeBuilder builder(maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& problem) {
        // Covers what is thrown rather than reported as a parse error, such as a failed
        // allocation. Here ok is still false, so the caller gets nullopt and this text.
        builder.error = std::string("JSON could not be read: ") + problem.what();
    }
    if (!ok) {
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        return std::nullopt;
    }
    // The move hands over the tree without a deep copy; a member of a local is not moved
    // implicitly.
    return std::move(builder.root);
}

std::optional<Json::value_t> JsonReader::Check(std::string_view text, std::string* error, int maxDepth) {
    KindCheck check(maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &check);
    } catch (const std::exception& problem) {
        check.error = std::string("JSON could not be read: ") + problem.what();
    }
    // A kind may be set already when a later part of the text fails, so the result depends on ok
    // and not on kind.
    if (!ok) {
        if (error) *error = check.error.empty() ? "invalid JSON" : check.error;
        return std::nullopt;
    }
    return check.kind;
}
