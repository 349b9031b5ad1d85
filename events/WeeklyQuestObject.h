#pragma once
#include <optional>

#include "data/WeeklyQuestData.h"
#include "events/QuestObject.h"

// A weekly quest's row; an inactive quest hides its row.
class WeeklyQuestObject final : public QuestObject {
public:
    std::optional<WeeklyQuestData> data;

    static WeeklyQuestObject& Create(GameObject& parent, int index);
    void InitializeObject(const WeeklyQuestData* quest);

protected:
    QuestList List() const override;
    void Redraw() override;
};
