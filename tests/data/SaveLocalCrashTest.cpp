#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/LocalSaveWriter.h"
#include "tests/data/FilledSave.h"
#include "tests/data/LocalSaveFixture.h"

namespace {
class SaveLocalCrash : public LocalSaveFixture {
protected:
    static constexpr int Kills = 200;
    static constexpr int CalibrationSaves = 20;

    struct Child {
        pid_t pid = -1;
        int reports = -1;  // the gold of each state whose save is on disk, as int64; non-blocking
        std::string partial;
        int64_t lastGold = -1;
    };

    static void Report(int out, int64_t gold) { (void)!::write(out, &gold, sizeof gold); }

    // Loads what the last child left, then plays as the game saves: a save after every change, folded by the
    // writer, with a done on one at a time. The gold of a save goes down the pipe only from its done. After
    // quitAfter of them it quits as the game does (the quit waits for the save) and reports the last gold.
    [[noreturn]] static void SaveUntilQuit(int out, int quitAfter) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        Data::LoadLocal();
        Data::pbData = *Data::pbDataLocal;
        Data::prData = *Data::prDataLocal;
        Report(out, -1);
        bool awaiting = false;
        int saved = 0;
        for (;;) {
            const int64_t gold = ++Data::pbData.newUserInfo.gold;
            if (awaiting) {
                Data::SaveLocal();
            } else {
                awaiting = true;
                Data::SaveLocal([&, gold] {
                    Report(out, gold);
                    awaiting = false;
                    ++saved;
                });
            }
            Engine::Step(1.0 / 60.0);
            if (saved < quitAfter) continue;
            ++Data::pbData.newUserInfo.gold;
            Data::SaveLocal();
            Application::RaiseQuit();
            Report(out, Data::pbData.newUserInfo.gold);
            ::_exit(0);
        }
    }

    static Child Start(int quitAfter) {
        // The child must not inherit a writer thread it does not have.
        LocalSaveWriter::Flush();
        LocalSaveWriter::Discard();
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            SaveUntilQuit(pipeEnds[1], quitAfter);
        }
        ::close(pipeEnds[1]);
        int64_t ready = 0;
        if (pid < 0 || ::read(pipeEnds[0], &ready, sizeof ready) != sizeof ready) {
            ::close(pipeEnds[0]);
            return {};
        }
        ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
        Child child;
        child.pid = pid;
        child.reports = pipeEnds[0];
        return child;
    }

    // One turn of the waiting loop; the number of turns, not a clock, decides when the child dies. How many saves
    // the child reported.
    static int Turn(Child& child) {
        char bytes[256];
        const ssize_t got = ::read(child.reports, bytes, sizeof bytes);
        if (got > 0) child.partial.append(bytes, static_cast<std::size_t>(got));
        int reports = 0;
        for (; child.partial.size() >= sizeof(int64_t); ++reports) {
            std::memcpy(&child.lastGold, child.partial.data(), sizeof(int64_t));
            child.partial.erase(0, sizeof(int64_t));
        }
        return reports;
    }

    // True when the child was still running.
    static bool Kill(Child& child) {
        const bool running = ::kill(child.pid, SIGKILL) == 0 && ::waitpid(child.pid, nullptr, WNOHANG) == 0;
        ::waitpid(child.pid, nullptr, 0);
        // What it reported before it died.
        while (Turn(child) > 0) {
        }
        ::close(child.reports);
        return running;
    }

    // Lets the child run to its own end, through its quit's wait for the save.
    static void WaitForQuit(Child& child) {
        ::waitpid(child.pid, nullptr, 0);
        while (Turn(child) > 0) {
        }
        ::close(child.reports);
    }

    // Waiting turns per save on this machine, so the kills spread over a few saves.
    static int64_t TurnsPerSave() {
        Child child = Start(CalibrationSaves * 10);
        if (child.pid < 0) return 0;
        int64_t turns = 0;
        for (int saves = 0; saves < CalibrationSaves; ++turns) saves += Turn(child);
        Kill(child);
        return turns / CalibrationSaves;
    }

    // What the next start does; then no temporary file is left.
    int RemoveTemporaries() {
        const int count = AtomicFile::RemoveLeftovers(folder.string());
        for (const std::string& name : FilesStartingWith("")) EXPECT_FALSE(name.ends_with(".tmp")) << name;
        return count;
    }
};

// Every file a killed save leaves behind loads as a record, never through the unreadable-file path, and holds at
// least the last state whose done ran (or that the quit reported): the gold never goes back behind it, the
// private file is never ahead of the public one nor older than the last load, and the other user's entry stays.
// Some children are killed in their quit's wait for the save; every tenth one runs to its end, whatever the
// machine's speed (a sanitizer build's exit is slow enough that no kill might otherwise come after a quit).
TEST_F(SaveLocalCrash, FilesLeftByAKilledSaveAlwaysLoad) {
    Data::pbData = FilledPublicData();
    Data::pbData.version = 0;
    Data::pbData.newUserInfo.gold = 0;
    Data::pbDic = {{"user-B", R"({"version":30})"}};
    Data::SaveLocal();
    const int64_t turnsPerSave = TurnsPerSave();
    ASSERT_GT(turnsPerSave, 0);

    std::mt19937 random(1103);
    std::uniform_int_distribution<int64_t> turnsBeforeKill(0, 3 * turnsPerSave);
    std::uniform_int_distribution<int> savesBeforeQuit(1, 3);
    int64_t gold = -1;
    int32_t versionLead = 0;
    int32_t privateVersion = 0;
    int leftInsideAWrite = 0, quits = 0, killedRunning = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child = Start(savesBeforeQuit(random));
        ASSERT_GT(child.pid, 0);
        const int64_t turns = turnsBeforeKill(random);
        if (kill % 10 == 9) {
            WaitForQuit(child);
            ++quits;
        } else {
            for (int64_t turn = turns; turn > 0; --turn) Turn(child);
            if (Kill(child)) {
                ++killedRunning;
            } else {
                ++quits;
            }
        }
        leftInsideAWrite += RemoveTemporaries();

        logged.clear();
        Data::pbDic.clear();
        Data::prDic.clear();
        Data::LoadLocal();
        EXPECT_TRUE(logged.empty()) << logged.front().second;
        EXPECT_TRUE(FilesStartingWith("pbdata.bad").empty() && FilesStartingWith("prdata.bad").empty());
        EXPECT_EQ(Data::pbDic.count("user-B"), 1u);
        EXPECT_GE(Data::pbDataLocal->newUserInfo.gold, std::max(gold, child.lastGold));
        const int32_t lead = Data::pbDataLocal->version - Data::prDataLocal->version;
        EXPECT_GE(lead, versionLead);
        EXPECT_GE(Data::prDataLocal->version, privateVersion);
        gold = Data::pbDataLocal->newUserInfo.gold;
        versionLead = lead;
        privateVersion = Data::prDataLocal->version;
    }
    EXPECT_GT(gold, Kills / 10) << "the children got saves done";
    EXPECT_GT(leftInsideAWrite, 0) << "some kills landed inside a write";
    EXPECT_GT(quits, 0) << "some children quit before the kill";
    // How many kills beat the quit depends on the machine's load; a good share must.
    EXPECT_GT(killedRunning, Kills / 10) << "kills landed before the quit or inside its wait";
}
}  // namespace
