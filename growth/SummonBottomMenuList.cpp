/*
 * Builds a tab button from a page name and derives its picture, texts, brightness and visibility
 * from that name. A name containing "pickup" marks an event banner with a label and a period text;
 * any other name gets a fixed word and a picture chosen by language. Create stores the name, Setup
 * then links the button to its pager, and a tap hands the name back to that pager. Texts and
 * brightness are renewed on enable, while visibility is checked when the pager asks for it.
 */
#include "growth/SummonBottomMenuList.h"

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "growth/SummonPanel.h"
#include "guide/UnlockPop.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
bool IsPickup(const std::string& name) {
    return name.find("pickup") != std::string::npos;
}

// The label of a page that is no pickup banner.
std::string PageLabel(const std::string& name) {
    if (name == "skill") return "Skill";
    if (name == "puppy") return "Puppy";
    if (name == "equip") return "Equipment";
    if (name == "luckybox") return "Lucky Box";
    return "";
}
}  // namespace

// The name is also the key the other methods branch on, so it has to be stored before they can
// give the right result. The tap handler holds an ObjectRef instead of a plain pointer and does
// nothing once the button is gone.
SummonBottomMenuList& SummonBottomMenuList::Create(GameObject& strip, const std::string& name) {
    GameObject& object = GameObject::Create(name, &strip);
    SummonBottomMenuList& button = object.AddComponent<SummonBottomMenuList>();
    button.bb_names = name;
    UiLayout::Place(button.rectTransform(), "SummonBottomMenuList");
    Image& picture = object.AddComponent<Image>();
    button.trimage = &picture;
    object.AddComponent<Button>().onClick.AddListener([self = ObjectRef<SummonBottomMenuList>(&button)] {
        if (SummonBottomMenuList* live = self.Get()) live->_OnClick();
    });
    if (IsPickup(name)) {
        picture.sprite = "summon_tab_" + name;
        button.bb_pickuptexts = &TextMeshPro_OutlineObject::Create("bb_pickuptexts", object);
        UiLayout::Place(button.bb_pickuptexts->rectTransform(), "SummonBottomMenuList.pickupText");
        button.bb_pickupPeriods = &TextMeshPro_OutlineObject::Create("bb_pickupPeriods", object);
        UiLayout::Place(button.bb_pickupPeriods->rectTransform(), "SummonBottomMenuList.period");
    } else {
        TextMeshPro_OutlineObject::Create("label", object).SetTextTR(PageLabel(name));
    }
    return button;
}

void SummonBottomMenuList::OnEnable() {
    SetTextBB();
    SetBGColor();
}

void SummonBottomMenuList::Setup(int position, SummonPanel& pager) {
    index = position;
    summonPanel = &pager;
    TRImageSprite();
}

void SummonBottomMenuList::_OnClick() {
    if (SummonPanel* pager = summonPanel.Get()) pager->SetSummonPageImmediatley(bb_names);
}

// Create adds the two texts for pickup names only, hence the separate null tests. The days left
// are worked out when this runs and do not count down by themselves.
void SummonBottomMenuList::SetTextBB() {
    TextMeshPro_OutlineObject* label = bb_pickuptexts.Get();
    TextMeshPro_OutlineObject* period = bb_pickupPeriods.Get();
    const bool pickup = IsPickup(bb_names);
    if (label) label->gameObject().SetActive(pickup);
    if (period) period->gameObject().SetActive(pickup);
    if (!pickup) return;
    if (label) label->SetText(LanguageManager::TranslateSingleWord("PICKUP"));
    if (period) {
        const TimeSpan left = EventSettings::GetEndDate(bb_names) - ServerManager::ServerTime();
        period->SetText(Formatter::Format(LanguageManager::TranslateSingleWord("Remaining: {0} days"), {left.Days()}));
    }
}

// Names without a condition of their own, such as "luckybox" and the pickup names, count as
// unlocked.
bool SummonBottomMenuList::IsUnlock() const {
    if (bb_names == "skill") return UnlockPop::IsUnlock(UnlockContentType::Shop_Skill);
    if (bb_names == "puppy") return UnlockPop::IsUnlock(UnlockContentType::Shop_Puppy);
    if (bb_names == "equip") return UnlockPop::IsUnlock(UnlockContentType::Shop_Equip);
    return true;
}

void SummonBottomMenuList::SetBGColor() {
    if (Image* picture = trimage.Get()) picture->color = Color(1, 1, 1, IsUnlock() ? 1.0f : LockedAlpha);
}

void SummonBottomMenuList::SetActiveByPeriod() {
    if (!IsPickup(bb_names)) return;
    if (!UnlockPop::IsUnlock(UnlockContentType::Shop_Equip)) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(EventSettings::GetBool(bb_names));
}

// Pickup names keep the sprite set in Create. For the others the saved setting picks a suffix:
// with "Language" at 23, "skill" gets "summon_tab_skill_2"; a value without a case gets suffix 0.
void SummonBottomMenuList::TRImageSprite() {
    if (IsPickup(bb_names)) return;
    Image* picture = trimage.Get();
    if (!picture) return;
    int language = 0;
    switch (PlayerPrefs::Instance().GetInt("Language")) {
        case 20:
            language = 1;
            break;
        case 23:
            language = 2;
            break;
        case 41:
            language = 3;
            break;
        default:
            break;
    }
    picture->sprite = "summon_tab_" + bb_names + "_" + std::to_string(language);
}
