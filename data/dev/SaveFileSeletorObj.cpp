/*
 * Builds a column of tappable rows under a selector object, one for each entry of
 * FileSave::saveList, and loads the one tapped. ShowSelector removes old rows, refreshes the list,
 * creates and fills the new rows and activates the selector last. A tap goes through the button's
 * listener to OnClick, which loads the snapshot, runs the continuation and hides the selector.
 */
#include "data/dev/SaveFileSeletorObj.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UiLayout.h"

SaveFileSeletorObj& SaveFileSeletorObj::Create(GameObject& selector, int row) {
    GameObject& object = GameObject::Create("SaveFileSeletorObj", &selector);
    Image& face = object.AddComponent<Image>();
    face.sprite = "popup_button";
    RectTransform& rect = face.rectTransform();
    UiLayout::Place(rect, "SaveFileSeletorObj");
    if (const std::optional<std::vector<float>> spacing = UiLayout::Values("SaveFileSeletorObj.spacing");
        spacing && !spacing->empty()) {
        // Rows are offset from the one placed position: with a spacing of 80, row 0 stays there
        // and row 2 is moved by -160 in y.
        rect.anchoredPosition.y -= static_cast<float>(row) * spacing->front();
    }
    GameObject& label = GameObject::Create("savename", &object);
    Text& text = label.AddComponent<Text>();
    UiLayout::Stretch(text.rectTransform());

    SaveFileSeletorObj& entry = object.AddComponent<SaveFileSeletorObj>();
    entry.savename = &text;
    entry.selector = &selector;
    object.AddComponent<Button>().onClick.AddListener([self = ObjectRef<SaveFileSeletorObj>(&entry)] {
        if (SaveFileSeletorObj* tapped = self.Get()) tapped->OnClick();
    });
    return entry;
}

void SaveFileSeletorObj::ShowSelector(GameObject& selector, const Action& done) {
    // Held in a vector of its own, so the loop does not walk the selector's child list while
    // objects are being destroyed.
    const std::vector<GameObject*> earlier = selector.children();
    for (GameObject* old : earlier) Object::Destroy(*old);
    FileSave::LoadFileList();
    int row = 0;
    // Positions follow the list order, so the entry without a file that LoadFileList puts in front
    // takes row 0.
    for (const FileSave::SaveList& data : FileSave::saveList) Create(selector, row++).Setup(data, done);
    selector.SetActive(true);
}

void SaveFileSeletorObj::Setup(const FileSave::SaveList& data, Action done) {
    savedata = data;
    // An empty function is swapped for one that does nothing, so action can be called without a
    // check.
    action = done ? std::move(done) : Action([] {});
    if (Text* label = savename.Get()) label->text = data.name + "  " + data.time;
}

void SaveFileSeletorObj::OnClick() {
    // The selector goes away with this entry; keep what the tap needs.
    const FileSave::SaveList data = savedata;
    const Action done = action;
    const ObjectRef<GameObject> shown = selector;
    data.Load(done);
    // done has run inside Load by now and may have removed the selector, so the reference is
    // looked up again here.
    if (GameObject* hidden = shown.Get()) hidden->SetActive(false);
}
