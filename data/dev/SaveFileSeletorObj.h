#pragma once
#include <functional>

#include "data/dev/FileSave.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// One entry of the start-up snapshot selector: a tap loads its snapshot (the first entry keeps the record just
// loaded), hides the selector and lets the start-up go on.
class SaveFileSeletorObj final : public UiBehaviour {
public:
    using Action = std::function<void()>;

    ObjectRef<Text> savename;
    FileSave::SaveList savedata;
    Action action = [] {};
    // The selector this entry belongs to; wired when the entry is made.
    ObjectRef<GameObject> selector;

    // One tappable entry under the selector, at row position row.
    static SaveFileSeletorObj& Create(GameObject& selector, int row);
    // The start-up selector: the user's snapshot list, one entry each with done, then the selector shown. Entries
    // of an earlier showing are removed.
    static void ShowSelector(GameObject& selector, const Action& done);

    // Shows the label, two spaces and the time.
    void Setup(const FileSave::SaveList& data, Action done);
    void OnClick();
};
