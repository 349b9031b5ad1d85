/*
 * Hands a skill's three language texts to PickByLanguage in the order Tw, Kor, Eng.
 */
#include "data/SkillData.h"

#include "data/PickByLanguage.h"

const std::string& SkillData::NameTranslate() const {
    return PickByLanguage(skillNameTw, skillNameKor, skillNameEng);
}

const std::string& SkillData::InfoTranslate() const {
    return PickByLanguage(infoTw, infoKor, infoEng);
}
