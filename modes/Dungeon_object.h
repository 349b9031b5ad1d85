#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/TextMeshPro_OutlineObject.h"

// One row of the dungeon hub: the tickets held against the daily cap and the entry button, which opens the
// dungeon's entry pop-up with a ticket and otherwise offers a rewarded advertisement for one. A row whose content
// is still locked lies under a cover that takes its taps. Redrawn every frame while shown.
class Dungeon_object final : public Behaviour {
public:
    // Looks of the entry button.
    enum Look { TicketLook = 0, AdLook = 1, EmptyLook = 2 };
    static constexpr int AdTermSeconds = 180;

    int index = -1;
    ObjectRef<Image> titleImage;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<Image> ticketImage;
    ObjectRef<TextMeshPro_OutlineObject> ticketValueText;
    ObjectRef<Image> buttonImage;
    ObjectRef<TextMeshPro_OutlineObject> buttonText;
    ObjectRef<GameObject> buttonAdImage;
    ObjectRef<GameObject> coverImage;
    ObjectRef<TextMeshPro_OutlineObject> coverText;
    std::vector<std::string> buttonSpriteList{"dungeon_button_ticket", "dungeon_button_ad", "dungeon_button_empty"};

    // A row of the hub for dungeon index under parent.
    static Dungeon_object& Create(GameObject& parent, int index);

    void IntializeObject();
    // The daily ticket cap: 3 for a club member, else 2.
    static int GetMaxTicket();
    bool CheckSystemUnlocked() const;
    void OnClickButton();
    void AdLog() const;
    void OnClickHelp();

    void Update() override;

private:
    void AdGrant();
};
