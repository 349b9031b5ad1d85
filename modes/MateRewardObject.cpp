/*
 * Builds one reward row out of a background, a level label, an icon and a value label, then fills
 * it from a reward table row. Create makes the parts once; InitializeObject clears the background
 * and sets the parts by reward type. A numeric reward passes through ReadAmount and GradeReward to
 * the value label, a text reward through AbilityText. The mate is looked up through the live
 * MateRescueBattlePanel, so its mateIndex must be set before InitializeObject runs.
 */
#include "modes/MateRewardObject.h"

#include <charconv>
#include <cmath>

#include "data/DBManager.h"
#include "data/LanguageManager.h"
#include "data/MateData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/MateRescueBattlePanel.h"
#include "modes/RelationshipBar.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* Highlight = "<color=#1E6E50>";
constexpr const char* HighlightEnd = "</color>";

std::string Marked(const std::string& text) {
    return std::string(Highlight) + text + HighlightEnd;
}

// A table value as the game writes it: no trailing zeros.
std::string Plain(float value) {
    return Formatter::FormatNumber(value, "0.##");
}
}  // namespace

MateRewardObject& MateRewardObject::Create(GameObject& parent, int index) {
    GameObject& root = GameObject::Create("mateRewardObject" + std::to_string(index), &parent);
    UiLayout::Place(RectTransform::Of(root), "MateRescueBattlePanel.reward" + std::to_string(index));
    MateRewardObject& row = root.AddComponent<MateRewardObject>();
    row.backgroundSpriteList = {"mate_reward_bg_1", "mate_reward_bg_5", "mate_reward_bg_10"};
    row.backgroundImage = &root.AddComponent<Image>();
    row.backgroundImage->raycastTarget = false;
    row.relationshipExpText = &GrowthUi::Label("relationshipExpText", root, "MateRewardObject.level");
    row.rewardIcon = &GrowthUi::Picture("rewardIcon", root, ItemSprites::Goods(0), "MateRewardObject.icon", false);
    row.rewardValueText = &GrowthUi::Label("rewardValueText", root, "MateRewardObject.value");
    // The value grows to the right of the icon, whatever width its reward kind gives it.
    row.rewardValueText->rectTransform().pivot = {0.0f, 0.5f};
    return row;
}

// With value 10 and gradePer 0.25, grade 1 adds 2.5, rounded to 2, for 12; grade 3 adds 7.5,
// rounded to 8, for 18. Grade 0 pays the base value. Ties go to even because nearbyint follows the
// current rounding mode, which defaults to that.
int64_t MateRewardObject::GradeReward(int64_t value, float gradePer, int gradeIndex) {
    const float added = gradePer * static_cast<float>(value) * static_cast<float>(gradeIndex);
    return value + static_cast<int64_t>(std::nearbyint(added));
}

// The whole string must parse: "1200" gives true, while "12a" stops early and an empty or
// overflowing text reports an error. After "12a" amount already holds 12, so use it only when the
// result is true.
bool MateRewardObject::ReadAmount(const std::string& rewardValue, int64_t& amount) {
    const char* end = rewardValue.data() + rewardValue.size();
    auto [at, error] = std::from_chars(rewardValue.data(), end, amount);
    return error == std::errc() && at == end && !rewardValue.empty();
}

// These words are looked up by AbilityText through the translator, so they must match the language
// table's keys.
std::string MateRewardObject::GetAbilityName(int personality) {
    switch (personality) {
        case 0:
            return "Attack Damage";
        case 1:
            return "Hp";
        case 2:
            return "Critical Damage";
        default:
            return {};
    }
}

// At level 10 the format takes the value as argument 0 and the ability name as argument 1. At
// level 5 it takes the value alone, and only there does withPercent matter: 12.5 becomes "12.5%"
// or "12.5".
std::string MateRewardObject::AbilityText(const MateDungeonRewardData& row, const MateData& mate, bool withPercent) {
    const std::string format = LanguageManager::TranslateSingleWord(row.rewardValue);
    if (row.level == 10) {
        const std::string ability = LanguageManager::TranslateSingleWord(GetAbilityName(mate.personality));
        return Formatter::Format(format, {Marked(Plain(mate.buddyValue)), Marked(ability + ": ")});
    }
    if (row.level == 5)
        return Formatter::Format(format, {Marked(Plain(mate.relationshipValue) + (withPercent ? "%" : ""))});
    return Formatter::Format(format, {});
}

void MateRewardObject::InitializeObject(const MateDungeonRewardData& row) {
    if (TextMeshPro_OutlineObject* level = relationshipExpText.Get())
        level->SetText(RelationshipBar::Percent(row.level));
    const MateRescueBattlePanel* panel = MateRescueBattlePanel::Instance();
    const DBManager* db = DBManager::Instance();
    const MateData* mate = nullptr;
    // Without a panel, a database or a valid index mate stays null: numbers are then shown without
    // the grade bonus, and texts for levels 5 and 10 are not written.
    if (panel && db && panel->mateIndex >= 0 && panel->mateIndex < static_cast<int>(db->mateDataList.size()))
        mate = &db->mateDataList[static_cast<std::size_t>(panel->mateIndex)];
    TextMeshPro_OutlineObject* value = rewardValueText.Get();
    int64_t amount = 0;
    if (value && ReadAmount(row.rewardValue, amount)) {
        const int64_t paid = mate ? GradeReward(amount, row.gradePer, mate->gradeIndex) : amount;
        value->SetText(Formatter::FormatNumber(paid, "N0"));
    }
    Image* background = backgroundImage.Get();
    // Only the text reward sets a background, so a picture from an earlier fill must go first.
    if (background) background->sprite.clear();
    Image* icon = rewardIcon.Get();
    auto size = [value](float w, float h) {
        if (value) value->rectTransform().sizeDelta = {w, h};
    };
    switch (row.rewardType) {
        case 1:
            size(220, 120);
            if (icon) {
                icon->gameObject().SetActive(true);
                icon->sprite = ItemSprites::Goods(1);
            }
            break;
        case 0:
            size(300, 120);
            if (icon) {
                icon->gameObject().SetActive(true);
                icon->sprite = ItemSprites::Goods(0);
            }
            break;
        case -1: {
            size(1000, 120);
            if (icon) icon->gameObject().SetActive(false);
            // Levels 1, 5 and 10 map to positions 0, 1 and 2 of backgroundSpriteList, so the order
            // given in Create matters. Another level gets -1 and leaves the row without background
            // or new text.
            const int look = row.level == 10 ? 2 : (row.level == 5 ? 1 : (row.level == 1 ? 0 : -1));
            if (look < 0) break;
            if (background && look < static_cast<int>(backgroundSpriteList.size()))
                background->sprite = backgroundSpriteList[static_cast<std::size_t>(look)];
            if (value && (mate || row.level == 1))
                value->SetText(mate ? AbilityText(row, *mate, false)
                                    : Formatter::Format(GrowthUi::Tr(row.rewardValue), {}));
            break;
        }
        default:
            break;
    }
}
