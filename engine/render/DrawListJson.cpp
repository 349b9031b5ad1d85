/*
 * Writes a draw list as JSON text: Write turns each command into one object in list order, with
 * its type name from TypeName, its colour from Hex and its path from DrawListBuilder.
 */
#include "engine/render/DrawListJson.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/DrawListBuilder.h"

namespace {
const char* TypeName(DrawCommand::Type type) {
    switch (type) {
        case DrawCommand::Type::Fill:
            return "fill";
        case DrawCommand::Type::Sprite:
            return "sprite";
        case DrawCommand::Type::Text:
            return "text";
        case DrawCommand::Type::Line:
            return "line";
    }
    return "fill";
}
}  // namespace

std::string DrawListJson::Hex(Color color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping first keeps value within 0 to 255, so both digit lookups stay inside Digits. A
        // channel of 0.5 gives 127.5, rounds to 128 and is written as "80".
        const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        hex += Digits[value / 16];
        hex += Digits[value % 16];
    }
    return hex;
}

std::string DrawListJson::Write(const DrawList& list) {
    // Starts as an empty array, so a list without commands writes [] and not null. ordered_json
    // keeps the keys in the order they are set.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const DrawCommand& command : list.commands) {
        nlohmann::ordered_json item;
        item["type"] = TypeName(command.type);
        if (command.source) item["path"] = DrawListBuilder::PathOf(*command.source);
        item["rect"] = {command.rect.left, command.rect.top, command.rect.width, command.rect.height};
        if (command.type == DrawCommand::Type::Sprite) {
            item["color"] = Hex(command.placeholderColor);
            if (!command.kind.empty()) item["kind"] = command.kind;
        } else if (command.type == DrawCommand::Type::Text) {
            // Reads the first run, so a text command must carry at least one.
            item["color"] = Hex(command.runs.front().color);
            std::string text;
            for (const RichText::Run& run : command.runs) text += run.text;
            item["text"] = text;
        } else {
            item["color"] = Hex(command.color);
        }
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["width"] = list.width;
    root["height"] = list.height;
    root["clear"] = Hex(list.clearColor);
    root["items"] = std::move(items);
    return root.dump(1);
}
