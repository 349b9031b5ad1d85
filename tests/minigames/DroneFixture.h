#pragma once
#include <gtest/gtest.h>

#include "data/tables/SheetTable.h"
#include "engine/random/Random.h"
#include "minigames/DroneInfo.h"
#include "minigames/DronePanel.h"
#include "minigames/DronePopUp.h"
#include "tests/ui/AlarmRedFixture.h"

// The game scene's UI with the drone service, its overlay and a small reward sheet, at a best stage of 18-10 where
// a kill pays 1,000 gold.
class DroneFixture : public AlarmRedFixture {
protected:
    static constexpr const char* Sheet =
        "index\ttypeSkinName\ttypeProbability\tgold\tdiamond\tequipTicket\tskillTicket\tpuppyTicket\t"
        "rewardProbability\tticketType\t\v"
        "BONE_00001\tbone\t60\t1.5\t9\t9\t9\t9\t50\tNONE\t\v"
        "BONE_00002\tbone\t9\t3\t9\t9\t9\t9\t30\tNONE\t\v"
        "BONE_00003\tbone\t9\t8\t9\t9\t9\t9\t20\tNONE\t\v"
        "DIA_00001\tdia\t25\t9\t20\t9\t9\t9\t100\tNONE\t\v"
        "TICKET_00001\tticket\t15\t9\t9\t1\t0\t0\t50\tEQUIP\t\v"
        "TICKET_00002\tticket\t0\t9\t9\t0\t2\t0\t50\tSKILL\t\v";

    void SetUp() override {
        AlarmRedFixture::SetUp();
        DroneInfo::Read(SheetTable::FromText(DroneInfo::Sheet, Sheet));
        user().bestChapter = 18;
        user().bestStage = 10;
        drones = &GameObject::Create("Services").AddComponent<DronePanel>();
        Step();
    }
    void TearDown() override {
        Random::SetNextValuesForTests({});
        DroneInfo::ResetForTests();
        AlarmRedFixture::TearDown();
    }

    // Opens the pop-up with every slot drawing the row at draw (a share of the type's total weight).
    DronePopUp& Open(DroneType type, float draw = 0.1f) {
        Random::SetNextValuesForTests({draw, draw, draw});
        DronePopUp* pop = DronePopUp::Get();
        EXPECT_NE(pop, nullptr);
        pop->InitPanel(type);
        Step(6);
        return *pop;
    }
    // Picks a slot and steps through the reveals.
    void Pick(DronePopUp& pop, int slot) {
        pop.OnClickItemSlot(slot);
        Step(30);
    }
    static std::string Value(DronePopUp& pop, int slot) { return pop.itemValueList[slot]->text->text; }

    DronePanel* drones = nullptr;
};
