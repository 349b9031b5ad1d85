/*
 * Each time the box is enabled it loads the row of the saved aim level, writes its labels and
 * resizes the walk's aim. The row stays in the shared wud, which the affordability check and the
 * purchase both read. The check also runs every frame, so the button follows gold earned or spent
 * elsewhere.
 */
#include "minigames/WalkUpgrade.h"

#include <algorithm>

#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineWait.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "ui/Top_panel.h"

void WalkUpgrade::OnEnable() {
    Setup();
    CheckBtnState();
}

void WalkUpgrade::Setup() {
    // A save outside the range is only read as the nearest level, not corrected: 0 shows level 1.
    const int level = std::clamp(Data::pbData.newUserInfo.digLevel, MinLevel, MaxLevel);
    const WalkUpgradeData* row = WalkUpgradeData::Find(level);
    if (!row) {
        Debug::LogError("The walk's aim table has no level " + std::to_string(level));
        return;
    }
    // On a missing row the return above leaves wud and the labels as they were.
    wud = *row;
    if (auto* text = title.Get()) text->SetText(GrowthUi::Tr("Aim Range") + " LV." + std::to_string(level));
    if (auto* text = nowValue.Get()) text->SetText(Formatter::FormatNumber(wud.nowValue, "0%"));
    if (auto* text = enforceText.Get()) text->SetText(GrowthUi::Tr("Enforce"));
    if (auto* text = nextValue.Get()) text->SetText(wud.isMax ? "MAX" : Formatter::FormatNumber(wud.nextValue, "0%"));
    if (auto* text = priceText.Get()) text->SetText(wud.isMax ? "MAX" : Formatter::FormatNumber(wud.price, "N0"));
    // A factor of 0.4 reads as 40% in the label and gives a side of 0.4 × 250 = 100.
    StartCoroutine(SizeAim(wud.nowValue * AimSide));
}

// Waits a frame before sizing, then looks the aim up again, as it may be gone by then.
Routine WalkUpgrade::SizeAim(float side) {
    co_await NextFrame();
    if (RectTransform* aim = aimRect.Get()) aim->sizeDelta = {side, side};
}

void WalkUpgrade::CheckBtnState() {
    // Level 0 marks a wud that no row has filled yet, so nothing can be bought from the defaults
    // at price 0.
    isbuy = wud.level > 0 && !wud.isMax && Data::pbData.newUserInfo.gold >= wud.price;
    if (Button* button = enforceBtn.Get()) {
        if (Image* face = button->GetComponent<Image>()) face->sprite = enforceBtnSprite[isbuy ? 1 : 0];
    }
}

void WalkUpgrade::_OnClickUpgrade() {
    if (!isbuy) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.GetGold(-static_cast<int64_t>(wud.price));
    // The level shown was bought, also when the save held one outside 1..10.
    user.digLevel = wud.level + 1;
    // Setup reads digLevel, so the new level has to be stored first. The button check comes last
    // because it compares the remaining gold with the new row's price.
    Setup();
    CheckBtnState();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    Data::SaveLocal();
}
