/*
 * Picks a mate's texts by language, returning references into the row.
 */
#include "data/MateData.h"

#include "data/PickByLanguage.h"

const std::string& MateData::NameTranslate() const {
    return PickByLanguage(mateNameTw, mateNameKor, mateNameEng);
}

const std::string& MateData::InfoTranslate() const {
    return PickByLanguage(infoTw, infoKor, infoEng);
}
