#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "guide/ComicManager.h"
#include "guide/DialogueManager.h"
#include "minigames/MinigameTickets.h"

// The new player of a headless run: taps the buttons a new player must tap to go on (the guest login, the
// terms, the trial offer it declines), through the same handlers a tap reaches, after a short look at each, and never
// while a backend request is on its way. In the game it spends its gold on the gold upgrades, pulls what the summon
// cards allow, builds the party in the library and runs the alchemy, spends its dungeon and PvP tickets and takes
// the free offers, one screen at a time, tapping as a finger would.
struct NewUserInfo;
class Popups;
class Upgrade_object;
class Upgrade_panel;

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
    // Unscaled seconds a pop-up left over the stage stays before it is closed as forgotten.
    static constexpr double ForgottenPopupSeconds = 120.0;
    bool buysUpgrades = true;
    // The share of power the row's next purchase adds, per gold it costs; 0 for a row that sells nothing.
    static double UpgradeGainPerGold(const Upgrade_panel& panel, const Upgrade_object& row);

    // Unscaled seconds the party loops its stage after a lost boss fight, buying upgrades, before the boss is
    // tried again.
    static constexpr double BossRetrySeconds = 90.0;

    // Game seconds between two visits of the alchemy screen.
    static constexpr double AlchemyVisitSeconds = 120.0;

    // Seconds between two steps of the summon round.
    static constexpr double SummonStepSeconds = 1.0;
    // Game seconds between two visits of the library and mate screens.
    static constexpr double LibraryRoundSeconds = 300.0;

    // A screen a round may leave open and the button that closes it.
    struct Closer {
        const char* popup;
        const char* close;
    };
    // The registry's pop-up of that name is shown.
    static bool PopupShown(const char* name);
    // The front pop-up on screen, or null: one that has hidden may stay listed above it a while.
    static Popups* FrontShownPopup();

    void Update() override;

private:
    // Closes the shown screens of the list, the first shown first, a look apart; gives up after CloseTries taps.
    static constexpr int CloseTries = 20;
    Routine CloseScreens(std::vector<Closer> screens);
    // With step 1 selected, taps the row whose next level adds the most power per gold (of equal gains the one
    // with the lower row index) once the gold pays for it, when nothing lies in front of its button; selects step 1
    // first. True when it tapped.
    bool TapBestUpgrade();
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
    // What the save gained between two snapshots, as a player reads it off the currency bar ("+1,000 gold,
    // +100 diamonds"; "nothing").
    static std::string PayBetween(const NewUserInfo& before, const NewUserInfo& after);
    // TapPath for a control that may be hidden or gone: false, with nothing tapped, unless it is active.
    static bool TapShown(const std::string& path);
    // The summon result covers the bottom bar until the summon flow closes it.
    static bool SummonResultOpen();
    // The side menu is open, by whichever round.
    static bool SideMenuShown();
    // The pop-up in front that keeps a side-menu round waiting: any but the side menu itself; null when none.
    static const Popups* SideMenuBlocker();
    // The side menu, closed by a tap beside it.
    static const std::vector<Closer> SideMenuScreens;
    // Closes, with the back key, a pop-up left on top of the stage for ForgottenPopupSeconds while no round has a
    // screen open.
    void CloseForgottenPopup();
    // Answers a message box left on screen with its button, after a look.
    void AnswerMessageBox();
    double messageBoxSeenAt = -1.0;
    std::string messageBoxBlocker;
    // Each pop-up seen on top with no round busy, and since when; forgotten once it closes.
    std::map<const Popups*, double> onTopSince;

    double summonStepAt = 0;
    int reportedBatches = 0;
    bool openedShop = false;
    // Once the game scene runs: fills the open party slots with owned puppies, equips the best item and a mate per
    // open slot and runs the bulk level-ups, then goes back to the upgrade tab. Every step is a tap at a control's
    // centre, through hit-testing, a look apart.
    Routine PlayLibrary();
    void StartLibraryRound();

    // The event round: play-time rewards, the free roulette spin, lucky boxes, a coin slot and the puzzle piece.
    static constexpr double EventShopRoundSeconds = 600.0;
    Routine PlayEventShop();
    void StartEventShopRound();
    RoutineHandle eventShopRound;
    double nextEventShopRound = EventShopRoundSeconds;

    // The events round: closes the attendance reminder, claims both attendances in the event hub opened from the HUD.
    static constexpr double EventVisitSeconds = 600.0;
    void VisitEvents();
    Routine PlayEvents();
    RoutineHandle eventRound;
    double eventVisitAt = 60.0;

    // The mini-game menu's round: once the walk unlocks, opens the ramble menu every RambleRoundSeconds, sweeps the
    // walk and sweeps each game that has a high score and a ticket, printing each pay and refill.
    static constexpr double RambleRoundSeconds = 600.0;
    void StartRambleRound();
    Routine PlayRamble();
    RoutineHandle rambleRound;
    double nextRambleRound = RambleRoundSeconds;
    // The tickets each game held after the last round, to tell refills apart; -1 before the first round.
    int rambleTickets[3] = {-1, -1, -1};

    // The concentration and recruit games: once a game is unlocked and holds a ticket, opens it from the dungeon
    // tab's ramble view, lets it run untouched to its result, prints the result and confirms it; each game once,
    // tried again a while later when the menu did not open it.
    struct GameRound {
        MinigameKind kind;
        const char* name;
        const char* playButton;
        // The summon tickets the result pays.
        const char* reward;
        // Game seconds after which a game that shows no result is left.
        double longestSeconds;
    };
    static const GameRound GameRounds[];
    // Game seconds between two looks for a game to play.
    static constexpr double GamesVisitSeconds = 60.0;
    void PlayMinigames();
    Routine PlayGame(const GameRound& round);
    RoutineHandle gameRound;
    std::vector<MinigameKind> gamesPlayed;
    double gamesVisitAt = GamesVisitSeconds;

    // The walk and the drones: with enough digs the walk is played from the ramble menu, digging when an item lies
    // inside the aim, each find printed, then left; a flying drone is tapped, a slot picked and the reward taken;
    // digs that come between walks are printed as the refill's.
    static constexpr double WalkVisitSeconds = 3600.0;
    static constexpr int WalkDigsToPlay = 20;
    void VisitWalk();
    Routine WalkRound();
    void TakeDrone();
    Routine DroneRound();
    void WatchDigRefill();
    void WatchWalk();
    // The shown walk's totals at the last look, per kind; -1 while not watched.
    std::array<float, 5> walkTotals{-1, -1, -1, -1, -1};
    bool walkBusy = false;
    bool droneBusy = false;
    double walkVisitAt = WalkVisitSeconds;
    int digsSeen = -1;

    // The dungeon round: every DungeonRoundSeconds once the dungeons open (the first a round in), from the tab, spends
    // the tickets of each dungeon it can enter, then its advertisement entry, playing each run to its result; a mate
    // rescue takes the first pair that may be rescued. Each advertisement entry is printed; the runs' ends print
    // themselves.
    static constexpr double DungeonRoundSeconds = 600.0;
    static const std::vector<Closer> DungeonScreens;
    // Game seconds a dungeon whose run was left unpaid is not entered again.
    static constexpr double DungeonRestSeconds = 3 * 3600.0;
    // A ticket or the advertisement entry is there for the dungeon, or for any, and it is not resting.
    bool DungeonDue(int index) const;
    bool DungeonDue() const;
    std::array<double, 4> dungeonRestUntil{};
    // Levels below its best the gold dungeon is started at, one more after each time-out.
    int goldLevelsDown = 0;
    void StartDungeonRound();
    Routine PlayDungeons();
    RoutineHandle dungeonRound;
    double nextDungeonRound = DungeonRoundSeconds;
    std::string dungeonBlocker;

    // The PvP round: every PvpRoundSeconds once PvP opens, while tickets are held, plays matches from the lobby
    // against its first opponent card, each to its result.
    static constexpr double PvpRoundSeconds = 600.0;
    void StartPvpRound();
    Routine PlayPvp();
    RoutineHandle pvpRound;
    double nextPvpRound = PvpRoundSeconds;

    // The shop's free offer: every OfferRoundSeconds once the shop opens, claims the meat tab's free card while it
    // is free or offers its advertisement, printing the pay.
    static constexpr double OfferRoundSeconds = 600.0;
    void StartOfferRound();
    Routine TakeFreeOffer();
    RoutineHandle offerRound;
    double nextOfferRound = 0.0;
    std::string offerBlocker;

    // The pass round: every PassRoundSeconds once the pass opens, claims the reached steps of each pass.
    static constexpr double PassRoundSeconds = 600.0;
    void StartPassRound();
    Routine ClaimPasses();
    RoutineHandle passRound;
    double nextPassRound = 0.0;

    // The coupon round: once a run, CouponFirstSeconds in, from the side menu's settings, types the welcome coupon
    // into the coupon field and redeems it, printing the pay or the refusal; tried again a while later while
    // something keeps the entry shut.
    static constexpr double CouponFirstSeconds = 600.0;
    static constexpr double CouponRetrySeconds = 60.0;
    static const std::vector<Closer> SettingsScreens;
    void StartCouponRound();
    Routine RedeemCoupon();
    RoutineHandle couponRound;
    bool couponTried = false;
    double nextCouponRound = CouponFirstSeconds;

    // Quest and starting-mission rounds: every so often, claims what their HUD buttons light, one screen at a time.
    static constexpr double QuestRoundSeconds = 180.0;
    static constexpr double QuestLookSeconds = 1.0;
    void StartQuestRound();
    Routine PlayQuests(bool quests, bool missions);
    RoutineHandle questRound;
    double nextQuestRound = QuestRoundSeconds;

    // The idle-reward round: once the idle reward opens, claims it at the start of a run (the time away) and
    // every IdleRoundSeconds after, through the HUD's idle button and the panel's receive button.
    static constexpr double IdleRoundSeconds = 4 * 3600.0;
    static constexpr double IdleRetrySeconds = 60.0;
    void StartIdleRound();
    Routine PlayIdle();
    RoutineHandle idleRound;
    double nextIdleRound = 0.0;

    // The notice round: once a game day, opens the notice board from the side menu, prints how many notices it
    // read and closes the board and the menu.
    static constexpr double NoticeRoundSeconds = 24 * 3600.0;
    static constexpr double NoticeRetrySeconds = 600.0;
    void StartNoticeRound();
    Routine ReadNotices();
    RoutineHandle noticeRound;
    double nextNoticeRound = 3600.0;

    // The ranking round: once Ranking is unlocked, opens the power board (by its unlock line when one shows),
    // prints the own row and closes it; tried again a while later until a row was printed.
    static constexpr double RankingRetrySeconds = 600.0;
    void StartRankingRound();
    Routine PlayRanking();
    RoutineHandle rankingRound;
    bool rankingPrinted = false;
    double nextRankingRound = 0.0;
    std::string rankingBlocker;

    // The friend round: once friends unlock, every FriendRoundSeconds opens the friend pop-up (by the HUD's unlock
    // line while it shows and takes the tap, else by the side menu), accepts the requests received, sends the day's
    // friend points, collects those received, prints each with its count and closes it; while another pop-up keeps
    // it shut it says so and waits, and a pop-up that did not open is tried again shortly.
    static constexpr double FriendRoundSeconds = 3600.0;
    static constexpr double FriendRetrySeconds = 5.0;
    void StartFriendRound();
    Routine FriendRound();
    // A look, a tap on the friend pop-up's button at path when it shows, then the wait for its answers.
    Routine TapAndAnswer(std::string path);
    RoutineHandle friendRound;
    double nextFriendRound = 0.0;
    std::string friendBlocker;
    double friendBlockerSaidAt = 0.0;

    // The mailbox round: once the side menu's mail dot lights, receives every kept mail once; the review prompt and
    // the notice board that the game opens by itself are closed first.
    struct Prompt {
        const char* popup;
        const char* close;
        const char* closed;
    };
    static const Prompt Prompts[];
    void StartMailRound();
    Routine ReceiveMail();
    // A look, the close button, then a wait until the prompt has gone.
    Routine ClosePrompt(Prompt prompt);
    RoutineHandle mailRound;
    static constexpr double MailRetrySeconds = 5.0;
    double nextMailRound = 0.0;

    // The chat round: once the chat is unlocked, opens it from the HUD's chat line and sends one public line,
    // printed again when the chat server relays it back; tried again a while later when the tap found no chat.
    static constexpr double ChatRetrySeconds = 120.0;
    void StartChatRound();
    Routine PlayChat();
    RoutineHandle chatRound;
    bool chatted = false;
    double nextChatRound = 0;

    // The prologue's and the mates' talks: a look after a puppy's tap hint shows, a tap on its bubble; a look after
    // a mate talk's line shows, a tap on the talk through hit-testing. True while either waits for a tap.
    bool PlayTalks();
    IntroDialoguePuppy* PuppyAskingForTap();
    DialogueManager* ShownTalk();
    ObjectRef<ComicManager> comic;
    ObjectRef<DialogueManager> talk;
    // Searches for the comic and the talk overlay, once a second while either is missing.
    double talkSearchedAt = -SearchSeconds;
    double talkSeenAt = -1.0;
    std::string talkBlocker;
    bool talking = false;

    // The tutorial quest chain, on the HUD alone: claims the quest panel's lit reward, printing its pay, and buys the
    // current goal's upgrade row while it can pay; a summon goal's card goes first in the summon round. A claim that
    // paid nothing (no backend) is tried again TutorialClaimRetrySeconds later. True when it tapped.
    static constexpr double TutorialClaimRetrySeconds = 30.0;
    bool WorkTutorialQuest();
    // The summon kind of the current goal while the panel shows; -1 for another kind.
    static int TutorialQuestSummonKind();
    // The current goal is an upgrade the gold buys: no summon screen goes over the upgrade rows meanwhile.
    static bool TutorialQuestUpgradeDue();
    double tutorialQuestLookedAt = 0.0;
    std::string tutorialQuestBlocker;

    // The tutorial: while its overlay shows, touches the hint where it shows, else the next button, through
    // hit-testing, a look after each step is set up; prints each segment and step. True while the overlay shows.
    bool FollowTutorial();
    // Names the player on the profile's creation panel the nickname lesson leaves open; true while it shows.
    bool CreateNickname();
    double nicknameSeenAt = -1.0;
    std::string nicknameBlocker;
    bool tutorialShown = false;
    int tutorialStepRuns = 0;
    // The step count at the last touch: one touch a step, none before the first step is set up.
    int tutorialTouchedRuns = 0;
    double tutorialLookedAt = 0.0;
    std::string tutorialBlocker;

    // A summon's result, or an alchemy, library, events, event-shop, mini-game, walk, drone, quest, ranking,
    // friend, mail, chat, dungeon, PvP, offer, pass, coupon, idle or notice round, has its screen open, or a mate talk
    // or the tutorial shows.
    bool InRound() const {
        return SummonResultOpen() || alchemyBusy || libraryRound.IsRunning() || eventRound.IsRunning() ||
               eventShopRound.IsRunning() || rambleRound.IsRunning() || gameRound.IsRunning() || walkBusy ||
               droneBusy || questRound.IsRunning() || rankingRound.IsRunning() || friendRound.IsRunning() ||
               mailRound.IsRunning() || chatRound.IsRunning() || talking || tutorialShown || dungeonRound.IsRunning() ||
               pvpRound.IsRunning() || offerRound.IsRunning() || passRound.IsRunning() || couponRound.IsRunning() ||
               idleRound.IsRunning() || noticeRound.IsRunning();
    }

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
