#pragma once
#include <deque>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockData.h"
#include "ui/Popups.h"

class TextMeshPro_OutlineObject;

// The one rule of what the player's best stage has opened, the texts that say from which stage a content opens,
// and the announcements at a new best stage: the banner (UnlockNotice) and the HUD lines (UnlockLine). As a
// pop-up it shows one row's announcement with a button that leads to the content.
class UnlockPop final : public Popups {
public:
    static constexpr int PopupSortOrder = 50;

    // The best stage value already announced; -1 until the first check of the run records it.
    static inline int lastStageValue = -1;
    // Rows waiting for the banner.
    static inline std::deque<UnlockData> unlockQueue;
    // Each content that opened at a new best stage, the first one after launch included (whose check only
    // records), in unlock-list order. Listeners stay for the run; remove yours with the id AddListener gave.
    static inline UiEvent<const UnlockData&> contentOpened;

    ObjectRef<TextMeshPro_OutlineObject> unlockText;
    UnlockData thisData;

    static void Template(GameObject& root);

    // chapter × 100 + stage.
    static int GetStageValue(int chapter, int stage);
    // The player's best chapter and stage as one stage value.
    static int BestStageValue();
    // A type without a row stays locked.
    static bool IsUnlock(UnlockContentType type);
    // The content opened exactly at the best stage.
    static bool IsUnlockNow(UnlockContentType type);
    // False, and both 0, for a type without a row.
    static bool GetOpenStage(UnlockContentType type, int& chapter, int& stage);
    // "chapter - stage" of the type's row; empty for a type without a row.
    static std::string GetOpenStageString(UnlockContentType type);
    // chapter × 10 + stage of the type's row; 0 without a row.
    static int GetOpenStageIndex(UnlockContentType type);

    static void Init();
    // Announces what opened at a new best stage; the stage loop calls it after raising the best stage.
    static void CheckUnlock();

    void Setup(const UnlockData& data);
    void _OnClickGo();
    // Waits until no tutorial, pop-up or bottom-menu screen is in the way, then shows the pop-up for data. Runs on
    // the game manager, so it outlives whatever screen started it.
    static Routine WaitEmptyScreen(UnlockData data);
    // No tutorial, pop-up or bottom-menu screen is in the way; panels no subsystem registered are never in it.
    static bool ScreenIsEmpty();

    // Opens type at stage value 0, so it is open whatever the best stage.
    static void UnlockForTests(UnlockContentType type);
    // type loses its row: locked.
    static void LockForTests(UnlockContentType type);
    // No rows, nothing recorded or queued.
    static void ResetForTests();
};
