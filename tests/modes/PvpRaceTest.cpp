#include <gtest/gtest.h>

#include "backend/ServerManager.h"
#include "devserver/RivalSeed.h"
#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "modes/DungeonBattleHud.h"
#include "tests/modes/PvpFixture.h"
#include "ui/MainCanvasRef.h"

namespace {
const DateTime Now(2026, 12, 1, 12, 0, 0);

// What a four-hour run of the scripted new player leaves (`scripts/play --fast --seconds 14400`): stage 5-10 beaten
// at level 18, the cheapest gold upgrade bought over and over, no summon paid for: Choco alone, no mate, no
// equipment, no skill, no stat point spent.
PublicData FourHourSave() {
    PublicData save;
    NewUserInfo& u = save.newUserInfo;
    u.nickname = "Four-hour player";
    u.userLevel = 18;
    u.userChapter = u.bestChapter = 6;
    u.userStage = u.bestStage = 1;
    u.userStatPoint = 18;
    u.upgradeAttackDamage = 270;
    u.upgradeAttackSpeed = 238;
    u.upgradeCriticalDamage = 247;
    u.upgradeCriticalPercent = 247;
    u.upgradeLife = 270;
    u.subSlotUnlockList = {true, true};
    u.sportsTicket = 3;
    for (PartySlotInfo& preset : u.presetInfoList) preset.puppyIndexList = {0, -1, -1};
    return save;
}

// A whole match in the game manager's PvP mode, the manager's own frame loop running: the player's party from the
// save above against a seeded rival.
class PvpRaceTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        UnitTables::ReadSkills(Sheet(UnitTables::SkillSheet, "008.Skill.tsv"), *store);
        UnitTables::ReadWeapons(Sheet(UnitTables::WeaponSheet, "011.Weapon.tsv"), *store);
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        server->runsStartRoutine = false;
        server->servertime = Now;
        store->pvpSeasonInfoList = {{Now.AddSeconds(-60), Now.AddSeconds(86400), PvpSeason::Pinata}};
        Data::pbData = FourHourSave();
        // Every puppy row has its record, level 0 unless owned, as the start-up makes them.
        for (const NewPuppyInfo& row : store->puppyInfoList)
            Data::pbData.userPuppyInfoList.emplace_back(row.index, 0, 0, 0, 0, std::vector<int32_t>{0, 0, 0});
        BuildMatchScene();
        manager->SetEnabled(true);
    }

    static PublicUserInfoData Seeded(int k) {
        PublicUserInfoData rival;
        EXPECT_TRUE(FromJson(RivalSeed::ProfileText(k), rival)) << k;
        return rival;
    }

    // Plays a match to its end in the game manager's PvP mode, as the lobby's start enters it; the winner, or -1
    // when three minutes pass without one.
    int Race(const PublicUserInfoData& opponent) {
        rival->SetRival(opponent);
        manager->ChangeGameMode(6);
        for (int frame = 0; frame < 180 * 60 && !pvp->isEnd; ++frame) Step();
        return pvp->isEnd ? pvp->winner : -1;
    }

    // The seeded rival a new player's lobby offers that ranks lowest: the player's score of 0 ranks below every
    // seed, and the lobby loads the twenty ranks up to the player's own.
    static int WeakestOffered() {
        const auto [first, last] = PvpPop::RankWindowOf(RivalSeed::Rivals + 1);
        int weakest = -1;
        for (int k = 0; k < RivalSeed::Rivals; ++k) {
            int rank = 1;
            for (int other = 0; other < RivalSeed::Rivals; ++other)
                rank += RivalSeed::SportsScore(other) > RivalSeed::SportsScore(k) ? 1 : 0;
            const bool offered = rank >= first && rank <= last;
            if (offered && (weakest == -1 || RivalSeed::SportsScore(k) < RivalSeed::SportsScore(weakest))) weakest = k;
        }
        return weakest;
    }

    ServerManager* server = nullptr;
};
}  // namespace

// The seeds run from a first-day player to a strong mid-game one: the four-hour player beats the weakest rival the
// lobby offers it and loses to the strongest.
TEST_F(PvpRaceTest, TheFourHourPlayerBeatsTheWeakestRivalOfferedAndLosesToTheStrongest) {
    struct Case {
        const char* what;
        int rival;
        int winner;
    };
    const Case cases[] = {{"the weakest offered", WeakestOffered(), 0}, {"the strongest", RivalSeed::Rivals - 1, 1}};
    for (const Case& c : cases) {
        ASSERT_GE(c.rival, 0) << c.what;
        Random::InitState(5);
        EXPECT_EQ(Race(Seeded(c.rival)), c.winner) << c.what << ": rival " << c.rival;
        const PvpPinataObject* loser = c.winner == 0 ? theirs : mine;
        EXPECT_GT(loser->currentHp, 0) << c.what << ": a race, not a draw";
        manager->ChangeGameMode(0);
        Step();
    }
}

// The race shows its HUD in place of the top bar and the stage layout (the upgrade rows, the bottom bar), its item
// buttons clear of the skill row, and every other mode, the stage after the match among them, brings them back and
// hides the race HUD. A dungeon's battle screen, which modes 3 and 5 open themselves, keeps the upgrade rows hidden
// while it shows.
TEST_F(PvpRaceTest, TheRaceHudTakesThePlaceOfTheTopBarAndTheUpgradeScreen) {
    const MainCanvasRef* holder = MainCanvasRef::instance();
    ASSERT_TRUE(holder && holder->pvpPanel && holder->upgrade_panel && holder->bottom_panel);
    const GameObject* race = holder->pvpPanel.Get();
    auto dungeonScreenShown = [] {
        for (const ObjectRef<Popups>& open : Popups::activeList)
            if (dynamic_cast<const DungeonBattleHud*>(open.Get())) return true;
        return false;
    };
    auto expectLayout = [&](bool pvp, const std::string& when) {
        EXPECT_EQ(race->activeInHierarchy(), pvp) << when << ": the race HUD";
        EXPECT_EQ(top->gameObject().activeInHierarchy(), !pvp) << when << ": the top bar";
        EXPECT_EQ(holder->upgrade_panel->activeInHierarchy(), !pvp && !dungeonScreenShown())
            << when << ": the upgrade rows";
        EXPECT_EQ(holder->bottom_panel->gameObject().activeInHierarchy(), !pvp) << when << ": the bottom bar";
        EXPECT_EQ(holder->middleParent->activeInHierarchy(), !pvp) << when << ": the bottom-menu screens";
    };
    expectLayout(false, "before the race");
    // The item buttons keep clear of the party's skill row, which stays for the race.
    std::vector<const Image*> skillRow{holder->skillAutoButtonImage.Get()};
    for (const auto& slot : holder->slotBackgroundImageList) skillRow.push_back(slot.Get());
    for (const auto& item : pvp->pvpItemButtonList) {
        const Rect at = RectTransform::Of(item->gameObject()).WorldRect();
        for (const Image* skill : skillRow) {
            ASSERT_TRUE(skill);
            const Rect common = at.Intersect(skill->rectTransform().WorldRect());
            EXPECT_TRUE(common.width <= 0.0f || common.height <= 0.0f)
                << item->gameObject().name << " lies on " << skill->gameObject().name;
        }
    }
    rival->SetRival(Seeded(0));
    // In the race a finger on an item button reaches it, nothing of the stage layout in front.
    manager->ChangeGameMode(6);
    pvp->pvpItemSlot->SetActive(true);
    for (const auto& item : pvp->pvpItemButtonList) {
        const GameObject* target = UiInput::TapTarget(item->rectTransform().WorldRect().center());
        while (target && target != &item->gameObject()) target = target->parent();
        EXPECT_TRUE(target) << item->gameObject().name << " is covered";
    }
    for (int mode : {0, 1, 2, 3, 4, 5}) {
        manager->ChangeGameMode(6);
        expectLayout(true, "in the race");
        manager->ChangeGameMode(mode);
        expectLayout(false, "mode " + std::to_string(mode) + " after the race");
        // What a run's own end would close.
        Popups::CloseAll();
    }

    // The match ends, the result closes and the next frame returns to the stage.
    Random::InitState(5);
    ASSERT_NE(Race(Seeded(WeakestOffered())), -1);
    expectLayout(true, "at the match end");
    pvp->CloseGame();
    Step();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    expectLayout(false, "back on the stage");
}
