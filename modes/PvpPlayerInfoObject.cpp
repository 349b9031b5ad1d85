/*
 * Fills a party's name tag when SetTargetPlayer is called, then moves it in Update. The texts are
 * written only in that call, so a later change of name or level needs another call to show.
 */
#include "modes/PvpPlayerInfoObject.h"

#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "battle/OrthoCamera.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/ui/RectTransform.h"
#include "modes/PvpRivalPlayer.h"

void PvpPlayerInfoObject::SetTargetPlayer(PlayerFrame* target) {
    targetPlayer = target;
    // The target's type picks the source: a PvpRivalPlayer supplies its own public profile,
    // anything else, null included, shows the local user.
    const PvpRivalPlayer* rival = dynamic_cast<PvpRivalPlayer*>(target);
    isPvpPlayer = rival != nullptr;
    std::string name;
    std::string level;
    if (rival) {
        name = LanguageManager::GetDefaultNick(rival->publicUserInfoData.nickname.value_or(""));
        level = "Lv. " + std::to_string(rival->publicUserInfoData.level);
    } else {
        name = LanguageManager::GetDefaultNick(QuorServer::userNickname);
        level = "Lv. " + std::to_string(Data::pbData.newUserInfo.userLevel);
    }
    if (Image* flag = flagImage.Get()) flag->sprite = flagSpriteList[isPvpPlayer ? 1 : 0];
    if (Text* text = nameText.Get()) text->text = name;
    if (Text* text = levelText.Get()) text->text = level;
    if (Text* text = targetText.Get()) text->text = isPvpPlayer ? "RIVAL" : "ME";
}

void PvpPlayerInfoObject::Update() {
    const PlayerFrame* target = targetPlayer.Get();
    const GameManager* manager = GameManager::Instance();
    const OrthoCamera* view = manager ? manager->ContentsView() : nullptr;
    // Without a party or a camera the tag stays where it was last placed.
    if (!target || !view) return;
    // The tag is a canvas object: it goes where the race's camera shows the point above the party.
    view->PlaceOnCanvas(RectTransform::Of(gameObject()), target->gameObject().position() + Vector3{0.0f, Above, 0.0f});
}
