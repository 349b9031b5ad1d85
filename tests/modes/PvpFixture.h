#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "data/tables/GrowthTables.h"
#include "data/tables/SheetTable.h"
#include "data/tables/UnitTables.h"
#include "modes/PvpItem.h"
#include "modes/PvpManager.h"
#include "modes/PvpPinataObject.h"
#include "modes/PvpPop.h"
#include "modes/PvpRivalPlayer.h"
#include "modes/PvpScene.h"
#include "modes/PvpShopGoods.h"
#include "social/RankData.h"
#include "tests/support/BattleSceneFixture.h"

// The game scene's battle half with the PvP half on top: the manager (dormant unless asked), the HUD, the pools,
// the player's party and the match controller with its rival party, pinatas and HUD. The game's own puppy, mate,
// upgrade cost and PvP item rows are read from their review text under content/sheets/.
class PvpFixture : public BattleSceneFixture {
protected:
    static SheetTable Sheet(const std::string& key, const std::string& file) {
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/sheets/" + file);
        std::string text;
        for (std::string line; std::getline(in, line);) {
            std::stringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');) text += cell + '\t';
            text += '\v';
        }
        return SheetTable::FromText(key, text);
    }

    void ReadGameRows() {
        UnitTables::ReadPuppies(Sheet(UnitTables::PuppySheet, "009.PuppyInfo.tsv"), *store);
        UnitTables::ReadMates(Sheet(UnitTables::MateSheet, "010.MateData.tsv"), *store);
        GrowthTables::ReadUpgradeCosts(Sheet(GrowthTables::UpgradeCostSheet, "031.UpgradeCost.tsv"), *store);
        PvpItem::Read(Sheet(PvpItem::SheetName, "053.PvpItemList.tsv"));
        PvpShopGoods::Read(Sheet(PvpShopGoods::SheetName, "052.PvpShopList.tsv"));
    }

    void SetUp() override {
        BattleSceneFixture::SetUp();
        PvpItem::dic.clear();
        PvpShopGoods::dic.clear();
        PvpManager::ResetForTests();
        RankData::ResetForTests();
        ReadGameRows();
    }

    void TearDown() override {
        PvpRivalPlayer::ResetStatics();
        PvpItem::dic.clear();
        PvpShopGoods::dic.clear();
        BattleSceneFixture::TearDown();
    }

    // The scene pieces a match needs; running drives the manager's own frame loop.
    void BuildMatchScene(bool running = false) {
        BuildManager(running);
        BuildHud();
        BuildPools();
        BuildParty();
        GameObject& services = GameObject::Create("Services");
        pvp = &services.AddComponent<PvpManager>();
        PvpScene::Build(*pvp);
        rival = pvp->pvpRivalPlayer.Get();
        mine = pvp->pvpPinataObjectList[0].Get();
        theirs = pvp->pvpPinataObjectList[1].Get();
    }

    PvpManager* pvp = nullptr;
    PvpRivalPlayer* rival = nullptr;
    PvpPinataObject* mine = nullptr;
    PvpPinataObject* theirs = nullptr;
};
