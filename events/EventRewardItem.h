#pragma once
#include <optional>

#include "data/AttendanceData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// One cell of the attendance reminder: the first reward of an attendance day still to come, and its amount.
class EventRewardItem final : public UiBehaviour {
public:
    ObjectRef<Image> rewardImage;
    ObjectRef<RichText> countText;
    std::optional<AttendanceData> attendanceData;
    int count = 0;

    // The cell template.
    static void Template(GameObject& root);

    // Shows attendance day remainDay (0-based).
    void Init(int remainDay);
    // Takes other's amount and destroys other's cell.
    void CombineWith(EventRewardItem& other);

    // The day's first reward type and index, the pair equal rewards share; (-1, -1) for a day without rewards.
    int FirstType() const;
    int FirstIndex() const;
};
