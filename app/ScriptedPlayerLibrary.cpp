// The scripted player's visits of the library and mate screens.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"
#include "growth/CurrentParty.h"
#include "growth/EquipmentPreview.h"
#include "growth/EquipmentSlotObject.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "growth/MatePanel.h"
#include "growth/MatePreview.h"
#include "growth/MateSlotObject.h"
#include "growth/Puppy_preview.h"
#include "growth/Puppy_slot_object.h"
#include "guide/UnlockPop.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/ReinforceResultPanel.h"

namespace {
// Plays a visit to the library and mate screens by tapping the real controls at their centres, in
// a fixed order: puppies, equipment, then mates. StartLibraryRound starts the PlayLibrary
// coroutine when no other round runs and the time has come. PlayLibrary picks candidates from the
// panels' own lists and sends its taps through TapAt, which asks Within whether the target found
// is the control or something inside it. After a tap it waits a look so that the screen can react,
// and panels are fetched again after such waits because they may have closed meanwhile.
bool Within(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent()) {
        if (object == &root) return true;
    }
    return false;
}

// Taps the control's centre as a finger would and prints what took it; true when the control itself took it.
bool TapAt(GameObject* control) {
    // A null or hidden control counts as a failed tap, so callers can pass the result of a lookup
    // such as Child or BottomButton without checking it first.
    if (!control || !control->activeInHierarchy()) return false;
    const Vector2 centre = RectTransform::Of(*control).WorldRect().center();
    const GameObject* target = UiInput::TapTarget(centre);
    // The path is read before the tap, so the log names the control as it stood before any handler
    // ran.
    const std::string path = DrawListBuilder::PathOf(*control);
    // A child such as a label or icon may be what the point hits, and that still counts as the
    // control. With no target at all the tap is still sent, and its own result decides.
    if (target && !Within(target, *control)) {
        PlayLog::Event("tap " + path + " blocked by " + DrawListBuilder::PathOf(*target));
        return false;
    }
    if (!UiInput::Tap(centre)) return false;
    PlayLog::Event("tapped " + path);
    return true;
}

// Scrolls the grid so that the cell stands in the middle of the view, as far as the grid goes.
void ScrollTo(ScrollRect* scroll, GameObject& cell) {
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const float view = scroll->rectTransform().WorldRect().height;
    const float height = content->sizeDelta.y;
    // A grid that fits in the view has nothing to scroll, and leaving here also keeps the division
    // below from dividing by zero.
    if (height <= view) return;
    // Cells hang below the content's top with a negative y, so the sign is turned to get a
    // distance downwards.
    const float y = -RectTransform::Of(cell).anchoredPosition.y;
    // With a view of 400, a content height of 1000 and a cell 500 down, the offset is 500 - 200 =
    // 300 within 0 to 600, which gives the position 1 - 300 / 600 = 0.5. A cell 100 down would
    // give -100, is held at 0 and so leaves the grid at its top, position 1.
    const float offset = std::clamp(y - view / 2.0f, 0.0f, height - view);
    scroll->SetVerticalNormalizedPosition(1.0f - offset / (height - view));
}

GameObject* BottomButton(int index) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    Bottom_panel* bar = holder ? holder->bottom_panel.Get() : nullptr;
    // The cast turns a negative index into a huge one, so this one comparison refuses both ends of
    // the range.
    if (!bar || static_cast<std::size_t>(index) >= bar->list_bottom_menu_button.size()) return nullptr;
    Button* button = bar->list_bottom_menu_button[static_cast<std::size_t>(index)].Get();
    return button ? &button->gameObject() : nullptr;
}

// Looks through the direct children only and returns the first with that name, or null, which
// TapAt takes as a failed tap.
GameObject* Child(Behaviour* owner, const char* name) {
    if (!owner) return nullptr;
    GameObject& root = owner->gameObject();
    for (int i = 0; i < root.childCount(); ++i) {
        if (root.GetChild(i)->name == name) return root.GetChild(i);
    }
    return nullptr;
}
// Waits for the level-up results' close button, a look at a time, and taps it.
Routine CloseResults(float look) {
    // Gives up after ten looks. A panel that is missing or hidden at a look ends the wait at once,
    // while a shown panel whose close button is not active yet is looked at again.
    for (int tries = 0; tries < 10; ++tries) {
        co_await WaitForSecondsRealtime(look);
        ReinforceResultPanel* results = GrowthUi::Results();
        Button* close = results ? results->button.Get() : nullptr;
        if (!results || !results->gameObject().activeInHierarchy()) co_return;
        if (close && close->gameObject().activeInHierarchy()) {
            TapAt(&close->gameObject());
            co_await WaitForSecondsRealtime(look);
            co_return;
        }
    }
}
}  // namespace

void ScriptedPlayer::StartLibraryRound() {
    // Leaving here or on the next line does not move the time, so the next call tries again.
    if (InRound() || Time::unscaledTime() < nextLibraryRound) return;
    if (!MainCanvasRef::instance() || !BottomButton(Bottom_panel::LibraryButton)) return;
    // Set before the round starts, so a round that ends early still waits the full interval before
    // the next.
    nextLibraryRound = Time::unscaledTime() + LibraryRoundSeconds;
    libraryRound = StartCoroutine(PlayLibrary());
}

// Handles the three kinds in turn and offers the bulk upgrade after each one's slots are filled. A
// null panel after a wait ends the coroutine without closing anything, since there is no screen
// left to tap.
Routine ScriptedPlayer::PlayLibrary() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!TapAt(BottomButton(Bottom_panel::LibraryButton))) co_return;
    co_await look();
    // The button reopens the screen seen last: from the mate screen its puppy tab leads back to the library.
    if (MatePanel* mates = MatePanel::Instance(); mates && mates->gameObject().activeInHierarchy()) {
        if (!TapAt(Child(mates, "puppyButton"))) co_return;
        co_await look();
    }
    Library_panel* library = Library_panel::Instance();
    if (!library) co_return;
    if (Image* tab = library->menuImageList.empty() ? nullptr : library->menuImageList[0].Get()) {
        // The tab is tapped only when its panel is not already showing.
        if (!library->puppyPanel.Get() || !library->puppyPanel.Get()->activeSelf()) {
            TapAt(&tab->gameObject());
            co_await look();
        }
    }

    // Each open, empty sub slot gets the best owned puppy not yet in the party.
    for (std::size_t sub = 0; sub < 2; ++sub) {
        library = Library_panel::Instance();
        if (!library || sub >= library->preview_sub_slot.size()) co_return;
        Puppy_preview_sub* preview = library->preview_sub_slot[sub].Get();
        // A negative unit index marks an empty slot; a filled slot is left as it is, even if a
        // higher puppy is owned.
        if (!preview || preview->IsLocked() || preview->UnitIndex() >= 0) continue;
        Puppy_slot_object* best = nullptr;
        for (auto& slot : library->puppySlotList) {
            Puppy_slot_object* cell = slot.Get();
            // A level below 1 is treated as not owned. Worn puppies are passed over so that the
            // second slot does not take the one just placed in the first.
            if (!cell || !cell->gameObject().activeSelf() || cell->isEquiped || cell->level < 1) continue;
            // The comparison is strict, so the first of equals wins: levels 3, 5, 5 pick the
            // second cell.
            if (!best || cell->level > best->level) best = cell;
        }
        // The candidates do not depend on the slot, so when none is left for this one the next
        // slot would find none either.
        if (!best) break;
        Button* select = preview->select_button.Get();
        // Placing a puppy takes two taps: the slot's select button first, then the puppy's picture
        // in the grid.
        if (!select || !TapAt(&select->gameObject())) continue;
        co_await look();
        library = Library_panel::Instance();
        if (!library || !best) co_return;
        // The cell has to be brought into view first, because TapAt taps at its place on the
        // screen.
        ScrollTo(library->puppy_slot_scroll.Get(), best->gameObject());
        TapAt(best->puppy_image.Get() ? &best->puppy_image.Get()->gameObject() : nullptr);
        co_await look();
    }
    library = Library_panel::Instance();
    // The button is taken as ready when it wears the first of the upgrade images; with another one
    // it is not tapped.
    if (Image* bulk = library ? library->puppyUpgradeButtonImage.Get() : nullptr;
        bulk && bulk->sprite == library->upgradeButtonImageArray[0]) {
        if (TapAt(&bulk->gameObject())) co_await CloseResults(LookSeconds);
    }

    // The equipment tab: the best owned item of each open slot's kind, when it beats the worn one.
    library = Library_panel::Instance();
    // With equipment still locked the round closes the library and ends here, so the mate screen
    // is not visited either.
    if (!library || library->menuImageList.size() < 2 || !UnlockPop::IsUnlock(UnlockContentType::Equip1)) {
        if (library) TapAt(Child(library, "exitButton"));
        co_return;
    }
    TapAt(&library->menuImageList[1].Get()->gameObject());
    co_await look();
    for (std::size_t k = 0; k < 3; ++k) {
        library = Library_panel::Instance();
        if (!library || k >= library->equipmentPreviewArray.size()) co_return;
        const EquipmentPreview* slot = library->equipmentPreviewArray[k].Get();
        if (!slot || slot->IsLocked()) continue;
        const float worn = Library_panel::CalculateEquipStatus(slot->TypeIndex(), slot->UnitIndex());
        EquipmentSlotObject* best = nullptr;
        // The worn item's value is the bar to beat, so an equal item causes no swap: against a
        // worn 12, items of 10, 12 and 15 pick the 15, while 10 and 12 alone pick nothing.
        float bestValue = worn;
        for (auto& each : library->equipmentSlotList) {
            EquipmentSlotObject* cell = each.Get();
            // Slot k takes only items whose type index is k, and the item must also be listed in
            // the grid to be tapped there.
            if (!cell || static_cast<std::size_t>(cell->TypeIndex()) != k || cell->level < 1 || cell->isEquiped ||
                !cell->IsListed())
                continue;
            const float value = Library_panel::CalculateEquipStatus(cell->TypeIndex(), cell->UnitIndex());
            if (value > bestValue) {
                best = cell;
                bestValue = value;
            }
        }
        if (!best || !best->equipButton.Get()) continue;
        // Unlike puppies and mates, an item is put on by the button on its own cell, with no tap
        // on the slot first.
        ScrollTo(library->equipmentSlotScroll.Get(), best->gameObject());
        TapAt(&best->equipButton.Get()->gameObject());
        co_await look();
    }
    library = Library_panel::Instance();
    if (Image* bulk = library ? library->equipmentUpgradeButtonImage.Get() : nullptr;
        bulk && bulk->sprite == library->upgradeButtonImageArray[0]) {
        if (TapAt(&bulk->gameObject())) co_await CloseResults(LookSeconds);
    }

    // The mate screen: each open, empty mate slot gets the best owned mate not yet worn.
    if (!UnlockPop::IsUnlock(UnlockContentType::Mate1) || !TapAt(Child(Library_panel::Instance(), "mateButton"))) {
        if ((library = Library_panel::Instance())) TapAt(Child(library, "exitButton"));
        co_return;
    }
    co_await look();
    for (std::size_t k = 0; k < 3; ++k) {
        MatePanel* mates = MatePanel::Instance();
        if (!mates || k >= mates->matePreviewArray.size()) co_return;
        MatePreview* slot = mates->matePreviewArray[k].Get();
        if (!slot || slot->IsLocked() || slot->UnitIndex() >= 0) continue;
        MateSlotObject* best = nullptr;
        for (auto& each : mates->mateSlotList) {
            MateSlotObject* cell = each.Get();
            if (!cell || !cell->gameObject().activeSelf() || cell->isEquiped || cell->level < 1) continue;
            // A mate with its own puppy in the same slot counts first.
            const bool buddy = cell->unitIndex == CurrentParty::PuppyAt(k);
            // A matching mate replaces any earlier pick and ends the search: after a level 9
            // stranger, a level 2 match still wins. Without a match the highest level wins, and
            // the first of equals stays.
            if (!best || buddy || cell->level > best->level) best = cell;
            if (buddy) break;
        }
        if (!best || !slot->selectButton.Get() || !TapAt(&slot->selectButton.Get()->gameObject())) continue;
        co_await look();
        mates = MatePanel::Instance();
        if (!mates) co_return;
        ScrollTo(mates->verticalScrollbar.Get(), best->gameObject());
        TapAt(best->mateImage.Get() ? &best->mateImage.Get()->gameObject() : nullptr);
        co_await look();
    }
    MatePanel* mates = MatePanel::Instance();
    if (!mates) co_return;
    if (GameObject* bulk = mates->mateUpgradeButton.Get()) {
        // The upgrade button is tapped only if some mate can rise: owned, below level 100 and with
        // experience of at least its level plus 2. A level 5 mate therefore needs 7.
        bool any = false;
        for (const auto& record : Data::pbData.userMateList)
            any = any || (record.level > 0 && record.level < 100 && record.exp >= record.level + 2);
        if (any && TapAt(bulk)) co_await CloseResults(LookSeconds);
    }
    // The panel is fetched again after the possible wait above; if it is gone, Child gives null
    // and the tap does nothing.
    TapAt(Child(MatePanel::Instance(), "exitButton"));
}
