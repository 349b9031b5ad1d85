/*
 * Fills a counter's picture and amount from the saved user data, according to the kind of goods
 * set in wanytype, which must be chosen before InitializeData is called.
 */
#include "growth/RelicItemResource.h"

#include <string>

#include "data/Data.h"
#include "data/LanguageManager.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr const char* MysteryUpgrade1 = "mystery_upgrade_1";
}  // namespace

void RelicItemResource::InitializeData() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    int64_t count = 0;
    const char* sprite = nullptr;
    switch (wanytype) {
        case RelicGoods::MysteryPiece:
            sprite = ItemSprites::mysteryPiece;
            count = user.mysteryPiece;
            break;
        case RelicGoods::Upgrade1:
            sprite = MysteryUpgrade1;
            count = user.mysteryUpgrade1;
            break;
        default:
            // An unknown kind leaves picture and text as they were, so sprite is never null below.
            return;
    }
    if (Image* image = itemImage.Get()) image->sprite = sprite;
    if (TextMeshPro_OutlineObject* text = countText.Get())
        text->SetText(std::to_string(count) + " " + LanguageManager::TranslateSingleWord("개") + " ");
}
