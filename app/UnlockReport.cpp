#include "app/UnlockReport.h"

#include "guide/UnlockData.h"

std::vector<UnlockContentType> UnlockReport::OpenedBetween(int after, int best) {
    std::vector<UnlockContentType> opened;
    // The kept rows, one per type, in ascending stage value.
    for (const UnlockData& row : UnlockData::list) {
        const int value = row.StageValue();
        if (value > after && value <= best) opened.push_back(row.type);
    }
    return opened;
}

std::string_view UnlockReport::Name(UnlockContentType type) {
    return UnlockData::GetTypeName(type);
}
