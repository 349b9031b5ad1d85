/*
 * Shows a reward list on a fixed set of cells and closes the panel by a countdown. Template builds
 * the veil, banner and cells and publishes the panel; InitializePanel shows it, refills the
 * countdown and starts Reveal, which fills the cells one after another. Activating the object runs
 * OnEnable, which starts the banner animation, and the banner's completion callback moves it on
 * from "start" to "idle". Update runs the countdown down and hides the panel through
 * SetVisiblePanel.
 */
#include "ui/Reward_instance_panel.h"

#include <algorithm>
#include <utility>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "ui/Item_Object.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* BannerSkeleton = "reward_banner";

// Row "Reward_instance_panel.cells": count, columns, cell pitch x and y, y of the first row's centre.
void AddCells(Reward_instance_panel& panel, GameObject& parent) {
    const auto values = UiLayout::Values("Reward_instance_panel.cells");
    // Without a full row of five numbers no cell is made, and the panel opens with the veil and
    // the banner alone.
    if (!values || values->size() < 5) return;
    const int count = static_cast<int>((*values)[0]);
    // At least one column, since the row and column below come from dividing by it.
    const int columns = std::max(1, static_cast<int>((*values)[1]));
    const float pitchX = (*values)[2];
    const float pitchY = (*values)[3];
    const float top = (*values)[4];
    for (int i = 0; i < count; ++i) {
        Item_Object& cell = Item_Object::Create("itemObject" + std::to_string(i), parent);
        const int row = i / columns;
        const int column = i % columns;
        const int inRow = std::min(columns, count - row * columns);
        // Centres each row on its own cell count: five cells sit at -2 to +2 pitches, and a last
        // row of two at -0.5 and +0.5. Later rows go down from top by pitchY.
        cell.rectTransform().anchoredPosition =
            Vector2((static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * pitchX,
                    top - static_cast<float>(row) * pitchY);
        cell.gameObject().SetActive(false);
        panel.itemObjectList.emplace_back(&cell);
    }
}
}  // namespace

void Reward_instance_panel::Template(GameObject& root) {
    Reward_instance_panel& panel = root.AddComponent<Reward_instance_panel>();
    UiLayout::Stretch(panel.rectTransform());
    // A dim veil behind the rewards.
    Image& veil = GameObject::Create("veil", &root).AddComponent<Image>();
    veil.color = Color::black().WithAlpha(0.6f);
    UiLayout::Stretch(veil.rectTransform());
    GameObject& banner = GameObject::Create("skeletonGraphic", &root);
    UiLayout::Place(RectTransform::Of(banner), "Reward_instance_panel.skeletonGraphic");
    panel.skeletonGraphic = &banner.AddComponent<SkeletonAnimator>();
    GameObject& cells = GameObject::Create("cells", &root);
    UiLayout::Stretch(RectTransform::Of(cells));
    AddCells(panel, cells);
    // Reachable while it waits inactive for its first opening.
    instance = &panel;
    root.SetActive(false);
}

void Reward_instance_panel::Awake() {
    instance = this;
}

void Reward_instance_panel::InitializePanel(std::vector<ItemObjectInfo> itemObjectInfoList) {
    SetVisiblePanel(1);
    // A second call while the panel is open refills the countdown, so it closes after the latest
    // opening.
    autoExittime = AutoExitSeconds;
    // An older reveal still running keeps walking the cells with its own list.
    StartCoroutine(Reveal(std::move(itemObjectInfoList)));
}

// The list is taken by value, so it lives in the routine and stays valid across the waits.
Routine Reward_instance_panel::Reveal(std::vector<ItemObjectInfo> rewards) {
    for (std::size_t i = 0; i < itemObjectList.size(); ++i) {
        Item_Object* cell = itemObjectList[i].Get();
        if (!cell) continue;
        // Cells past the list are switched off without a wait: three rewards mean three waits,
        // then the rest goes in one pass.
        if (i >= rewards.size()) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->gameObject().SetActive(true);
        const ItemObjectInfo& reward = rewards[i];
        // A cell that refuses its reward ends the reveal; the cells after it stay as they were.
        if (!cell->InitializeObjectByReward(reward.itemType, reward.equipmentType, reward.gradeIndex, reward.itemIndex,
                                            reward.value, reward.isNew, reward.sprite))
            co_return;
        co_await WaitForSeconds(RevealSeconds);
    }
}

void Reward_instance_panel::SetVisiblePanel(int toggle) {
    if (toggle != 1) {
        gameObject().SetActive(false);
        return;
    }
    for (const auto& cell : itemObjectList)
        if (Item_Object* shown = cell.Get()) shown->gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void Reward_instance_panel::SetAnimation(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* banner = skeletonGraphic.Get()) banner->SetAnimation(0, name, name == "idle");
}

void Reward_instance_panel::AnimationStateHandler(TrackEntry& entry) {
    if (entry.AnimationName() == "start") SetAnimation("idle");
}

void Reward_instance_panel::OnEnable() {
    SkeletonAnimator* banner = skeletonGraphic.Get();
    if (!banner) return;
    // The handler is added before "start" is set, so the completion of that animation finds it in
    // place.
    banner->SetSkeletonData(BannerSkeleton);
    const int language = PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey, 0);
    banner->skin = language == BannerTLanguage ? "T" : "E";
    banner->onComplete.Add([self = ObjectRef<Reward_instance_panel>(this)](TrackEntry& entry) {
        if (Reward_instance_panel* panel = self.Get()) panel->AnimationStateHandler(entry);
    });
    SetAnimation("start");
}

void Reward_instance_panel::Update() {
    autoExittime -= Time::unscaledDeltaTime();
    // The countdown stays at or below zero after closing, so SetVisiblePanel(1) alone would be
    // undone at the next update; InitializePanel refills it.
    if (autoExittime <= 0.0f) SetVisiblePanel(0);
}
