#pragma once
#include <string>
#include <vector>

#include "data/TranslateData.h"
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

// The loading scene's server component: the fields that the backend calls read and write, the translation load
// and the table readers of the start routine.
class ServerManager : public Behaviour {
public:
    static constexpr const char* TranslateSheet = "XL1_003.Translate";
    static constexpr const char* LevelSheet = "XL1_033.Exp";

    // Tester custom-login mode: logins go to the custom-login path.
    static inline bool isCustomLoginMode = false;

    // The game clock; 0 ticks until the first server-time reply.
    DateTime servertime = DateTime::MinValue();
    // The account is new; set from the login reply.
    bool user_new = false;

    // The live instance, or nullptr.
    static ServerManager* Instance();
    // The instance's servertime, 0 ticks without an instance.
    static DateTime ServerTime();

    // Fills the table store's translation dictionaries: at once from the built-in text, each key kept by its first
    // row; then, once the sheet store holds the translation sheet, from the sheet, whose rows replace those under
    // the same key. Then the scene texts are translated again and the loading manager learns it is done. A table
    // set without the sheet leaves the built-in texts (logged).
    Routine GetTranslateData();
    // The entries of a translation source's rows, row 0 being the header: "%&" becomes a line break, cells split on
    // TAB; a row with an empty first cell ends the source, and one with fewer than four cells or a first cell
    // that is no integer is passed over. Cells: index, English, Korean, Traditional Chinese, Indonesian (optional).
    static std::vector<TranslateData> ReadTranslateRows(const std::vector<std::string>& rows);
    // The built-in text's rows: every "End" ends one.
    static std::vector<std::string> SplitBuiltInRows(const std::string& text);

    // The level table of the table store from the level sheet, whose rows may end with CR and VT or with VT alone.
    // False (logged) without a store or the sheet, or when a row holds no number.
    static bool ParseLevelData();

    void Awake() override;

    static void ResetForTests();
};
