#pragma once
#include <cstdint>
#include <string>

// One row of the mate table; a mate's id is the id of its puppy, and the two stand at the same list position.
struct MateData {
    int32_t index = 0;
    std::string mateNameKor{};
    std::string mateNameEng{};
    std::string infoKor{};
    std::string infoEng{};
    std::string grade{};
    int32_t gradeIndex = 0;
    // 0 Active, 1 Honest, 2 Wacky: also the party bonus the mate feeds (attack, life, critical damage).
    int32_t personality = 0;
    // The bonus while equipped and its growth in percent per level.
    int64_t mountValue = 0;
    float mountPerLevel = 0.0f;
    // The attack bonus for owning the mate and its growth in percent per level.
    int32_t retentionValue = 0;
    float retentionPerLevel = 0.0f;
    // Replaces mountValue while the mate stands with its buddy puppy at relationship level 10.
    float buddyValue = 0.0f;
    // Percent of the party's life a buddy mate heals each second from relationship level 5 on.
    float relationshipValue = 0.0f;
    std::string mateNameTw{};
    std::string infoTw{};

    const std::string& NameTranslate() const;
    const std::string& InfoTranslate() const;
};
