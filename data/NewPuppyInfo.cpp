/*
 * Picks a puppy's texts by language; the references returned are valid only while the row lives.
 */
#include "data/NewPuppyInfo.h"

#include "data/PickByLanguage.h"

const std::string& NewPuppyInfo::NameTranslate() const {
    return PickByLanguage(nameTw, nameKor, nameEng);
}

const std::string& NewPuppyInfo::InfoTranslate() const {
    return PickByLanguage(infoTw, infoKor, infoEng);
}

// Picks a whole list, so languages do not mix.
const std::vector<std::string>& NewPuppyInfo::PassiveInfoTranslate() const {
    return PickByLanguage(passiveInfoTwList, passiveInfoKorList, passiveInfoEngList);
}
