#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "tests/data/FilledSave.h"
#include "tests/data/LocalSaveFixture.h"

namespace {
class SaveLocalCrash : public LocalSaveFixture {
protected:
    static constexpr int Kills = 200;
    static constexpr int CalibrationSaves = 20;

    struct Child {
        pid_t pid = -1;
        int reports = -1;  // one byte when ready, then one after each save; non-blocking
    };

    // Loads what the last child left, then saves forever, reporting down the pipe.
    [[noreturn]] static void SaveForever(int out) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        Data::LoadLocal();
        Data::pbData = *Data::pbDataLocal;
        Data::prData = *Data::prDataLocal;
        const char ready = 'r', saved = 's';
        (void)!::write(out, &ready, 1);
        for (;;) {
            ++Data::pbData.newUserInfo.gold;
            Data::SaveLocal();
            (void)!::write(out, &saved, 1);
        }
    }

    static Child Start() {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            SaveForever(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char ready = 0;
        if (pid < 0 || ::read(pipeEnds[0], &ready, 1) != 1) {
            ::close(pipeEnds[0]);
            return {};
        }
        ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
        return {pid, pipeEnds[0]};
    }

    // One turn of the waiting loop; the number of turns, not a clock, decides when the child dies.
    static int Turn(const Child& child) {
        char bytes[256];
        const ssize_t got = ::read(child.reports, bytes, sizeof bytes);
        return got > 0 ? static_cast<int>(got) : 0;
    }

    static void Kill(Child& child) {
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ::close(child.reports);
    }

    // Waiting turns per save on this machine, so the kills spread over a few saves.
    static int64_t TurnsPerSave() {
        Child child = Start();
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

// Every file a killed save leaves behind loads as a record, never through the unreadable-file path: the gold
// only grows, the private file is at most one save behind the public one, and the other user's entry stays.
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
    int64_t gold = -1;
    int32_t versionLead = 0;
    int leftInsideAWrite = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child = Start();
        ASSERT_GT(child.pid, 0);
        for (int64_t turn = turnsBeforeKill(random); turn > 0; --turn) Turn(child);
        Kill(child);
        leftInsideAWrite += RemoveTemporaries();

        logged.clear();
        Data::pbDic.clear();
        Data::prDic.clear();
        Data::LoadLocal();
        EXPECT_TRUE(logged.empty()) << logged.front().second;
        EXPECT_TRUE(FilesStartingWith("pbdata.bad").empty() && FilesStartingWith("prdata.bad").empty());
        EXPECT_EQ(Data::pbDic.count("user-B"), 1u);
        EXPECT_GE(Data::pbDataLocal->newUserInfo.gold, gold);
        const int32_t lead = Data::pbDataLocal->version - Data::prDataLocal->version;
        EXPECT_TRUE(lead == versionLead || lead == versionLead + 1) << lead;
        gold = Data::pbDataLocal->newUserInfo.gold;
        versionLead = lead;
    }
    EXPECT_GT(gold, Kills / 10) << "the children got saves done";
    EXPECT_GT(leftInsideAWrite, 0) << "some kills landed inside a write";
}
}  // namespace
