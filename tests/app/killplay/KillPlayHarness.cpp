// Kills the headless game at random moments of its play, again and again on one data folder and one backend, and
// checks what each kill left: the saves read and are not older than the last write the game reported landed, no
// temporary file outlives the next start, and nothing the backend handed out once (mail, coupons, purchases,
// friend points) is missing from the save. Too long for the test run by default; the test run calls it with a few
// kills. Exit code 0 when no fault was found.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalSave.h"
#include "data/PrivateData.h"
#include "data/PublicData.h"
#include "data/PurchaseJournal.h"
#include "devserver/Database.h"
#include "devserver/Sessions.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "tests/support/DevServerProcess.h"

namespace {
using Json = nlohmann::ordered_json;
using WallClock = std::chrono::steady_clock;

// Set to 1 by main in the harness's own environment, which every game started with execv inherits.
constexpr const char* ReportSavesVariable = "PUPPY_REPORT_SAVES";
// The same value goes to the backend's command line, the game's store.receiptKey setting and the
// environment, so it is changed here alone to keep them alike.
constexpr const char* ReceiptKey = "killplay-receipt-key";
constexpr const char* ValidId = "com.puppyidle.game";
// LastLanded expects two numbers joined by " and " straight after this text: "save landed:
// versions 12 and 9" reads as public version 12 and private version 9.
constexpr std::string_view LandedPrefix = "save landed: versions ";
// A mail from the harness every this many kills, so the series fetches and receives mail.
constexpr int KillsPerMail = 5;
// SendMail appends a running number, so each harness mail has a title of its own. CheckGrants
// counts mails by title and knows the harness's by this start.
const std::string MailTitle = "harness mail ";
// A store transaction left unfinished for the game to grant every this many kills, so the series buys.
constexpr int KillsPerPurchase = 7;
constexpr const char* Product = "package.2";

struct Options {
    int kills = 200;
    uint32_t seed = 0;
    bool seeded = false;
    double longestRun = 4.0;  // wall seconds before a kill, at most
};

// Arguments come as pairs of name and value. A number that does not convert throws inside the try
// and ends as nullopt, like an unknown name, and main then prints the usage.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        try {
            if (name == "--kills") {
                options.kills = std::stoi(value);
            } else if (name == "--seed") {
                options.seed = static_cast<uint32_t>(std::stoul(value));
                options.seeded = true;
            } else if (name == "--longest") {
                options.longestRun = std::stod(value);
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // argc counts the program's name, so whole pairs make it odd: "--kills 5" gives 3, while a
    // name without its value gives an even count. The negated comparison also refuses NaN, which
    // std::stod accepts and which "longestRun <= 0" would let through.
    if (argc % 2 == 0 || options.kills < 1 || !(options.longestRun > 0)) return std::nullopt;
    return options;
}

// The versions a save holds.
struct Versions {
    // Zero stands for no save at all, so a missing file compares as older than any landed version
    // above zero.
    int32_t publicVersion = 0;
    int32_t privateVersion = 0;
};

// One run of the game, its output read as it comes.
class GameProcess {
public:
    // Output and error stream share one pipe, so lines holds both. If the pipe or the fork fails,
    // pid stays -1 and Started() is false.
    GameProcess(const std::vector<std::string>& args) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid = ::fork();
        // The child asks the kernel to kill it when its parent goes, so no game outlives the
        // harness. If execv fails, exit code 127 ends the output at once, which Run sees as a game
        // that ended by itself.
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            // execv wants a null-terminated array of mutable pointers. They point into args, which
            // the child holds as its own copy after the fork.
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        // The parent has just closed its write end; while it stayed open, read would never report
        // the end of the output. Non-blocking reads let ReadUntil keep to its deadline.
        out = ends[0];
        ::fcntl(out, F_SETFL, O_NONBLOCK);
    }
    ~GameProcess() {
        // After Wait or a failed start pid is -1, and kill with -1 would signal every process the
        // harness may reach, so the test must stay.
        if (pid > 0) Kill();
        if (out >= 0) ::close(out);
    }

    bool Started() const { return pid > 0; }
    pid_t Pid() const { return pid; }

    // Reads what came until the deadline, or the end of the output; false at the end.
    bool ReadUntil(WallClock::time_point deadline) {
        // The time left is worked out anew on each turn, so neither a burst of output nor an
        // interrupted poll moves the deadline. Less than a whole millisecond left counts as
        // reached.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now());
            if (left.count() <= 0) return true;
            pollfd wait{out, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
            if (!Drain()) return false;
        }
    }

    void Kill() {
        ::kill(pid, SIGKILL);
        // Waiting here also reads the rest of the pipe, so a landed write reported just before the
        // kill is in lines when Check compares it with the files.
        Wait();
    }

    // Waits for the end and returns the exit code (-1 for a signal).
    int Wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The process is reaped and its number may be given to another one, so it is forgotten
        // here and the destructor does not signal it.
        pid = -1;
        // What it wrote before it ended is still in the pipe.
        ::fcntl(out, F_SETFL, 0);
        // Reads now block, and with the game's write end closed they return the remaining bytes
        // and then the end, so the loop needs no body.
        while (Drain()) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The complete lines read so far.
    std::vector<std::string> lines;

private:
    // False at the end of the output.
    bool Drain() {
        char bytes[4096];
        const ssize_t got = ::read(out, bytes, sizeof bytes);
        // An empty non-blocking pipe gives EAGAIN, which means the game is still there. A read of
        // zero bytes or another error counts as the end.
        if (got <= 0) return got < 0 && errno == EAGAIN;
        // A read can stop in the middle of a line: "ab\ncd" adds "ab" to lines and holds "cd"
        // until its newline comes. A line cut off by the kill stays out of lines, so "versions 12
        // and 1", cut from 13, is not taken for a landed version.
        partial.append(bytes, static_cast<std::size_t>(got));
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
            lines.push_back(partial.substr(0, end));
        return true;
    }

    pid_t pid = -1;
    int out = -1;
    std::string partial;
};

// The versions of the last landed write a run reported.
std::optional<Versions> LastLanded(const std::vector<std::string>& lines) {
    // Later reports replace earlier ones, and a line without both numbers changes nothing. The
    // result is empty when the run was killed before its first report.
    std::optional<Versions> landed;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(LandedPrefix);
        if (at == std::string::npos) continue;
        Versions versions;
        if (std::sscanf(line.c_str() + at + LandedPrefix.size(), "%d and %d", &versions.publicVersion,
                        &versions.privateVersion) == 2)
            landed = versions;
    }
    return landed;
}

// Start must succeed before Run, because it opens the database and logs in the mail sender that
// the checks and mails rely on. One backend and one folder serve the whole series, so what Check
// remembers from one kill is held against all later ones.
class Harness {
public:
    Harness(const Options& options, const std::string& folder)
        : options(options), folder(folder), random(options.seed), devserver({"--receipt-key", ReceiptKey}) {}

    bool Start() {
        if (!devserver.Running()) {
            std::printf("the backend did not start: %s\n", devserver.StartError().c_str());
            return false;
        }
        std::string error;
        // The harness opens the backend's own database file, so it can compare the saves with what
        // the backend recorded as handed out rather than with what the game says.
        db = Database::Open(devserver.DbPath(), error);
        if (!db) {
            std::printf("the backend's database does not open: %s\n", error.c_str());
            return false;
        }
        return MakeMailSender();
    }

    // The series of kills, then one run to its own end. The number of faults.
    int Run() {
        const auto began = WallClock::now();
        const std::optional<int64_t> clockAtStart = BackendTicks();
        // The time starts at zero, so a kill may come before the game prints a line or makes its
        // account. Check allows for both.
        std::uniform_real_distribution<double> runSeconds(0.0, options.longestRun);
        for (int kill = 0; kill < options.kills; ++kill) {
            // With kills counted from 0, mail goes out before runs 4, 9, 14 and so on. If no
            // account exists by then, SendMail does nothing and that turn passes.
            if (kill % KillsPerMail == KillsPerMail - 1) SendMail();
            // A transaction joins before runs 0, 7, 14 and so on, as K-1, K-2, K-3: 200 kills make
            // 29. None is taken off the list, so GameArgs offers them all at each start.
            if (kill % KillsPerPurchase == 0) transactions.push_back("K-" + std::to_string(transactions.size() + 1));
            // Thirty days of game time, 2,592,000 seconds, is meant to outlast the few wall
            // seconds before the kill. A game that ends earlier is reported as a fault.
            GameProcess game(GameArgs(86400 * 30));
            if (!game.Started()) {
                Fault(kill, "the game did not start");
                break;
            }
            // The seed fixes this series of run lengths, but the game gets no seed of its own, so
            // the same seed does not promise the same state at each kill.
            const double seconds = runSeconds(random);
            const bool running = game.ReadUntil(WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                                                       std::chrono::duration<double>(seconds)));
            // Taken before Kill, which resets it to -1. Check needs the number to recognise the
            // temporary files of this very run.
            const pid_t pid = game.Pid();
            game.Kill();
            if (!running) Fault(kill, "the game ended by itself before its kill:\n" + Tail(game.lines));
            killsInPlay += std::any_of(game.lines.begin(), game.lines.end(),
                                       [](const std::string& line) { return line.ends_with("] scene GameScene"); });
            Check(kill, game.lines, pid);
            ++checked;
        }
        // The last run ends by itself, its exit's save landed.
        GameProcess last(GameArgs(120));
        last.ReadUntil(WallClock::now() + std::chrono::minutes(5));
        const int exitCode = last.Wait();
        if (exitCode != 0)
            Fault(options.kills, "the last run ended with " + std::to_string(exitCode) + "\n" + Tail(last.lines));
        // Passing -1 says no process was killed, so no temporary file can be excused as this run's
        // own. The loop below repeats the test without asking how many lines the run printed.
        Check(options.kills, last.lines, -1);
        ++checked;
        for (const std::string& name : FilesEndingWith(".tmp"))
            Fault(options.kills, "a temporary file is left: " + name);

        const double wall = std::chrono::duration<double>(WallClock::now() - began).count();
        const std::optional<int64_t> clockAtEnd = BackendTicks();
        // The hours come from the backend's clock in ticks. If either reading failed the summary
        // shows 0.0, which is not a fault.
        const double gameHours = clockAtStart && clockAtEnd && *clockAtStart > 0
                                     ? static_cast<double>(*clockAtEnd - *clockAtStart) / TimeSpan::TicksPerHour
                                     : 0.0;
        std::printf(
            "kills %d (%d in the game scene, %d inside a write), restarts checked %d, faults %d, wall %.0f s, game "
            "time %.1f h; saves landed %d, "
            "mails %zu fetched, %d received, purchases %zu recorded, %d finished, coupons %zu, friend points %zu\n",
            options.kills, killsInPlay, killsInAWrite, checked, faults, wall, gameHours, landedReports,
            fetchedMails.size(), receivedMails, purchases, finishedPurchases, couponUses, friendPoints);
        return faults;
    }

private:
    std::vector<std::string> GameArgs(int seconds) const {
        std::vector<std::string> args = {
            GAME_BINARY,         "--headless", "--fast",
            "--autoplay",        "--seconds",  std::to_string(seconds),
            "--data-dir",        folder,       "--backend",
            devserver.BaseUrl(), "--setting",  std::string("store.receiptKey=") + ReceiptKey};
        // The store delivers what it holds unfinished at each start; a finished transaction it delivers no more.
        Json unfinished = Json::array();
        for (const std::string& transaction : transactions)
            unfinished.push_back({{"productId", Product}, {"transactionId", transaction}});
        args.push_back("--setting");
        // execv hands the arguments over without a shell, so the JSON needs no quoting. One
        // transaction gives [{"productId":"package.2","transactionId":"K-1"}].
        args.push_back("platform.store.unfinished=" + unfinished.dump());
        return args;
    }

    void Fault(int kill, const std::string& what) {
        // A fault is counted and the series goes on. The seed is printed with it for a repeat, and
        // the flush gets the message out even if the harness is stopped later.
        ++faults;
        std::printf("fault after kill %d (seed %u): %s\n", kill, options.seed, what.c_str());
        std::fflush(stdout);
    }

    static std::string Tail(const std::vector<std::string>& lines) {
        std::string tail;
        // The test before the subtraction keeps the unsigned index from wrapping on short output:
        // 25 lines start at 5, 3 lines start at 0.
        for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
        return tail;
    }

    std::vector<std::string> FilesEndingWith(std::string_view end) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // An empty end matches every name, which is how Check lists the whole folder.
            if (name.ends_with(end)) names.push_back(name);
        }
        return names;
    }

    std::optional<int64_t> BackendTicks() const {
        const auto reply = devserver.Get("/test/clock");
        if (!reply || reply->status != 200) return std::nullopt;
        const Json clock = Json::parse(reply->body, nullptr, false);
        if (!clock.is_object() || !clock.contains("ticks")) return std::nullopt;
        const Json& ticks = clock["ticks"];
        if (ticks.is_number_integer()) return ticks.get<int64_t>();
        if (ticks.is_string()) return std::stoll(ticks.get<std::string>());
        return std::nullopt;
    }

    // A white-listed account of the backend's own that sends the player mail.
    bool MakeMailSender() {
        const auto login = devserver.Post("/api/user/login", {{"validId", ValidId},
                                                              {"userId", "killplay-mail"},
                                                              {"userPw", "killplay-mail-password"},
                                                              {"userLoginType", "guest"}});
        // A failed call or a body that does not parse gives a value that is not an object, so the
        // one test below covers both along with missing fields.
        const Json reply = login ? Json::parse(login->body, nullptr, false) : Json();
        if (!reply.is_object() || !reply.contains("uuid") || !reply.contains("sessionToken")) {
            std::printf("the mail sender could not log in\n");
            return false;
        }
        sender = reply["uuid"].get<std::string>();
        senderSession = {{Sessions::Header, reply["sessionToken"].get<std::string>()}};
        return db->Exec("INSERT OR IGNORE INTO whitelist (uuid) VALUES (?)", {sender});
    }

    // The game's account, once its first run made it.
    const std::string& Player() {
        if (player.empty()) {
            // The player is the oldest account other than the mail sender. It is looked up until
            // found and then kept, so later accounts do not change whose save is checked.
            const auto rows = db->Query("SELECT uuid FROM users WHERE uuid <> ? ORDER BY created_ticks", {sender});
            if (rows && !rows->empty()) player = Database::Text(rows->front()[0]);
        }
        return player;
    }

    void SendMail() {
        if (Player().empty()) return;
        const std::string title = MailTitle + std::to_string(++mailsSent);
        const Json mail = {{"title", title},
                           {"content", "from the kill harness"},
                           {"nickname", "Pup Team"},
                           {"uuid", sender},
                           {"items", Json::array({{{"itemType", 0}, {"itemCount", 100}, {"itemIndex", 0}}})},
                           {"r_list", Json::array({player})},
                           {"receivableDate", nullptr},
                           {"expirationDate", nullptr},
                           {"sentDate", nullptr}};
        const auto sent =
            devserver.Post("/api/mail/sendMail", {{"validId", ValidId}, {"data", mail.dump()}}, senderSession);
        // A mail that was not sent is no fault of the game: it has no delivery row, so CheckGrants
        // does not look for it.
        if (!sent || sent->status != 200) std::printf("a mail could not be sent: %s\n", sent ? sent->body.c_str() : "");
    }

    // The player's entry of one local file, or a fault.
    template <class Record>
    std::optional<Record> ReadLocal(int kill, std::string_view fileName) {
        LocalSave::Dic dic;
        const LocalSave::Outcome outcome = LocalSave::Read(fileName, dic);
        if (outcome == LocalSave::Outcome::Unreadable) {
            Fault(kill, std::string(fileName) + " does not read");
            return std::nullopt;
        }
        // player must be filled by Player() before this. A save without the player's entry is no
        // fault here; Check counts it as version 0, which fails once a landed write has been
        // reported.
        const auto entry = dic.find(player);
        if (entry == dic.end()) return std::nullopt;
        Record record;
        std::string error;
        if (!FromJson(entry->second, record, &error)) {
            Fault(kill, std::string(fileName) + ": the player's record does not read: " + error);
            return std::nullopt;
        }
        return record;
    }

    // The backend's copy of the player's public record.
    std::optional<PublicData> ServerPublic() {
        const auto rows =
            db->Query("SELECT data FROM saves WHERE uuid = ? AND collection = 'data_user_public'", {player});
        if (!rows || rows->empty()) return std::nullopt;
        PublicData record;
        if (!FromJson(Database::Text(rows->front()[0]), record)) return std::nullopt;
        return record;
    }

    // killedPid: the run just killed, whose temporary files may stay until the next start; -1 for a run that ended.
    void Check(int kill, const std::vector<std::string>& lines, pid_t killedPid) {
        const std::optional<Versions> landed = LastLanded(lines);
        for (const std::string& line : lines)
            if (line.find(LandedPrefix) != std::string::npos) ++landedReports;
        if (landed) {
            // Each version keeps its highest value over all runs. If run 1 landed 12 and 9 and run
            // 2 was killed before any report, the save must still hold at least 12 and 9.
            lastLanded.publicVersion = std::max(lastLanded.publicVersion, landed->publicVersion);
            lastLanded.privateVersion = std::max(lastLanded.privateVersion, landed->privateVersion);
        }
        // A start removes what killed writes left, right after it says so.
        const bool startedPastCleanup = lines.size() >= 2;
        bool killedInAWrite = false;
        for (const std::string& name : FilesEndingWith(".tmp")) {
            // The dots around the number matter: without them process 471 would also match a file
            // of process 4711.
            if (killedPid > 0 && name.find("." + std::to_string(killedPid) + ".") != std::string::npos) {
                killedInAWrite = true;
            } else if (startedPastCleanup) {
                Fault(kill, "a temporary file of an earlier run is left: " + name);
            }
        }
        killsInAWrite += killedInAWrite;
        for (const std::string& name : FilesEndingWith("")) {
            // A file set aside stays in the folder, so its name is remembered and it counts as one
            // fault rather than one for each later kill.
            if (name.find(".bad-") == std::string::npos || setAside.contains(name)) continue;
            setAside.insert(name);
            Fault(kill, "a save was set aside as unreadable: " + name);
        }
        if (Player().empty()) return;

        // LocalSave::Read and PurchaseJournal::Find take no folder, so the path is set before them
        // and reset after CheckGrants, not earlier.
        DataPath::Set(folder);
        const std::optional<PublicData> local = ReadLocal<PublicData>(kill, LocalSave::publicFile);
        const std::optional<PrivateData> localPrivate = ReadLocal<PrivateData>(kill, LocalSave::privateFile);
        const Versions held{local ? local->version : 0, localPrivate ? localPrivate->version : 0};
        if (held.publicVersion < lastLanded.publicVersion || held.privateVersion < lastLanded.privateVersion)
            Fault(kill, "the save holds versions " + std::to_string(held.publicVersion) + " and " +
                            std::to_string(held.privateVersion) + ", older than the landed " +
                            std::to_string(lastLanded.publicVersion) + " and " +
                            std::to_string(lastLanded.privateVersion));
        // What the next start plays on: the newer of the local and the backend's copy.
        std::optional<PublicData> chosen = local;
        // At equal versions the backend's copy wins: local 12 against backend 12 takes the
        // backend's, and against 11 keeps the local one.
        if (std::optional<PublicData> server = ServerPublic();
            server && (!chosen || server->version >= chosen->version))
            chosen = std::move(server);
        // The local version goes along separately, because purchases are judged by the local save
        // even when the backend's copy was chosen.
        if (chosen) CheckGrants(kill, *chosen, local ? local->version : 0);
        DataPath::ResetForTests();
    }

    // What the backend handed out once against what the save holds.
    void CheckGrants(int kill, const PublicData& save, int32_t localVersion) {
        const NewUserInfo& user = save.newUserInfo;
        std::map<std::string, int> kept;
        receivedMails = 0;
        for (const MailData& mail : user.mailDataList) {
            ++kept[mail.title.value_or("")];
            if (mail.isRecieved && mail.title.value_or("").starts_with(MailTitle)) ++receivedMails;
        }
        const auto delivered = db->Query(
            "SELECT m.title FROM mail_deliveries d JOIN mails m ON m.id = d.mail_id WHERE d.uuid = ? AND d.delivered = "
            "1",
            {player});
        if (delivered) {
            for (const auto& row : *delivered) {
                const std::string title = Database::Text(row[0]);
                fetchedMails.insert(title);
                // A title missing from the save reads as 0 here, so a lost mail and one kept twice
                // both fail the test for exactly one.
                const int count = kept[title];
                if (count != 1)
                    Fault(kill, "the fetched mail \"" + title + "\" is kept " + std::to_string(count) + " times");
            }
        }
        // A mail a checked save held as received stays so: else it could be received twice.
        for (const std::string& title : receivedBefore)
            if (!IsReceived(user, title)) Fault(kill, "the received mail \"" + title + "\" is unreceived again");
        // This comes after the comparison above, so mails newly received in this save are held
        // against the following ones. The title can be dereferenced because an absent one, read as
        // "", does not start with MailTitle.
        for (const MailData& mail : user.mailDataList)
            if (mail.isRecieved && mail.title.value_or("").starts_with(MailTitle)) receivedBefore.insert(*mail.title);

        const auto coupons = db->Query("SELECT code FROM coupon_uses WHERE uuid = ?", {player});
        if (coupons) couponUses = coupons->size();

        const auto bought = db->Query("SELECT transaction_id FROM purchases WHERE uuid = ?", {player});
        if (bought) purchases = bought->size();
        CheckPurchases(kill, localVersion);

        // The gifts of the save's day (its last daily reset) that the backend handed over are in its received list.
        const auto gifts =
            db->Query("SELECT from_uuid, day FROM friend_points WHERE to_uuid = ? AND received = 1", {player});
        if (gifts) {
            friendPoints = gifts->size();
            // Whole division drops the time of day: two and a half days of ticks give day 2. Gifts
            // of other days are passed over.
            const int64_t saveDay = user.init_Time / TimeSpan::TicksPerDay;
            for (const auto& row : *gifts) {
                const std::string from = Database::Text(row[0]);
                if (Database::Integer(row[1]) == saveDay && !user.friendPointReceieveList.contains(from))
                    Fault(kill, "the collected friend point from " + from + " is not in the save");
            }
        }
    }

    // The transactions the store stand-in of the data folder has finished.
    std::set<std::string> Finished() const {
        const std::optional<std::string> text = AtomicFile::ReadAll(folder + "/store");
        // A missing or unreadable store file gives an empty set, so no transaction counts as
        // finished.
        const Json file = text ? Json::parse(*text, nullptr, false) : Json();
        std::set<std::string> finished;
        if (file.is_object() && file.contains("finished") && file["finished"].is_array())
            for (const Json& id : file["finished"])
                if (id.is_string()) finished.insert(id.get<std::string>());
        return finished;
    }

    // A finished transaction's grant is in the local save (the journal names the version that holds it), and a
    // grant the save held is never journaled again, which a second grant would do.
    void CheckPurchases(int kill, int32_t localVersion) {
        const std::set<std::string> finished = Finished();
        finishedPurchases = 0;
        for (const std::string& transaction : transactions) {
            const std::optional<PurchaseJournal::Entry> entry = PurchaseJournal::Find(transaction);
            // With a journal entry at version 14 and a local save at 13, the grant is noted but
            // not yet saved. That is allowed while the transaction is unfinished, as the store
            // delivers it again; from version 14 on it is held.
            const bool held = entry && entry->userId == player && localVersion >= entry->version;
            if (finished.contains(transaction)) {
                ++finishedPurchases;
                if (!held)
                    Fault(kill, "the purchase " + transaction + " is finished, but its grant is not in the save");
            }
            const auto before = heldPurchases.find(transaction);
            // A grant first held at version 14 must keep that entry. An entry that now says 17, or
            // is gone, is a fault.
            if (before != heldPurchases.end() && (!entry || entry->version != before->second))
                Fault(kill, "the purchase " + transaction + ", held by the save at version " +
                                std::to_string(before->second) + ", was granted again");
            if (held && before == heldPurchases.end()) heldPurchases.emplace(transaction, entry->version);
        }
    }

    static bool IsReceived(const NewUserInfo& user, const std::string& title) {
        // A mail that is no longer in the list gives false, just like one that is there but not
        // received.
        return std::any_of(user.mailDataList.begin(), user.mailDataList.end(),
                           [&](const MailData& mail) { return mail.title.value_or("") == title && mail.isRecieved; });
    }

    Options options;
    std::string folder;
    std::mt19937 random;
    DevServerProcess devserver;
    // Declared after devserver and so destroyed before it: the connection closes while the backend
    // still exists.
    std::unique_ptr<Database> db;
    std::string sender;
    DevServerProcess::Headers senderSession;
    std::string player;
    int mailsSent = 0;
    Versions lastLanded;
    std::set<std::string> setAside;
    std::set<std::string> fetchedMails;
    std::set<std::string> receivedBefore;
    int receivedMails = 0;
    std::size_t couponUses = 0;
    std::size_t purchases = 0;
    std::vector<std::string> transactions;
    std::map<std::string, int64_t> heldPurchases;
    int finishedPurchases = 0;
    std::size_t friendPoints = 0;
    int landedReports = 0;
    int killsInAWrite = 0;
    int killsInPlay = 0;
    int checked = 0;
    int faults = 0;
};
}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: killplay_harness [--kills N] [--seed S] [--longest SECONDS]\n");
        return 2;
    }
    if (!options->seeded) options->seed = std::random_device()();
    // Printed before anything else happens, so a series with a drawn seed can be repeated with
    // --seed.
    std::printf("seed %u\n", options->seed);
    // mkdtemp replaces the X's in place, so from here on the string holds the real folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "killplay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a data folder\n");
        return 1;
    }
    ::setenv(ReportSavesVariable, "1", 1);
    ::setenv("PUPPY_STORE_RECEIPT_KEY", ReceiptKey, 1);
    // Starts at 1 so that a failed Start ends with exit code 1.
    int faults = 1;
    {
        // The inner block destroys the harness, and with it the backend and the database
        // connection, before the data folder is removed.
        Harness harness(*options, pattern);
        if (harness.Start()) faults = harness.Run();
    }
    std::filesystem::remove_all(pattern);
    // The count itself is not the exit code, because just its low eight bits would reach the
    // caller and 256 faults would look like none.
    return faults == 0 ? 0 : 1;
}
