/*
 * Turns the command line into a RunOptions in one pass, then checks the combinations that need all
 * options known. The small parsers above Parse each take one value's text and return nothing, or
 * false, when its form is wrong; Parse turns that into a message naming the option. The first
 * failure ends the parse, so a caller gets either a complete set of options or none.
 */
#include "app/RunOptions.h"

#include <cmath>
#include <fstream>

#include "engine/text/Invariant.h"

namespace {
// "WxH", both 1 or more.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The first 'x' splits the text: "1280x720" gives 1280 and 720.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const std::optional<int> w = Invariant::ParseInt(text.substr(0, x));
    const std::optional<int> h = Invariant::ParseInt(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1) return false;
    // Written only after both numbers have passed, so a bad size leaves the caller's values as
    // they were.
    width = *w;
    height = *h;
    return true;
}

// "X,Y@T": a window point and a game time of 0 or more.
std::optional<RunOptions::Click> ParseClick(const std::string& text) {
    const std::size_t comma = text.find(',');
    const std::size_t at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) return std::nullopt;
    const std::optional<int> x = Invariant::ParseInt(text.substr(0, comma));
    const std::optional<int> y = Invariant::ParseInt(text.substr(comma + 1, at - comma - 1));
    const std::optional<double> seconds = Invariant::ParseDouble(text.substr(at + 1));
    if (!x || !y || !seconds || *x < 0 || *y < 0 || *seconds < 0) return std::nullopt;
    return RunOptions::Click{*x, *y, *seconds};
}
// "PATH@T": an object path and a game time of 0 or more; the last '@' ends the path.
std::optional<RunOptions::Tap> ParseTap(const std::string& text) {
    // Searching from the end lets the object path contain '@' itself: "Menu/a@b@2" is the path
    // "Menu/a@b" at 2 seconds.
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::optional<double> seconds = Invariant::ParseDouble(text.substr(at + 1));
    // Infinity would pass the test for negatives, and NaN fails every comparison, so both need the
    // finite check.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
    return RunOptions::Tap{text.substr(0, at), *seconds};
}

// "NAME@T" or "NAME@T+HELD": a key of KeyCodeFromName, a game time and a hold, each a finite 0 or more.
std::optional<RunOptions::Key> ParseKey(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos) return std::nullopt;
    const std::optional<KeyCode> key = KeyCodeFromName(std::string_view(text).substr(0, at));
    const std::size_t plus = text.find('+', at);
    // Without a '+', plus is npos and the length becomes a huge number, which substr cuts to the
    // end of the text: "Escape@5" yields "5". With "Left@2+0.5" the '@' is at 4 and the '+' at 6,
    // so the length is 1 and the time is "2".
    const std::optional<double> seconds = Invariant::ParseDouble(text.substr(at + 1, plus - at - 1));
    // No '+' means a hold of 0, while a '+' with nothing valid after it is an error, not a hold of
    // 0.
    const std::optional<double> held =
        plus == std::string::npos ? std::optional<double>(0.0) : Invariant::ParseDouble(text.substr(plus + 1));
    if (!key || !seconds || !held) return std::nullopt;
    for (double value : {*seconds, *held}) {
        if (!std::isfinite(value) || value < 0) return std::nullopt;
    }
    return RunOptions::Key{*key, *seconds, *held};
}

// "PATH:DX,DY@T": an object path, a finite offset and a game time of 0 or more; the last ':' ends the path.
std::optional<RunOptions::Drag> ParseDrag(const std::string& text) {
    // ParseTap cuts off and checks the time first, leaving the offset at the end of its path.
    // "Map/Hero:10,-20@3" comes back as "Map/Hero:10,-20" and 3 seconds.
    const std::optional<RunOptions::Tap> at = ParseTap(text);
    if (!at) return std::nullopt;
    const std::size_t colon = at->path.rfind(':');
    // The search starts at the colon, so commas within the object path do no harm. With no colon
    // it starts at 0 just to have a valid position, and the next line rejects the text anyway.
    const std::size_t comma = at->path.find(',', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || colon == 0 || comma == std::string::npos) return std::nullopt;
    const std::optional<double> dx = Invariant::ParseDouble(at->path.substr(colon + 1, comma - colon - 1));
    const std::optional<double> dy = Invariant::ParseDouble(at->path.substr(comma + 1));
    if (!dx || !dy || !std::isfinite(*dx) || !std::isfinite(*dy)) return std::nullopt;
    // Both cuts now come together: the example gives the path "Map/Hero", 10 right, -20 up, which
    // is down, and 3 seconds.
    return RunOptions::Drag{at->path.substr(0, colon), static_cast<float>(*dx), static_cast<float>(*dy), at->seconds};
}

// One PATH@T a line; blank lines are skipped. The reason in *why for a file that cannot be read or a bad line.
bool ReadTaps(const std::string& file, std::vector<RunOptions::Tap>& taps, std::string* why) {
    std::ifstream in(file);
    if (!in) {
        *why = "--taps cannot read " + file;
        return false;
    }
    std::string line;
    // The number counts blank lines too, so the message names the line as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        // A file with Windows line ends leaves a '\r' on each line when read where only '\n' ends
        // one; it would otherwise become part of the seconds.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::optional<RunOptions::Tap> tap = ParseTap(line);
        if (!tap) {
            *why = "--taps " + file + " line " + std::to_string(number) + " needs PATH@SECONDS: " + line;
            return false;
        }
        // Taps read before a bad line stay in the list, which does not matter to Parse because it
        // then discards all its options.
        taps.push_back(*tap);
    }
    return true;
}
}  // namespace

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    RunOptions options;
    // Stores the reason if the caller wants one and returns the empty result, so a branch can
    // report and leave in one statement.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. It must be called once per option. At the end of the list it returns null, and
        // whatever follows is taken as the value, even text that starts with "--".
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            // The same field as --headless, so the later of the two wins. --autoplay and
            // --no-autoplay have separate fields instead, which lets the check after the loop
            // notice that both were given.
            options.headless = false;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--no-autoplay") {
            options.noAutoplay = true;
        } else if (arg == "--screenshot") {
            const std::string* file = value();
            if (!file || file->empty()) return fail("--screenshot needs a file");
            options.screenshot = *file;
        } else if (arg == "--layout-out") {
            const std::string* file = value();
            if (!file || file->empty()) return fail("--layout-out needs a file");
            options.layoutOut = *file;
        } else if (arg == "--click") {
            const std::string* text = value();
            const std::optional<Click> click = text ? ParseClick(*text) : std::nullopt;
            if (!click) return fail("--click needs X,Y@SECONDS (window pixels from the top left, game seconds)");
            // This option may be repeated, as may --tap, --key, --drag and --setting; each use
            // adds an entry in the order given.
            options.clicks.push_back(*click);
        } else if (arg == "--tap") {
            const std::string* text = value();
            const std::optional<Tap> tap = text ? ParseTap(*text) : std::nullopt;
            if (!tap) return fail("--tap needs PATH@SECONDS (an object path as --layout-out writes it, game seconds)");
            options.taps.push_back(*tap);
        } else if (arg == "--key") {
            const std::string* text = value();
            const std::optional<Key> key = text ? ParseKey(*text) : std::nullopt;
            if (!key) return fail("--key needs NAME@SECONDS or NAME@SECONDS+HELD (Escape, Left, Right, Up or Down)");
            options.keys.push_back(*key);
        } else if (arg == "--drag") {
            const std::string* text = value();
            const std::optional<Drag> drag = text ? ParseDrag(*text) : std::nullopt;
            if (!drag) return fail("--drag needs PATH:DX,DY@SECONDS (an object path, pixels right and up, seconds)");
            options.drags.push_back(*drag);
        } else if (arg == "--taps") {
            const std::string* file = value();
            if (!file || file->empty()) return fail("--taps needs a file");
            std::string why;
            // The file's taps join the same list as those of --tap, in the order of the arguments.
            // The reason from ReadTaps already names the option and is passed on unchanged.
            if (!ReadTaps(*file, options.taps, &why)) return fail(why);
        } else if (arg == "--size") {
            const std::string* text = value();
            if (!text || !ParseSize(*text, options.width, options.height)) {
                return fail("--size needs WIDTHxHEIGHT in pixels, each 1 or more");
            }
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--data-dir") {
            const std::string* dir = value();
            if (!dir || dir->empty()) return fail("--data-dir needs a folder");
            options.dataDir = *dir;
        } else if (arg == "--seconds") {
            const std::string* text = value();
            std::optional<double> seconds = text ? Invariant::ParseDouble(*text) : std::nullopt;
            // A missing value and one that is not a number end up here alike, since both leave
            // seconds empty.
            if (!seconds || *seconds < 0) return fail("--seconds needs a number of seconds, 0 or more");
            options.seconds = *seconds;
        } else if (arg == "--seed") {
            const std::string* text = value();
            const std::optional<int> seed = text ? Invariant::ParseInt(*text) : std::nullopt;
            if (!seed || *seed < 0) return fail("--seed needs a whole number, 0 or more");
            options.seed = *seed;
        } else if (arg == "--backend") {
            const std::string* url = value();
            if (!url || url->empty()) return fail("--backend needs the local backend's address");
            options.backendUrl = *url;
        } else if (arg == "--socket") {
            const std::string* url = value();
            if (!url || url->empty()) return fail("--socket needs the chat socket's address");
            options.socketUrl = *url;
        } else if (arg == "--setting") {
            const std::string* text = value();
            // The first '=' splits, so "a.b=c=d" sets the key "a.b" to "c=d". A missing value
            // counts as no '=' found, which means text is not null once the check below has
            // passed. The key may not be empty, but the value may.
            const std::size_t equals = text ? text->find('=') : std::string::npos;
            if (equals == std::string::npos || equals == 0) return fail("--setting needs KEY=VALUE");
            options.settings.emplace_back(text->substr(0, equals), text->substr(equals + 1));
        } else {
            return fail("unknown option " + arg);
        }
    }
    // These checks come after the loop so that the order of the arguments does not matter: --click
    // may stand before the --window it needs.
    if (!options.screenshot.empty() && !options.seconds) return fail("--screenshot needs --seconds");
    if (!options.clicks.empty() && options.headless) return fail("--click needs --window");
    if (options.noAutoplay && options.autoplay) return fail("--no-autoplay and --autoplay exclude each other");
    // Tests the final value of headless, which may be its default when neither --headless nor
    // --window was given.
    if (options.noAutoplay && !options.headless) return fail("--no-autoplay is for headless runs");
    return options;
}

const char* RunOptions::Usage() {
    // One text joined from adjacent literals; an option added to Parse needs its entry here by
    // hand.
    return "usage: puppyidle [--headless | --window] [--autoplay | --no-autoplay] [--data-dir DIR] [--seconds S]\n"
           "                 [--fast] [--seed N] [--backend URL] [--socket URL] [--size WxH] [--screenshot FILE.png] "
           "[--layout-out "
           "FILE.json]\n"
           "                 [--click X,Y@SECONDS]... [--tap PATH@SECONDS]... [--taps FILE]\n"
           "                 [--key NAME@SECONDS[+HELD]]... [--drag PATH:DX,DY@SECONDS]... [--setting KEY=VALUE]...";
}
