/*
 * Builds a weekly quest's row and fills it from its own copy of the quest and from the weekly
 * QuestList's progress and claim state at the row's index.
 */
#include "events/WeeklyQuestObject.h"

#include "events/QuestList.h"

WeeklyQuestObject& WeeklyQuestObject::Create(GameObject& parent, int index) {
    GameObject& object = GameObject::Create("WeeklyQuestObject" + std::to_string(index), &parent);
    WeeklyQuestObject& row = object.AddComponent<WeeklyQuestObject>();
    row.index = index;
    Build(row);
    return row;
}

void WeeklyQuestObject::InitializeObject(const WeeklyQuestData* quest) {
    // Null keeps the quest from an earlier call, which is how Redraw refreshes the row; without
    // one, nothing is drawn.
    if (quest) data = *quest;
    if (!data) return;
    if (!data->isActivate) {
        gameObject().SetActive(false);
        return;
    }
    // An earlier inactive quest may have hidden this row.
    gameObject().SetActive(true);
    const QuestList list = QuestList::Weekly();
    Draw(data->weeklyName, list.Progress(index), data->weeklyTarget, data->weeklyRewardType, data->weeklyReward,
         list.Claimed(index));
}

QuestList WeeklyQuestObject::List() const {
    return QuestList::Weekly();
}

void WeeklyQuestObject::Redraw() {
    InitializeObject(nullptr);
}
