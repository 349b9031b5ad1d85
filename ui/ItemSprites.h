#pragma once
#include <string>

// Sprite names of the pictures that reward cells, info pop-ups and flying icons show. The art is the renderer's;
// the names follow one scheme so that every list position has its picture: "<list>_<position>". Equipment
// pictures come from the table store's lists.
class ItemSprites {
public:
    // Grade backgrounds, by grade 0-4.
    static std::string Grade(int gradeIndex) { return Indexed("grade_bg", gradeIndex); }
    // Position 0 gold (bones), 1 diamonds (meat), from 2 the other goods (2 is the digging shovel).
    static std::string Goods(int index) { return Indexed("goods", index); }
    // By list position in the table store.
    static std::string Puppy(int position) { return Indexed("puppy", position); }
    static std::string Mate(int position) { return Indexed("mate", position); }
    static std::string Skill(int position) { return Indexed("skill", position); }
    // Weapon (0), armour (1) or accessory (2) at a list position, from the table store's picture lists; none
    // without a store.
    static std::string Equipment(int equipmentType, int position);
    static std::string SummonTicket(int summonKind) { return Indexed("summon_ticket", summonKind); }
    static std::string DungeonTicket(int dungeonKind) { return Indexed("dungeon_ticket", dungeonKind); }
    // Flying reward icon, by icon type.
    static std::string Particle(int type) { return Indexed("item_particle", type); }

    static constexpr const char* mysteryPiece = "mystery_piece";
    static constexpr const char* luckybox = "lucky_box";
    static constexpr const char* spuppybox = "super_puppy_box";
    static constexpr const char* rouletteticket = "roulette_ticket";

private:
    static std::string Indexed(const char* list, int index) { return std::string(list) + "_" + std::to_string(index); }
};
