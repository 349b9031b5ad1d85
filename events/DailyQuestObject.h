#pragma once
#include <optional>

#include "data/DailyQuestData.h"
#include "events/QuestObject.h"

// A daily quest's row.
class DailyQuestObject final : public QuestObject {
public:
    std::optional<DailyQuestData> data;

    // A row object under parent with its widgets.
    static DailyQuestObject& Create(GameObject& parent, int index);
    // Binds the row to quest (null keeps the bound one) and redraws it.
    void InitializeObject(const DailyQuestData* quest);

protected:
    QuestList List() const override;
    void Redraw() override;
};
