#include "guide/TutorialQuestManager.h"

#include <algorithm>
#include <string>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "guide/TutorialManager.h"
#include "ui/AlarmRed.h"
#include "ui/CTmp.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Tutorial segments the chain waits on or steps aside for.
constexpr int32_t StatUpBone = 0;
constexpr int32_t SkillEquip = 12;
constexpr int32_t StartMent = 63;
constexpr int32_t FirstQuest = 68;
// Reward records of the reward pop-up.
constexpr int32_t GoldItem = 0;
constexpr int32_t DiamondItem = 1;
constexpr const char* TutorialPreference = "tutorial";

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const std::vector<TutorialData>& Quests() {
    static const std::vector<TutorialData> none;
    DBManager* store = DBManager::Instance();
    return store ? store->tutorialDataList : none;
}

const TutorialData* Quest(int index) {
    const std::vector<TutorialData>& quests = Quests();
    if (index < 0 || index >= static_cast<int>(quests.size())) return nullptr;
    return &quests[static_cast<std::size_t>(index)];
}

// The save's entry of a quest; the save pads its lists to the table, a short list reads as zero.
int32_t& Entry(std::vector<int32_t>& list, int index) {
    if (index >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(index) + 1, 0);
    return list[static_cast<std::size_t>(index)];
}

int32_t Value(int index) {
    return index < 0 ? 0 : Entry(Data::pbData.userTutorialData.valueList, index);
}

bool Rewarded(int index) {
    return index >= 0 && Entry(Data::pbData.userTutorialData.isRewardedList, index) == 1;
}

bool Shown(GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

CTmp& AddText(GameObject& parent, const char* name) {
    CTmp& text = CTmp::Create(name, parent);
    UiLayout::Place(text.rectTransform(), std::string("TutorialQuestManager.") + name);
    return text;
}
}  // namespace

TutorialQuestManager* TutorialQuestManager::Instance() {
    CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    GameObject* panel = hud ? hud->tutorialQuestPanel.Get() : nullptr;
    return panel ? panel->GetComponent<TutorialQuestManager>() : nullptr;
}

void TutorialQuestManager::Template(GameObject& root) {
    root.name = "tutorialQuestPanel";
    TutorialQuestManager& panel = root.AddComponent<TutorialQuestManager>();
    UiLayout::Place(panel.rectTransform(), "TutorialQuestManager.panel");
    Image& back = root.AddComponent<Image>();
    back.sprite = "quest_panel";
    back.raycastTarget = false;
    panel.tutorialInfoText = &AddText(root, "tutorialInfoText");
    panel.tutorialRemainText = &AddText(root, "tutorialRemainText");

    GameObject& button = GameObject::Create("tutorialRewardButton", &root);
    Image& face = button.AddComponent<Image>();
    face.sprite = panel.offBtnSprite;
    UiLayout::Place(face.rectTransform(), "TutorialQuestManager.tutorialRewardButton");
    panel.tutorialRewardButton = &button.AddComponent<Button>();
    ObjectRef<TutorialQuestManager> self = &panel;
    panel.tutorialRewardButton->onClick.AddListener([self] {
        if (TutorialQuestManager* shown = self.Get()) shown->OnClickRewardButton();
    });
    // The glow of a reached goal lies behind the reward it lights.
    GameObject& effect = GameObject::Create("completeEffect", &button);
    UiLayout::Stretch(RectTransform::Of(effect));
    Image& glow = effect.AddComponent<Image>();
    glow.sprite = "quest_complete_glow";
    glow.raycastTarget = false;
    effect.SetActive(false);
    panel.completeEffect = &effect;
    panel.rewardImage = &UiLayout::AddPlaced<Image>(button, "rewardImage", "TutorialQuestManager.rewardImage");
    panel.rewardImage->raycastTarget = false;
    panel.tutorialRewardValueText = &AddText(button, "tutorialRewardValueText");

    if (CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst()) hud->tutorialQuestPanel = &root;
}

void TutorialQuestManager::TutorialUpdate(int value) {
    const int index = Data::pbData.userTutorialData.Index;
    const TutorialData* quest = Quest(index);
    if (!quest) return;
    int32_t& progress = Entry(Data::pbData.userTutorialData.valueList, index);
    if (progress >= quest->target) return;
    if (Holds(tutorialValueAssignList, index)) {
        progress = value;
    } else {
        progress += value;
    }
    if (progress < quest->target) return;
    if (TutorialQuestManager* panel = Instance()) panel->InitializeTutorialPanel();
}

bool TutorialQuestManager::CheckTutorialValue(int index) {
    const TutorialData* quest = Quest(index);
    return quest && Value(index) >= quest->target;
}

void TutorialQuestManager::Start() {
    InitializeTutorialPanel();
    if (Button* button = tutorialRewardButton.Get()) button->interactable = false;
    CheckBtnStat();
    ActiveCheck();
}

void TutorialQuestManager::InitializeTutorialPanel() {
    if (Button* button = tutorialRewardButton.Get()) button->interactable = false;
    int32_t& index = Data::pbData.userTutorialData.Index;
    if (maxTutoCount >= 0 && index > maxTutoCount) index = maxTutoCount;
    if (const TutorialData* quest = Quest(index)) {
        if (Image* icon = rewardImage.Get()) {
            if (quest->rewardType == RewardDiamond) icon->sprite = rewardDiaImage;
            if (quest->rewardType == RewardGold) icon->sprite = rewardBoneImage;
        }
        if (CTmp* text = tutorialInfoText.Get())
            text->SetText(LanguageManager::TranslateSingleWord(quest->tutorialInfo));
        if (CTmp* text = tutorialRewardValueText.Get())
            text->SetText(Formatter::Format("{0:N0}", {quest->rewardValue}));
    }
    if (CheckTutorialValue(index)) {
        if (Button* button = tutorialRewardButton.Get()) button->interactable = true;
        CheckBtnStat();
    }
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    if (prefs.HasKey(TutorialPreference)) prefs.SetInt(TutorialPreference, 0);
    AlarmRed::Check();
}

void TutorialQuestManager::CheckBtnStat() {
    Button* button = tutorialRewardButton.Get();
    if (!button) return;
    if (!btnImage) btnImage = button->GetComponent<Image>();
    const bool lit = button->interactable;
    if (Image* face = btnImage.Get()) face->sprite = lit ? completeBtnSprite : offBtnSprite;
    if (GameObject* effect = completeEffect.Get()) effect->SetActive(lit);
    if (lit) TutorialCheck();
}

void TutorialQuestManager::TutorialCheck() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (Holds(user.tutorialClearList, FirstQuest) || user.bestChapter != 1 || user.bestStage != 1) return;
    if (TutorialManager::IsOverlayActive() || UIManager::tutoIndex == FirstQuest) return;
    UIManager::SetTutorialIndex(FirstQuest);
}

void TutorialQuestManager::ActiveCheck() {
    const UserTutorialData& chain = Data::pbData.userTutorialData;
    const int quests = static_cast<int>(Quests().size());
    if (chain.Index >= quests - 1 && Rewarded(chain.Index)) {
        gameObject().SetActive(false);
        return;
    }
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const std::vector<int32_t>& cleared = user.tutorialClearList;
    const GameManager* manager = GameManager::Instance();
    const bool firstQuestAtStart = Holds(cleared, FirstQuest) && user.bestChapter == 1 && user.bestStage == 1 &&
                                   manager && manager->currentPhase == 1;
    const bool betweenUpgradeAndSkill = Holds(cleared, StatUpBone) && !Holds(cleared, SkillEquip);
    gameObject().SetActive(!(!Holds(cleared, StartMent) || firstQuestAtStart || betweenUpgradeAndSkill));
}

void TutorialQuestManager::Update() {
    const int index = Data::pbData.userTutorialData.Index;
    const TutorialData* quest = Quest(index);
    if (CTmp* text = tutorialRemainText.Get()) {
        const bool stageGoal = Holds(stageList, index);
        text->SetText(!quest || stageGoal ? std::string()
                                          : Formatter::Format(ProgressFormat, {Value(index), quest->target}));
    }
    UIManager* root = UIManager::Instance();
    const bool screenOpen =
        root && (Shown(root->libraryPanel()) || Shown(root->matePanel()) || Shown(root->skill_select_panel()));
    if (TutorialManager::IsOverlayActive() || screenOpen || !CheckTutorialValue(index)) return;
    Button* button = tutorialRewardButton.Get();
    if (!button || button->interactable) return;
    button->interactable = true;
    CheckBtnStat();
}

void TutorialQuestManager::OnClickRewardButton() {
    itemObjectInfoList.clear();
    UserTutorialData& chain = Data::pbData.userTutorialData;
    const int index = chain.Index;
    const TutorialData* quest = Quest(index);
    if (quest && Value(index) >= quest->target) {
        QuorFunnel::LogTutorialEnd(index);
        const ServerManager* server = ServerManager::Instance();
        if (server && server->network_check) {
            if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(DelayTutorialGuide());
            chain.Index = index + 1;
            Entry(chain.isRewardedList, index) = 1;
            NewUserInfo& user = Data::pbData.newUserInfo;
            const int32_t amount = quest->rewardValue;
            if (quest->rewardType == RewardDiamond) {
                user.GetDiamond(amount);
                itemObjectInfoList.emplace_back(DiamondItem, -1, 0, 0, amount, false, std::nullopt);
                QuorServer::GetItemLog(ItemInfoType::Meat, amount, ItemRoute::TutorialQuest, std::nullopt);
            } else if (quest->rewardType == RewardGold) {
                user.GetGold(amount);
                itemObjectInfoList.emplace_back(GoldItem, -1, 0, 0, amount, false, std::nullopt);
            }
            if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
            InitializeTutorialPanel();
            if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
                rewards->InitializePanel(itemObjectInfoList);
            if (Button* button = tutorialRewardButton.Get()) button->interactable = false;
            CheckBtnStat();
            Data::SaveLocal();
        }
    }
    ActiveCheck();
    if (chain.Index >= LastShownQuest && Rewarded(chain.Index)) gameObject().SetActive(false);
}

Routine TutorialQuestManager::DelayTutorialGuide() {
    const auto rewardShown = [] {
        Reward_instance_panel* rewards = Reward_instance_panel::Instance();
        return rewards && rewards->gameObject().activeInHierarchy();
    };
    RoutineWait opened = WaitUntil(rewardShown);
    co_await opened;
    RoutineWait closed = WaitWhile(rewardShown);
    co_await closed;
    SummonIndexCheck(Data::pbData.userTutorialData.Index);
}

void TutorialQuestManager::ResetForTests() {
    tutorialValueAssignList.clear();
    upgradeAttackDamageList.clear();
    upgradeAttackSpeedList.clear();
    upgradeCriticalDamageList.clear();
    upgradeCriticalPercentList.clear();
    upgradeLifeList.clear();
    monsterHuntList.clear();
    stageList.clear();
    summonCharacterList.clear();
    summonMateList.clear();
    summonEquipitemList.clear();
    summonSkillList.clear();
    maxTutoCount = -1;
}
