#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

// The new player of a headless run: taps the buttons a new player must tap to go on (the guest login, the
// terms, the trial offer it declines), through the same handlers a tap reaches, after a short look at each, and never
// while a backend request is on its way. In the game it spends its gold on the gold upgrades, pulls what the summon
// cards allow, builds the party in the library and runs the alchemy, one screen at a time, tapping as a finger would.
class ScriptedPlayer final : public Behaviour {
public:
    // Unscaled seconds a button is shown before it is tapped.
    static constexpr float LookSeconds = 0.5f;
    // Unscaled seconds between searches for a button that does not exist yet. A button once found is watched
    // directly: searching the whole scene every frame would cost more than the battle.
    static constexpr double SearchSeconds = 1.0;

    // In the order tried, the panel in front first; a path as UiInput::FindClickable takes it.
    std::vector<std::string> buttons = {"TermsPanel/AllAgreeButton", "TermsPanel/NextButton",
                                        "Guest_login_panel/StartButton", "Login_panel/GuestButton",
                                        // The offer pages the HUD promotes: a new player looks and closes them.
                                        "FirstTimePackagePop/backImg/closeButton", "HardPackagePop/backImg/closeButton",
                                        "SuperSummonPackagePop/backImg/closeButton",
                                        "MatePackagePop/backImg/closeButton", "PickupPackagePop/backImg/closeButton",
                                        // The trial without advertisements, declined for now, and the upgrade
                                        // hint that a first skill pull may leave over the shop.
                                        "experienceAdRemovePop/afterPanel/closeButton",
                                        "experienceAdRemovePop/beforePanel/closeButton",
                                        "upgradeTutorialPop/panelBG/laterButton"};

    // Unscaled seconds between two looks at the upgrade rows.
    static constexpr double UpgradeLookSeconds = 0.5;
    bool buysUpgrades = true;

    // Unscaled seconds the party loops its stage after a lost boss fight, buying upgrades, before the boss is
    // tried again.
    static constexpr double BossRetrySeconds = 90.0;

    // Game seconds between two visits of the alchemy screen.
    static constexpr double AlchemyVisitSeconds = 120.0;

    // Seconds between two steps of the summon round.
    static constexpr double SummonStepSeconds = 1.0;
    // Game seconds between two visits of the library and mate screens.
    static constexpr double LibraryRoundSeconds = 300.0;

    void Update() override;

private:
    // With step 1 selected, taps the cheapest upgrade row it can afford (of equal costs the one with the lower row
    // index), when nothing lies in front of its button; selects step 1 first. True when it tapped.
    bool TapCheapestUpgrade();
    // Taps the centre of the button as a finger would, when the button is what a tap there reaches; what lies in
    // front instead is said once while it stays (lastBlocker remembers it).
    bool TapIfInFront(Button& button, const std::string& what, std::string& lastBlocker);
    double upgradeLookedAt = -UpgradeLookSeconds;
    std::string upgradeBlocker;

    // Taps the boss button of the stage loop once it has been shown for BossRetrySeconds. True when it tapped.
    bool RetryBoss();
    double loopSeenAt = -1.0;
    std::string bossBlocker;

    // Once the alchemy opens: collects the finished slots and sends the best free puppy to each idle open slot,
    // then goes back to the upgrades. Every step is a tap through hit-testing.
    void VisitAlchemy();
    Routine AlchemyRound();
    bool alchemyBusy = false;
    double alchemyVisitAt = AlchemyVisitSeconds;

    // On an open card: claims a ready level reward, takes the advertisement pull when it shows and is out of its
    // cooldown, ticket pulls and affordable diamond pulls; closes the results; prints each batch.
    void PlaySummons();
    // The first summon kind (puppy, equipment, skill) whose open card has something to take; -1 when none has.
    static int SummonKindToPlay();
    void ReportBatch();
    static bool TapPath(const std::string& path);

    double summonStepAt = 0;
    int reportedBatches = 0;
    bool openedShop = false;
    // Once the game scene runs: fills the open party slots with owned puppies, equips the best item and a mate per
    // open slot and runs the bulk level-ups, then goes back to the upgrade tab. Every step is a tap at a control's
    // centre, through hit-testing, a look apart.
    Routine PlayLibrary();
    void StartLibraryRound();

    // The mini-game round: once the walk unlocks, opens the ramble menu every RambleRoundSeconds, sweeps the walk
    // and plays each unlocked game that has a ticket (or an advertisement ticket) untouched to its result.
    static constexpr double RambleRoundSeconds = 600.0;
    void StartRambleRound();
    Routine PlayRamble();
    RoutineHandle rambleRound;
    double nextRambleRound = RambleRoundSeconds;
    // The tickets each game held after the last round, to tell refills apart.
    int rambleTickets[3] = {0, 0, 0};

    // An alchemy, library or mini-game round has its screen open.
    bool InRound() const { return alchemyBusy || libraryRound.IsRunning() || rambleRound.IsRunning(); }

    // Finds, once a second, the buttons of the list that do not exist yet, shown or not; watched[i] holds the
    // control of buttons[i] once found.
    void LookForButtons();

    std::vector<ObjectRef<Selectable>> watched;
    double searchedAt = -SearchSeconds;
    std::string seen;
    RoutineHandle libraryRound;
    double nextLibraryRound = LibraryRoundSeconds;
    float shownFor = 0.0f;
};
