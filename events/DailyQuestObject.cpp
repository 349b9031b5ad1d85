/*
 * Binds a daily quest's table data to its row and draws it with the progress and claim state kept
 * under the same index.
 */
#include "events/DailyQuestObject.h"

#include "events/QuestList.h"

DailyQuestObject& DailyQuestObject::Create(GameObject& parent, int index) {
    GameObject& object = GameObject::Create("DailyQuestObject" + std::to_string(index), &parent);
    DailyQuestObject& row = object.AddComponent<DailyQuestObject>();
    row.index = index;
    Build(row);
    return row;
}

void DailyQuestObject::InitializeObject(const DailyQuestData* quest) {
    // The row keeps a copy, so Redraw can pass null and repaint the same quest with fresh
    // progress.
    if (quest) data = *quest;
    if (!data) return;
    const QuestList list = QuestList::Daily();
    Draw(data->dailyName, list.Progress(index), data->dailyTarget, data->dailyRewardType, data->dailyReward,
         list.Claimed(index));
}

QuestList DailyQuestObject::List() const {
    return QuestList::Daily();
}

void DailyQuestObject::Redraw() {
    InitializeObject(nullptr);
}
