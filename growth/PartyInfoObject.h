#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class PartyInfoObject;
class TextMeshPro_OutlineObject;

// What a preset slot or a grid cell holds.
enum class PartyInfoCategory { None = -1, Puppy = 0, Mate = 1, Skill = 2 };

// One slot of a preset card: the unit at list position currentIndex, or empty (-1).
class SlotObject final : public UiBehaviour {
public:
    ObjectRef<Button> emptyButton;
    ObjectRef<Image> unitImage;
    ObjectRef<Image> gradeImage;
    ObjectRef<GameObject> coverImage;
    ObjectRef<Button> button;
    PartyInfoCategory category = PartyInfoCategory::None;
    int currentIndex = -1;

    void ChangeImage(int index);
    void SetInteractable(bool interactable);
};

// One cell of a card's selection grid: a puppy, mate or skill the player may pick for the selected slot.
class PresetUnitSelectSlot final : public UiBehaviour {
public:
    ObjectRef<PartyInfoObject> parent;
    ObjectRef<Image> unitImage;
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> coverImage;
    ObjectRef<Button> button;
    ObjectRef<Text> levelText;
    ObjectRef<GameObject> usingText;
    // [0] owned, [1] not owned.
    std::vector<std::string> coverSpriteList = {"preset_cover_owned", "preset_cover_missing"};
    PartyInfoCategory category = PartyInfoCategory::None;
    int index = -1;

    void Initialize(PartyInfoCategory kind, int unitIndex);
    void _OnClickButton();
};

// The card of one party preset: its three puppies and mates and five skills, the drop-down grid to change a
// slot, and the button that puts the preset in use.
class PartyInfoObject final : public UiBehaviour {
public:
    static constexpr float SELECT_PANEL_MIN = 72.0f;
    static constexpr float SELECT_PANEL_MAX = 745.0f;
    static constexpr float SELECT_PANEL_SPEED = 1490.0f;

    int partyIndex = 0;
    std::vector<ObjectRef<SlotObject>> puppySlotList;
    std::vector<ObjectRef<SlotObject>> mateSlotList;
    std::vector<ObjectRef<SlotObject>> skillSlotList;
    ObjectRef<RectTransform> selectPanel;
    // The puppy, mate and skill grids' contents, in category order.
    std::vector<ObjectRef<GameObject>> selectPanelList;
    ObjectRef<GameObject> selectArrow;
    ObjectRef<Image> activePanel;
    ObjectRef<TextMeshPro_OutlineObject> activeText;
    ObjectRef<GameObject> checkImage;
    std::vector<std::string> activeSpriteList = {"preset_active", "preset_inactive"};
    std::vector<ObjectRef<PresetUnitSelectSlot>> selectPuppySlotList;
    std::vector<ObjectRef<PresetUnitSelectSlot>> selectMateSlotList;
    std::vector<ObjectRef<PresetUnitSelectSlot>> selectSkillSlotList;
    PartyInfoCategory currentCategory = PartyInfoCategory::None;
    int currentIndex = -1;

    static PartyInfoObject& Create(GameObject& parent, int partyIndex);

    void InitPanel(bool closeSelectPanel);
    void _OnClickPuppySlot(int index);
    void _OnClickMateSlot(int index);
    void _OnClickSkillSlot(int index);
    void ChangeUnit(PartyInfoCategory category, int unitIndex);
    bool IsEquip(PartyInfoCategory category, int unitIndex) const;
    void _OnClickActiveButton();
    // The card's height with its drop-down as it stands now.
    float Height() const;

    void Update() override;

private:
    void SelectSlot(PartyInfoCategory category, int index);
    std::vector<ObjectRef<SlotObject>>& SlotsOf(PartyInfoCategory category);
    const std::vector<ObjectRef<SlotObject>>& SlotsOf(PartyInfoCategory category) const;
    void BuildOrRefreshGrid(PartyInfoCategory category, std::size_t rows);
    // Writes one slot of this card's preset (not in use).
    void WriteStored(PartyInfoCategory category, int slot, int position);
    void ApplyLive(PartyInfoCategory category, int slot, int position, bool isInit);
};
