/*
 * Builds the PvP lobby popup and leads the user from a set of opponent cards to the start of a
 * race. Opening it with an empty card, or re-rolling, starts a chain of server requests whose last
 * answer reaches FillCards, which deals the profiles out at random. SelectRival keeps the choice,
 * and _OnClickStart hands it to the rival player before changing the game mode. Answers may arrive
 * after the popup is gone, so the callbacks hold an ObjectRef and test it before use.
 */
#include "modes/PvpPop.h"

#include <algorithm>

#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/OpponentSlot.h"
#include "modes/PvpEquipPop.h"
#include "modes/PvpItemShop.h"
#include "modes/PvpManager.h"
#include "modes/PvpResultPop.h"
#include "modes/PvpRivalPlayer.h"
#include "social/Friend.h"
#include "social/RankBackendFunc.h"
#include "social/RankData.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr int Cards = 3;
constexpr int PartySlots = 3;
constexpr float ReRollSeconds = 0.5f;
constexpr const char* SelectFirst = "Please select an opponent.";

// Registration happens as a side effect of initializing this constant; its value is not read,
// hence maybe_unused.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpPop::PopupName, PvpPop::Template);

// A negative unit stands for an empty party slot and hides the picture.
void ShowPuppy(SkeletonAnimator* picture, int unit) {
    if (!picture) return;
    if (unit < 0) {
        picture->gameObject().SetActive(false);
        return;
    }
    picture->gameObject().SetActive(true);
    picture->SetSkeletonData("puppy");
    picture->skin = "default";
    picture->ClearTracks();
    picture->SetAnimation(0, "idle", true);
}

OpponentSlot& MakeCard(GameObject& parent, const std::string& name, const std::string& layoutKey, PvpPop& pop) {
    using namespace GrowthUi;
    // The button starts with an empty tap action because the card is a component of the button's
    // own object and must exist before a listener can refer to it.
    Button& body = TapButton(name, parent, "pvp_card", layoutKey, {});
    OpponentSlot& card = body.gameObject().AddComponent<OpponentSlot>();
    const ObjectRef<OpponentSlot> self(&card);
    body.onClick.AddListener([self] {
        if (OpponentSlot* live = self.Get()) live->_OnClickSlot();
    });
    card.lobby = &pop;
    GameObject& node = body.gameObject();
    card.puppyImage = &Picture("puppyImage", node, "profilePuppySpriteList_0", "PvpPop.cardPicture", false);
    card.puppyGradeImage = &Picture("puppyGradeImage", node, "profileGradeSpriteList_0", "PvpPop.cardPicture", false);
    card.tierImage = &Picture("tierImage", node, pop.tierSpriteList[0], "PvpPop.cardTier", false);
    card.levelText = &Label("levelText", node, "PvpPop.cardLevel");
    card.nameText = &Label("nameText", node, "PvpPop.cardName");
    card.scoreText = &Label("scoreText", node, "PvpPop.cardScore");
    TapButton("moreInfoButton", node, "info_button", "PvpPop.cardInfo", [self] {
        if (OpponentSlot* live = self.Get()) live->_OnClickMoreInfo();
    });
    return card;
}
}  // namespace

PvpPop* PvpPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PvpPop>(PopupName) : nullptr;
}

void PvpPop::Template(GameObject& root) {
    using namespace GrowthUi;
    PvpPop& pop = root.AddComponent<PvpPop>();
    UiLayout::Stretch(pop.rectTransform());
    GameObject& panel = Picture("panelBG", root, "popup_box", "PvpPop.panel").gameObject();
    const ObjectRef<PvpPop> self(&pop);
    Label("title", panel, "PvpPop.title", "PVP");
    pop.nicknameText = &Label("nicknameText", panel, "PvpPop.nickname");
    pop.levelText = &Label("levelText", panel, "PvpPop.level");
    pop.powerText = &Label("powerText", panel, "PvpPop.power");
    pop.tierImage = &Picture("tierImage", panel, pop.tierSpriteList[0], "PvpPop.tier", false);
    pop.rivalNicknameText = &Label("rivalNicknameText", panel, "PvpPop.rivalNickname");
    pop.rivalLevelText = &Label("rivalLevelText", panel, "PvpPop.rivalLevel");
    pop.rivalTierImage = &Picture("rivalTierImage", panel, pop.tierSpriteList[0], "PvpPop.rivalTier", false);
    pop.ticketCountText = &Label("ticketCountText", panel, "PvpPop.tickets");
    // Pictures are appended in slot order, and UpdatePuppySpine relies on that: entry k shows
    // party slot k on the player's side and puppyIndexList[k] on the rival's.
    for (int k = 0; k < PartySlots; ++k) {
        const std::string n = std::to_string(k);
        GameObject& own = Node("playerSkeleton" + n, panel, "PvpPop.playerPuppy" + n);
        pop.playerSkeletonList.emplace_back(&own.AddComponent<SkeletonAnimator>());
        GameObject& theirs = Node("rivalSkeleton" + n, panel, "PvpPop.rivalPuppy" + n);
        pop.rivalSkeletonList.emplace_back(&theirs.AddComponent<SkeletonAnimator>());
    }
    pop.mySlot = &MakeCard(panel, "mySlot", "PvpPop.mySlot", pop);
    for (int k = 0; k < Cards; ++k) {
        const std::string n = std::to_string(k);
        pop.opponentSlotList.emplace_back(&MakeCard(panel, "opponentSlot" + n, "PvpPop.card" + n, pop));
    }
    Button& reroll = TapButton("reRollButton", panel, "pvp_reroll", "PvpPop.reroll", [self] {
        if (PvpPop* live = self.Get()) live->_OnClickReRoll();
    });
    // The button's own image is kept, so ReRoll turns the button itself.
    pop.reRollImage = reroll.gameObject().GetComponent<Image>();
    TapButton("startButton", panel, "button_yellow", "PvpPop.start", [self] {
        if (PvpPop* live = self.Get()) live->_OnClickStart();
    });
    Label("startLabel", panel, "PvpPop.startLabel", "Start");
    TapButton("shopButton", panel, "button_blue", "PvpPop.shop", [self] {
        if (PvpPop* live = self.Get()) live->_OnClickShop();
    });
    Label("shopLabel", panel, "PvpPop.shopLabel", "Shop");
    TapButton("equipButton", panel, "button_blue", "PvpPop.equip", [self] {
        if (PvpPop* live = self.Get()) live->_OnClickEquip();
    });
    Label("equipLabel", panel, "PvpPop.equipLabel", "Items");
    TapButton("closeButton", panel, "close_button", "PvpPop.close", [self] {
        if (PvpPop* live = self.Get()) live->_OnClickClose();
    });
    root.SetActive(false);
}

void PvpPop::OnEnable() {
    // An earlier choice does not survive reopening; a rival has to be picked again before Start
    // works.
    rivalUserInfo.reset();
    // A card counts as empty when it is gone, has no profile or has no nickname. One such card is
    // enough to reload them all, while a full set is kept across closing and reopening.
    const bool anyEmpty = std::any_of(opponentSlotList.begin(), opponentSlotList.end(), [](const auto& card) {
        const OpponentSlot* live = card.Get();
        return !live || !live->publicUserInfoData || live->publicUserInfoData->nickname.value_or("").empty();
    });
    if (anyEmpty) GetPvpRankData();
    UpdatePuppySpine();
    if (auto* text = ticketCountText.Get()) text->SetText(std::to_string(Data::pbData.newUserInfo.sportsTicket));
    // Items chosen on an earlier visit are dropped: both slots go back to -1, none.
    if (PvpManager* pvp = PvpManager::inst()) pvp->pvpItemIndexList = {-1, -1};
}

// Gives the inclusive range of ranks to ask for, ending at the user's own rank once that lies
// beyond the first window. With a window of W, rank W + 5 gives {5, W + 5}, while rank W, or an
// unset rank of 0, gives {1, W}.
std::pair<int, int> PvpPop::RankWindowOf(int ownRank) {
    if (ownRank > RankWindow) return {ownRank - RankWindow, ownRank};
    return {1, RankWindow};
}

// The steps are defined in reverse, because each one captures the next. They run as score upload,
// own rank, rank list, then public profiles, each started by the answer to the one before.
void PvpPop::GetPvpRankData() {
    const ObjectRef<PvpPop> self(this);
    Friend::UpdateMyPublicData();
    // The user's own card is filled by a separate request that does not wait for the ranking
    // chain.
    Friend::GetPublicUserInfoWithGamerInDate(QuorServer::userUUID, [self](PublicUserInfoData own) {
        PvpPop* live = self.Get();
        OpponentSlot* card = live ? live->mySlot.Get() : nullptr;
        if (card) card->UpdateSlot(own, Data::pbData.newUserInfo.sportsScore);
    });
    auto listed = [self] {
        PvpPop* live = self.Get();
        if (!live) return;
        // Both lists are emptied and refilled together, so one index means the same player in
        // each; FillCards depends on this.
        live->indateList.clear();
        live->scoreList.clear();
        for (const RankData& entry : RankData::rankData_sportsGame) {
            // The user's own entry refreshes the local score and rank and is then skipped, so
            // nobody is offered themselves as an opponent.
            if (entry.uuid == QuorServer::userUUID) {
                Data::pbData.newUserInfo.sportsScore = static_cast<int32_t>(entry.score);
                RankData::rankData_sportsGame_Mine.rank = entry.rank;
                continue;
            }
            live->indateList.push_back(entry.uuid);
            live->scoreList.push_back(static_cast<int>(entry.score));
        }
        // With nobody else in the window there are no profiles to request, and the cards get
        // generated opponents at once.
        if (live->indateList.empty()) {
            live->FillCards({});
            return;
        }
        Friend::GetPublicUserInfoWithGamerInDate(live->indateList, [self](std::vector<PublicUserInfoData> snapshots) {
            if (PvpPop* lobby = self.Get()) lobby->FillCards(snapshots);
        });
    };
    auto ranked = [listed] {
        // The rank is read here, inside the callback, because it is current only after GetMyRank
        // has answered.
        const auto [start, end] = RankWindowOf(RankData::rankData_sportsGame_Mine.rank);
        RankBackendFunc::GetRankData(QuorRankType::Sports, listed, {}, start, end);
    };
    RankBackendFunc::InsertDataToTable(
        QuorRankType::Sports,
        [ranked](const std::string&) { RankBackendFunc::GetMyRank(QuorRankType::Sports, ranked, {}); }, {});
}

void PvpPop::FillCards(const std::vector<PublicUserInfoData>& snapshots) {
    // Each snapshot takes the score of its owner's entry, so a player without a profile shifts no score.
    std::vector<std::pair<PublicUserInfoData, int>> offered;
    for (const PublicUserInfoData& snapshot : snapshots) {
        // A snapshot without stats or owner id cannot be offered: the id is what links it to its
        // score.
        if (!snapshot.playerStatInfo || !snapshot.ownerUUID) continue;
        const auto at = std::find(indateList.begin(), indateList.end(), *snapshot.ownerUUID);
        if (at == indateList.end()) continue;
        const auto i = static_cast<std::size_t>(at - indateList.begin());
        if (i >= scoreList.size()) continue;
        offered.emplace_back(snapshot, scoreList[i]);
    }
    // Players are dealt without repetition. With two on offer and three cards, the first two cards
    // get one each in random order and the third gets a generated opponent with score 0.
    for (const auto& card : opponentSlotList) {
        OpponentSlot* live = card.Get();
        if (!live) continue;
        if (offered.empty()) {
            live->UpdateSlot(MakeGeneratedOpponent(), 0);
            continue;
        }
        // The upper bound is exclusive: two offers give 0 or 1, both valid positions.
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(offered.size())));
        live->UpdateSlot(offered[pick].first, offered[pick].second);
        offered.erase(offered.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Returns "_" and five characters, such as "_a7Kq2". The group is drawn before the character, so
// with even draws a given digit turns up once in 30 and a given letter once in 78.
std::string PvpPop::MakeGeneratedNickname() {
    std::string nick = "_";
    for (int k = 0; k < 5; ++k) {
        switch (Random::Range(0, 3)) {
            case 0:
                nick.push_back(static_cast<char>('A' + Random::Range(0, 26)));
                break;
            case 1:
                nick.push_back(static_cast<char>('a' + Random::Range(0, 26)));
                break;
            default:
                nick.push_back(static_cast<char>('0' + Random::Range(0, 10)));
                break;
        }
    }
    return nick;
}

// Every generated opponent has the same level 1 profile and party; only the nickname differs.
// Index and level lists pair up by position: skills 0, 1 and 2 have level 1, and the two -1
// entries have level 0.
PublicUserInfoData PvpPop::MakeGeneratedOpponent() {
    PvpPlayerStatInfo record;
    record.upgradeAttackDamage = 100;
    record.userStatAttackDamage = 10;
    record.upgradeAttackSpeed = 100;
    record.upgradeCriticalDamage = 100;
    record.upgradeCriticalPercent = 100;
    record.upgradeLife = 100;
    record.puppyIndexList = std::vector<int32_t>{0, 1, 2};
    record.puppyStatusList = std::vector<int32_t>{10, 0, 0, 10, 0, 0, 10, 0, 0};
    record.mateIndexList = std::vector<int32_t>{0, 1, 2};
    record.mateRelationLevelList = std::vector<int32_t>{1, 1, 1};
    record.equipmentIndexList = std::vector<int32_t>{-1, -1, -1};
    record.equipmentTypeList = std::vector<EQUIPMENT_TYPE>(3, EQUIPMENT_TYPE::NONE);
    record.equipmentLevelList = std::vector<int32_t>{0, 0, 0};
    record.skillIndexList = std::vector<int32_t>{0, 1, 2, -1, -1};
    record.skillLevelList = std::vector<int32_t>{1, 1, 1, 0, 0};
    return PublicUserInfoData(std::string(), std::string(), 0, MakeGeneratedNickname(), 1, 0, {}, {}, {}, {}, {}, {},
                              {}, {}, {}, record);
}

// Both values are stored before the redraw, since UpdatePuppySpine takes the rival's tier from
// rivalScore.
void PvpPop::SelectRival(const PublicUserInfoData& rival, int score) {
    rivalUserInfo = rival;
    rivalScore = score;
    UpdatePuppySpine();
}

// Redraws both sides from stored state, so it has to run again after the selection changes.
// Without a Player the power shows as 0 and the player's three pictures are hidden.
void PvpPop::UpdatePuppySpine() {
    const auto& user = Data::pbData.newUserInfo;
    if (auto* text = nicknameText.Get()) text->SetText(LanguageManager::GetDefaultNick(QuorServer::userNickname));
    if (auto* text = levelText.Get()) text->SetText("Lv." + std::to_string(user.userLevel));
    const Player* player = Player::Instance();
    if (auto* text = powerText.Get()) text->SetText(Formatter::FormatNumber(player ? player->power : 0, "N0"));
    if (Image* tier = tierImage.Get())
        tier->sprite = tierSpriteList[static_cast<std::size_t>(PvpResultPop::Tier(user.sportsScore))];

    auto* rivalName = rivalNicknameText.Get();
    auto* rivalLevel = rivalLevelText.Get();
    if (rivalUserInfo) {
        if (rivalName) {
            rivalName->gameObject().SetActive(true);
            rivalName->SetText(LanguageManager::GetDefaultNick(rivalUserInfo->nickname.value_or("")));
        }
        if (rivalLevel) {
            rivalLevel->gameObject().SetActive(true);
            rivalLevel->SetText("Lv." + std::to_string(rivalUserInfo->level));
        }
        if (Image* tier = rivalTierImage.Get())
            tier->sprite = tierSpriteList[static_cast<std::size_t>(PvpResultPop::Tier(rivalScore))];
    } else {
        if (rivalName) rivalName->gameObject().SetActive(false);
        if (rivalLevel) rivalLevel->gameObject().SetActive(false);
    }

    for (std::size_t k = 0; k < playerSkeletonList.size() && k < PartySlots; ++k) {
        const Character* unit = player ? player->SlotCharacter(static_cast<int>(k)) : nullptr;
        ShowPuppy(playerSkeletonList[k].Get(), unit ? unit->UnitIndex() : -1);
    }
    const PvpPlayerStatInfo* record =
        rivalUserInfo && rivalUserInfo->playerStatInfo ? &*rivalUserInfo->playerStatInfo : nullptr;
    for (std::size_t k = 0; k < rivalSkeletonList.size(); ++k) {
        int id = -1;
        // Slots past the end of the rival's list keep -1 and are hidden: a party of two leaves the
        // third picture off. With no rival or no stats, all of them are hidden.
        if (record && record->puppyIndexList && k < record->puppyIndexList->size()) id = (*record->puppyIndexList)[k];
        ShowPuppy(rivalSkeletonList[k].Get(), id);
    }
}

void PvpPop::_OnClickStart() {
    UIManager* root = UIManager::Instance();
    // Both a ticket and a chosen rival are needed. The test comes before anything is changed, and
    // this method spends no ticket itself.
    if (Data::pbData.newUserInfo.sportsTicket < 1 || !rivalUserInfo) {
        if (root) root->SetVisibleSimpleNotice(SelectFirst);
        return;
    }
    PvpManager* pvp = PvpManager::inst();
    // The manager's own rival object is preferred; the singleton is the fallback when there is no
    // manager or its reference is empty.
    PvpRivalPlayer* rival = pvp && pvp->pvpRivalPlayer ? pvp->pvpRivalPlayer.Get() : PvpRivalPlayer::Instance();
    // The opponent is handed over before the mode changes, so its data is already in place when
    // the race is set up.
    if (rival) rival->SetRival(*rivalUserInfo);
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(6);
    // Closing follows the mode change because _OnClickClose reads isPlaying to decide whether to
    // call OnClickUpgradePanel.
    _OnClickClose();
    for (const auto& card : opponentSlotList) {
        // Emptying the cards makes the next OnEnable fetch new opponents after this race.
        if (OpponentSlot* live = card.Get()) live->publicUserInfoData.reset();
    }
}

void PvpPop::_OnClickClose() {
    const PvpManager* pvp = PvpManager::inst();
    if (!(pvp && pvp->isPlaying)) {
        if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
    }
    // An already hidden popup is not hidden a second time.
    if (gameObject().activeSelf()) Hide();
}

void PvpPop::_OnClickReRoll() {
    StartCoroutine(ReRoll());
}

// Turns the icon once in ReRollSeconds and only then asks for new opponents. The angle follows
// elapsed time, not frames: after 0.125 of the 0.5 seconds it stands 90 degrees below its start.
Routine PvpPop::ReRoll() {
    const float from = reRollAngle;
    float elapsed = 0.0f;
    while (elapsed < ReRollSeconds) {
        reRollAngle = from - 360.0f * (elapsed / ReRollSeconds);
        if (Image* icon = reRollImage.Get()) icon->rectTransform().localEulerAngles.z = reRollAngle;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    // The loop ends without drawing the full turn, since the last frame usually passes the time
    // limit, so the exact end angle is set here.
    reRollAngle = from - 360.0f;
    if (Image* icon = reRollImage.Get()) icon->rectTransform().localEulerAngles.z = reRollAngle;
    GetPvpRankData();
}

// Opens the shop without closing the lobby; when the shop popup cannot be found, the tap does
// nothing. _OnClickEquip follows the same pattern.
void PvpPop::_OnClickShop() {
    if (PvpItemShop* shop = PvpItemShop::Get()) shop->Show(PopupSortOrder);
}

void PvpPop::_OnClickEquip() {
    if (PvpEquipPop* equip = PvpEquipPop::Get()) equip->Show(PopupSortOrder);
}
