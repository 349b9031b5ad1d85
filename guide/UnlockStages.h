#pragma once
#include <string>
#include <vector>

#include "engine/text/Formatter.h"
#include "guide/UnlockContentType.h"

// The stage at which each content opens, in unlock-table order. Until the unlock rows are read in guide/, the
// scene's builder (or a test) fills the list.
class UnlockStages {
public:
    struct Row {
        UnlockContentType type = UnlockContentType::None;
        int chapter = 0;
        int stage = 0;
    };

    static inline std::vector<Row> list;

    static const Row* Find(UnlockContentType type) {
        for (const Row& row : list) {
            if (row.type == type) return &row;
        }
        return nullptr;
    }
    // "chapter - stage" of the type's unlock row; "0 - 0" when it has none.
    static std::string GetOpenStageString(UnlockContentType type) {
        const Row* row = Find(type);
        return Formatter::Format("{0} - {1}", {row ? row->chapter : 0, row ? row->stage : 0});
    }

    static void ResetForTests() { list.clear(); }
};
