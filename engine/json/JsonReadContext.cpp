/*
 * Builds the message for a failed JSON read, putting the position from Path before the problem.
 * Fail returns false so that a reader can return its result directly, and with no error string it
 * skips building the path.
 */
#include "engine/json/JsonReadContext.h"

#include "engine/json/JsonWriter.h"

bool JsonReadContext::Fail(std::string_view problem) {
    if (error) {
        std::string where = Path();
        *error = where.empty() ? std::string(problem) : where + ": " + std::string(problem);
    }
    return false;
}

std::string JsonReadContext::Path() const {
    std::string out;
    for (const Segment& segment : path) {
        switch (segment.kind) {
            case Segment::Member:
                // Only a member after something else gets a dot: member items, index 2, member id
                // gives items[2].id.
                if (!out.empty()) out += '.';
                out += segment.text;
                break;
            case Segment::Index:
                out += '[' + std::to_string(segment.index) + ']';
                break;
            case Segment::Key:
                out += '[';
                JsonWriter::AppendString(out, segment.text);
                out += ']';
                break;
        }
    }
    return out;
}
