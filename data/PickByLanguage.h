#pragma once
#include "engine/io/PlayerPrefs.h"

// The text of a table row in the player's language, read from the preference "Language" at each call: 41 picks
// the Traditional Chinese text, 23 the Korean one, any other value (an unset preference reads as 0) the English.
template <typename T>
const T& PickByLanguage(const T& tw, const T& kor, const T& eng) {
    switch (PlayerPrefs::Instance().GetInt("Language")) {
        case 41:
            return tw;
        case 23:
            return kor;
        default:
            return eng;
    }
}
