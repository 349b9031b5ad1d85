/*
 * Builds the odds popup of a pickup banner and fills it on request. Template lays out the panel,
 * title, chance lines and close button once and leaves the root inactive. Setup then reads the
 * summon level from the save, takes that level's odds from the puppy summon table, writes the
 * texts and shows the popup.
 */
#include "growth/PickupChancePop.h"

#include <algorithm>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "growth/PickupSummon.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int ChanceLines = 5;

// Initialising this constant performs the registration; nothing reads its value.
[[maybe_unused]] const bool registered = PopupRegistry::Register("pickupChancePop", PickupChancePop::Template);

// Matches the banner key exactly; an unlisted key gets the general title.
std::string BannerTitle(const std::string& name) {
    if (name == "pickup_paladin") return "Paladin Puppy";
    if (name == "pickup_detective") return "Detective Puppy";
    if (name == "pickup_spacedog") return "Space Puppy";
    return "Puppy";
}
}  // namespace

void PickupChancePop::Template(GameObject& root) {
    PickupChancePop& pop = root.AddComponent<PickupChancePop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& body = GameObject::Create("panel", &root);
    body.AddComponent<Image>().sprite = "popup_box";
    UiLayout::Place(RectTransform::Of(body), "PickupChancePop.panel");
    pop.pickupName = &TextMeshPro_OutlineObject::Create("pickupName", body);
    UiLayout::Place(pop.pickupName->rectTransform(), "PickupChancePop.pickupName");
    for (int i = 0; i < ChanceLines; ++i) {
        TextMeshPro_OutlineObject& line = TextMeshPro_OutlineObject::Create("chance" + std::to_string(i), body);
        UiLayout::Place(line.rectTransform(), "PickupChancePop.chance" + std::to_string(i));
        pop.chanceTexts.emplace_back(&line);
    }
    GameObject& close = GameObject::Create("closeButton", &body);
    close.AddComponent<Image>().sprite = "close_button";
    UiLayout::Place(RectTransform::Of(close), "PickupChancePop.closeButton");
    close.AddComponent<Button>().onClick.AddListener([self = ObjectRef<PickupChancePop>(&pop)] {
        if (PickupChancePop* shown = self.Get()) shown->Hide();
    });
    root.SetActive(false);
}

void PickupChancePop::Setup(const std::string& pickupname) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // Same floor as in PickupSummon::StartSummon, so the odds shown belong to the level the pull
    // uses: summon level 3 reads level 8, which is row 7.
    const int level = std::max(PickupSummon::MinimumLevel, Data::pbData.newUserInfo.summonLevelList.at(0));
    if (level < 1 || level > static_cast<int>(db->puppySummonDataList.size())) return;
    const std::vector<float>& chances = db->puppySummonDataList[static_cast<std::size_t>(level - 1)].probabilityList;
    for (std::size_t i = 0; i < chanceTexts.size(); ++i) {
        TextMeshPro_OutlineObject* text = chanceTexts[i].Get();
        if (!text) continue;
        // From the fourth line on: half the S chance each, the featured puppy's and the other S puppies'.
        const float chance =
            i < 3 ? (i < chances.size() ? chances[i] : 0.0f) : (chances.size() > 3 ? chances[3] / 2 : 0.0f);
        // Table values are already percentages: a fourth chance of 1.0 gives 0.500% on each of the
        // last two lines.
        text->SetText(Formatter::FormatNumber(chance, "F3") + "%");
    }
    if (TextMeshPro_OutlineObject* name = pickupName.Get()) name->SetTextTR(BannerTitle(pickupname));
    Show(SortOrder);
}
