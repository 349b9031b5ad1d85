/*
 * Kills a purchasing process at random moments and checks that no transaction is lost or doubled.
 * The test starts a separate buyer program that talks to a development server, prints its progress
 * to a pipe and waits for "go" before it buys. The server and the data folder outlive the buyers,
 * so a new buyer has to repair whatever the killed one left. After such a repair three counts must
 * agree: grants in the save, finished transactions in the store's file and rows in the backend's
 * database.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "devserver/Database.h"
#include "tests/support/DevServerProcess.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr const char* ReceiptKey = "crash-test-receipt-key";
// Counts buyers that were really killed, not runs; the loop goes on until this many were caught
// alive.
constexpr int Kills = 200;
constexpr int BuysPerRun = 3;

// One run of the buyer, which the test may kill.
class Buyer {
public:
    // Starts the program named by args[0] with its standard input and output tied to two pipes. If
    // a pipe can't be made, pid stays -1 and the other methods find no process.
    Buyer(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            // The kernel kills the buyer if the test dies first, so none is left running; the
            // setting survives execv.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // The child drops the test's ends of the pipes. Holding the write end of its own input
            // would keep it from ever seeing end of file there.
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and buffered output
            // copied from the test process.
            _exit(127);
        }
        close(in[0]);
        // Without this close the test would hold a writer on the output pipe itself, and read
        // would not return 0 when the buyer ends.
        close(out[1]);
        input = in[1];
        output = out[0];
    }
    ~Buyer() {
        Kill();
        if (input >= 0) close(input);
        if (output >= 0) close(output);
    }

    void Go() { [[maybe_unused]] const ssize_t written = write(input, "go\n", 3); }
    // Reads output until until; false when the buyer ended first (then Ended() is set).
    void ReadUntil(
        Clock::time_point until, const std::function<bool()>& enough = [] { return false; }) {
        while (!ended && !enough()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            // The remainder is cut to whole milliseconds, so 0.9 ms left counts as 0 and ends the
            // wait.
            if (left <= 0) return;
            pollfd waiting{output, POLLIN, 0};
            // A timeout or an interrupted call goes round again, where the deadline is checked
            // anew.
            if (poll(&waiting, 1, static_cast<int>(left)) <= 0) continue;
            char buffer[256];
            const ssize_t n = read(output, buffer, sizeof buffer);
            if (n <= 0) {
                ended = true;
                break;
            }
            text.append(buffer, n);
        }
    }
    // The number in "settled N", once the line is complete.
    std::optional<int> Settled() const {
        const std::size_t at = text.find("settled ");
        // The newline is looked for after the match. If only "settled 1" of "settled 12" has
        // arrived, this gives nothing instead of 1.
        if (at == std::string::npos || text.find('\n', at) == std::string::npos) return std::nullopt;
        return std::stoi(text.substr(at + 8));
    }
    bool Bought() const { return text.find("bought") != std::string::npos; }
    // True when the buyer was still running.
    bool Kill() {
        if (pid <= 0) return false;
        // With WNOHANG, waitpid returns 0 while the child still runs; if it has ended, this call
        // reaps it and there is nothing left to kill.
        const bool running = waitpid(pid, &status, WNOHANG) == 0;
        if (running) {
            kill(pid, SIGKILL);
            // Blocks until the process is gone, so the next buyer can't share the data folder with
            // a dying one.
            waitpid(pid, &status, 0);
        }
        // Makes the destructor's second Kill do nothing, and keeps a signal from reaching a
        // process that later gets the same id.
        pid = -1;
        return running;
    }
    // Waits without a deadline and returns the raw wait status; 0 means a normal exit with code 0.
    int Wait() {
        if (pid > 0) waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

    std::string text;
    bool ended = false;

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int status = 0;
};

class PurchaseCrashTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << server.StartError();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    std::vector<std::string> Args() const {
        return {PURCHASE_CRASH_CHILD, data.string(), server.BaseUrl(),
                ReceiptKey,           "crash-buyer", std::to_string(BuysPerRun)};
    }
    // The store's kept transactions: finished and unfinished.
    std::pair<int, int> Transactions() const {
        std::ifstream file(data / "store");
        std::stringstream text;
        text << file.rdbuf();
        // With exceptions off, a missing or broken file gives a value that is not an object,
        // reported as no transactions.
        const auto store = nlohmann::json::parse(text.str(), nullptr, false);
        if (!store.is_object()) return {0, 0};
        return {static_cast<int>(store.value("finished", nlohmann::json::array()).size()),
                static_cast<int>(store.value("unfinished", nlohmann::json::array()).size())};
    }
    int64_t Records() const {
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        const auto rows = db ? db->Query("SELECT COUNT(*) FROM purchases") : std::nullopt;
        // -1 stands for a failed open or query and can't equal a count of transactions.
        return rows && !rows->empty() ? Database::Integer(rows->front()[0]) : -1;
    }
    // Once a restart settled: every transaction the store took is finished, granted once and recorded once.
    void ExpectSettled(const Buyer& buyer) {
        // Settled() is dereferenced below, so callers must have asserted that it holds a number.
        const auto [finished, unfinished] = Transactions();
        EXPECT_EQ(unfinished, 0);
        EXPECT_EQ(*buyer.Settled(), finished) << "grants in the save against finished transactions";
        EXPECT_EQ(Records(), finished) << "backend records against finished transactions";
    }

    DevServerProcess server{{"--receipt-key", ReceiptKey}};
    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("puppy-purchase-crash-" + std::to_string(::getpid()));
};

// Half the runs die at any moment from their start (also while the restart re-delivers); the other half are checked
// once settled and die somewhere among their purchases.
TEST_F(PurchaseCrashTest, EachTransactionIsGrantedAndRecordedOnceWhereverTheBuyerDies) {
    const auto started = Clock::now();
    // An undisturbed run comes first, to measure how long starting and buying take; the random
    // deadlines are scaled to these times.
    Buyer first(Args());
    first.ReadUntil(Clock::now() + std::chrono::seconds(20), [&] { return first.Settled().has_value(); });
    ASSERT_TRUE(first.Settled()) << first.text;
    const auto settledAt = Clock::now();
    first.Go();
    first.ReadUntil(Clock::now() + std::chrono::seconds(20));
    ASSERT_EQ(first.Wait(), 0) << first.text;
    ASSERT_TRUE(first.Bought());
    const double startSeconds = std::chrono::duration<double>(settledAt - started).count();
    const double buySeconds = std::chrono::duration<double>(Clock::now() - settledAt).count();

    // The fixed seed repeats the same draws, but the moments of death still scale with the
    // measured times.
    std::mt19937 random(22);
    int kills = 0, checks = 0;
    for (int run = 0; kills < Kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Buyer buyer(Args());
        Clock::time_point deadline;
        if (run % 2 == 0) {
            // Sent before the buyer has settled; the line waits in the pipe until it is read. With
            // 0.4 s to start and 0.6 s to buy, death falls anywhere from 0 to 1.0 s.
            buyer.Go();
            deadline =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                   std::uniform_real_distribution<double>(0, startSeconds + buySeconds)(random)));
        } else {
            buyer.ReadUntil(Clock::now() + std::chrono::seconds(20), [&] { return buyer.Settled().has_value(); });
            ASSERT_TRUE(buyer.Settled()) << buyer.text;
            // Judges what the previous run's death left behind, after this buyer's start has
            // repaired it and before it buys anything.
            ExpectSettled(buyer);
            ++checks;
            buyer.Go();
            deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                          std::uniform_real_distribution<double>(0, buySeconds)(random)));
        }
        buyer.ReadUntil(deadline);
        // A buyer that finished before its deadline is not counted, so there may be more runs than
        // kills.
        if (buyer.Kill()) ++kills;
        if (HasFailure()) return;
    }

    Buyer last(Args());
    last.ReadUntil(Clock::now() + std::chrono::seconds(20), [&] { return last.Settled().has_value(); });
    ASSERT_TRUE(last.Settled()) << last.text;
    ExpectSettled(last);
    // 200 / 3 is 66. At least 200 runs take place and every second one checks, so a full loop
    // gives 100 or more.
    EXPECT_GT(checks, Kills / 3);
    EXPECT_GT(Transactions().first, Kills / 2) << "the purchases were cut short before any completed";
}
}  // namespace
