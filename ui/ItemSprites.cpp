/*
 * Asks the table store for equipment sprite names, giving an empty string without a store.
 */
#include "ui/ItemSprites.h"

#include "data/DBManager.h"

std::string ItemSprites::Equipment(int equipmentType, int position) {
    const DBManager* store = DBManager::Instance();
    return store ? store->GetEquipmentSprite(equipmentType, position) : std::string();
}
