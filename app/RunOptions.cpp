#include "app/RunOptions.h"

#include "engine/text/Invariant.h"

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    RunOptions options;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--data-dir") {
            const std::string* dir = value();
            if (!dir || dir->empty()) return fail("--data-dir needs a folder");
            options.dataDir = *dir;
        } else if (arg == "--seconds") {
            const std::string* text = value();
            std::optional<double> seconds = text ? Invariant::ParseDouble(*text) : std::nullopt;
            if (!seconds || *seconds < 0) return fail("--seconds needs a number of seconds, 0 or more");
            options.seconds = *seconds;
        } else if (arg == "--backend") {
            const std::string* url = value();
            if (!url || url->empty()) return fail("--backend needs the local backend's address");
            options.backendUrl = *url;
        } else {
            return fail("unknown option " + arg);
        }
    }
    return options;
}

const char* RunOptions::Usage() {
    return "usage: puppyidle [--headless] [--data-dir DIR] [--seconds S] [--fast] [--backend URL]";
}
