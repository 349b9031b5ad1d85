/*
 * Builds the top bar and keeps its nickname, level, goods, power, goal and notices in line with
 * the player data. Template creates the children and stores references to them; Start fills the
 * first texts and prepares the message fade. Goods, experience and profile change when their
 * setters are called, while Update checks the power each frame and moves the notice ticker.
 * Notices wait in one queue per kind: AddSimpleNotice and TipTextTimer fill the queues, and
 * UpdateSimpleNoticePoll takes the next one when the ticker is free.
 */
#include "ui/Top_panel.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/tween/UiTween.h"
#include "growth/Upgrade_panel.h"
#include "guide/UnlockData.h"
#include "guide/UnlockPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* GoalFormat = "GOAL : STAGE {0}";
// The three sections format a positive, a negative and a zero value, and the percent sign
// multiplies by 100: 0.25 gives +25% here and +25.00% in the fine form.
constexpr const char* WholeRise = "({0:+#,0%;-0%;0%}) \u25B2";
constexpr const char* FineRise = "({0:+#,0.00%;-0.00%;0.00%}) \u25B2";
constexpr const char* WholeFall = "({0:+#,0%;-0%;0%}) \u25BC";
constexpr const char* FineFall = "({0:+#,0.00%;-0.00%;0.00%}) \u25BC";
// Above a tenth the change shows in whole percent.
constexpr float WholePercentFrom = 0.1f;
// A message fades in for 0.5 s, holds for 2 s and fades out for 0.5 s, three seconds in all.
constexpr float MessageFadeSeconds = 0.5f;
constexpr float MessageHoldSeconds = 2.0f;
constexpr const char* LevelGaugeAnimation = "Lv_gauge";
constexpr const char* LevelProfileAnimation = "LV_profile_1";

Popups* FetchRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    // The name is looked up in the registry table first, so an unknown one ends in nullptr without
    // a request for the pop-up.
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

Text& AddText(GameObject& parent, const char* name) {
    Text& text = GameObject::Create(name, &parent).AddComponent<Text>();
    // Texts and images made by these helpers let clicks through, so those lying on a button do not
    // block it.
    text.raycastTarget = false;
    // The object name is also the key of the layout row, so renaming one means renaming the other.
    UiLayout::Place(text.rectTransform(), std::string("Top_panel.") + name);
    return text;
}

Image& AddImage(GameObject& parent, const char* name) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.raycastTarget = false;
    UiLayout::Place(image.rectTransform(), std::string("Top_panel.") + name);
    return image;
}

TextMeshPro_OutlineObject& AddOutlined(GameObject& parent, const char* name) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), std::string("Top_panel.") + name);
    return text;
}

Button& AddButton(GameObject& parent, const char* name, Top_panel& panel, void (Top_panel::*click)()) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& face = object.AddComponent<Image>();
    UiLayout::Place(face.rectTransform(), std::string("Top_panel.") + name);
    Button& button = object.AddComponent<Button>();
    // The listener holds a reference instead of a plain pointer, so a click after the panel is
    // gone does nothing.
    button.onClick.AddListener([self = ObjectRef<Top_panel>(&panel), click] {
        if (Top_panel* top = self.Get()) (top->*click)();
    });
    return button;
}

SkeletonAnimator& AddSkeleton(GameObject& parent, const char* name) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), std::string("Top_panel.") + name);
    return object.AddComponent<SkeletonAnimator>();
}

// No party gives no value, which SetPowerText can tell apart from a power of 0.
std::optional<int64_t> PlayerPower() {
    if (Player* party = Player::Instance()) return party->power;
    return std::nullopt;
}
}  // namespace

void Top_panel::Template(GameObject& root) {
    root.name = "Top_panel";
    Top_panel& panel = root.AddComponent<Top_panel>();
    UiLayout::Place(panel.rectTransform(), "Top_panel");
    root.AddComponent<Image>().sprite = "top_panel_bg";

    panel.profileButton = &AddButton(root, "profileButton", panel, &Top_panel::_OnClickProfile);
    GameObject& profile = panel.profileButton->gameObject();
    panel.profileTutoTarget = &profile;
    panel.profileGradeImage = &AddImage(profile, "profileGradeImage");
    panel.profilePuppyImage = &AddImage(profile, "profilePuppyImage");
    panel.userNicknameText = &AddText(root, "userNicknameText");
    panel.userLevelText = &AddText(root, "userLevelText");
    Image& expBar = AddImage(root, "userExpImage");
    expBar.type = Image::Type::Filled;
    expBar.fillMethod = Image::FillMethod::Horizontal;
    panel.userExpImage = &expBar;
    panel.userGoldIcon = &AddImage(root, "userGoldIcon");
    panel.userGoldValueText = &AddText(root, "userGoldValueText");
    panel.userDiamondIcon = &AddImage(root, "userDiamondIcon");
    panel.userDiamondValueText = &AddText(root, "userDiamondValueText");
    panel.powerDetailButton = &AddButton(root, "powerDetailButton", panel, &Top_panel::_OnClickPowerDetail);
    panel.powerTxt = &AddOutlined(panel.powerDetailButton->gameObject(), "powerTxt");
    panel.powerChangext = &AddText(panel.powerDetailButton->gameObject(), "powerChangext");
    // The order matters: GetChangePowerText takes slot 0 for a rise and slot 1 for a fall.
    panel.powerColorList = {*Color::Parse("#34BE8A"), *Color::Parse("#EA3E3C")};
    panel.nextSteptxt = &AddOutlined(root, "nextSteptxt");
    panel.HBMenuButton = &AddButton(root, "HBMenuButton", panel, &Top_panel::_OnClickOpenMenu);

    GameObject& message = GameObject::Create("friendInstanceMessage", &root);
    UiLayout::Place(RectTransform::Of(message), "Top_panel.friendInstanceMessage");
    CanvasGroup& fade = message.AddComponent<CanvasGroup>();
    // Starts transparent, so the first message fades in from nothing.
    fade.alpha = 0.0f;
    panel.friendInstanceMessageText = &AddOutlined(message, "friendInstanceMessageText");
    panel.friendInstanceMessage = &message;
    panel.canvasGroup = &fade;
    message.SetActive(false);

    GameObject& bar = GameObject::Create("bragBar", &root);
    UiLayout::Place(RectTransform::Of(bar), "Top_panel.bragBar");
    bar.AddComponent<Image>().raycastTarget = false;
    panel.bragText = &AddText(bar, "bragText");
    panel.bragBar = &bar;
    bar.SetActive(false);

    GameObject& effect = GameObject::Create("levelupEffectPosition", &root);
    UiLayout::Place(RectTransform::Of(effect), "Top_panel.levelupEffectPosition");
    panel.levelupEffectPosition = &effect;
    panel.levelupFX_1 = &AddSkeleton(profile, "levelupFX_1");
    SkeletonAnimator& gauge = AddSkeleton(root, "levelupFX_3");
    gauge.SetSkeletonData("levelup_gauge");
    gauge.gameObject().SetActive(false);
    panel.levelupFX_3 = &gauge;
    TextMeshPro_OutlineObject& clock = AddOutlined(root, "timeText");
    clock.gameObject().SetActive(false);
    panel.timeText = &clock;
}

void Top_panel::Awake() {
    instance = this;
}

void Top_panel::Start() {
    NicknameSetting();
    UserGoodsSetting();
    if (CanvasGroup* fade = canvasGroup.Get()) {
        friendInstanceMessageSequence = Sequence::Create();
        // Kept after it has finished, since SetVisibleFriendIntanceMessage restarts this one
        // sequence for each message.
        friendInstanceMessageSequence.SetAutoKill(false);
        friendInstanceMessageSequence.SetTarget(*this);
        friendInstanceMessageSequence.Append(UiTween::Fade(*fade, 1.0f, MessageFadeSeconds));
        friendInstanceMessageSequence.AppendInterval(MessageHoldSeconds);
        friendInstanceMessageSequence.Append(UiTween::Fade(*fade, 0.0f, MessageFadeSeconds));
        friendInstanceMessageSequence.AppendCallback([self = ObjectRef<Top_panel>(this)] {
            if (Top_panel* top = self.Get()) {
                if (GameObject* shown = top->friendInstanceMessage.Get()) shown->SetActive(false);
            }
        });
        // Held until the first message asks for it; otherwise the fade would run once at the
        // start.
        friendInstanceMessageSequence.Pause();
    }
    SetNextStepText();
    while (static_cast<int>(simpleNoticeList.size()) < SimpleNoticeCount) simpleNoticeList.emplace_back();
}

void Top_panel::Update() {
    SetPowerText();
    UpdateSimpleNoticePoll();
    TipTextTimer();
}

void Top_panel::NicknameSetting() {
    Data::NickChecker();
    if (Text* text = userNicknameText.Get())
        text->text = LanguageManager::GetDefaultNick(Data::pbData.newUserInfo.nickname.value_or(""));
}

void Top_panel::UserGoodsSetting() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    GoldValueSetting(user.gold);
    if (Text* text = userDiamondValueText.Get()) text->text = Formatter::FormatNumber(user.Diamond(), "N0");
    ExpValuSetting();
    if (Upgrade_panel* upgrades = Upgrade_panel::Instance()) upgrades->InitializeUpgradeCost();
}

void Top_panel::GoldValueSetting(int64_t gold) {
    UIManager* root = UIManager::Instance();
    if (Text* text = userGoldValueText.Get())
        text->text = root ? root->ChangeNum(gold) : Formatter::FormatNumber(gold, "N0");
}

void Top_panel::ExpValuSetting() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (Text* text = userLevelText.Get()) text->text = "LV. " + std::to_string(user.userLevel);
    Image* bar = userExpImage.Get();
    if (!bar) return;
    const DBManager* tables = DBManager::Instance();
    // Level 1 reads row 0 and level 5 row 4; a level below 1 is treated as 1. With 30 points of
    // the 120 in its row, the bar fills to a quarter.
    const std::size_t row = static_cast<std::size_t>(std::max(user.userLevel, 1) - 1);
    if (!tables || tables->exp.size() <= row) {
        // No row for the level: the cap.
        bar->SetFillAmount(1.0f);
        return;
    }
    bar->SetFillAmount(static_cast<float>(user.exp) / static_cast<float>(tables->exp[row]));
}

void Top_panel::ProfileSetting(int index) {
    const DBManager* store = DBManager::Instance();
    if (!store) return;
    if (Image* frame = profileGradeImage.Get()) frame->sprite = store->GetProfileGradeSprite(index, true);
    if (Image* picture = profilePuppyImage.Get()) picture->sprite = store->GetProfileSprite(index, true);
}

void Top_panel::SetNextStepText() {
    TextMeshPro_OutlineObject* text = nextSteptxt.Get();
    if (!text) return;
    std::string stage;
    for (const UnlockData& row : UnlockData::list) {
        // The walk ends at the first row that is still locked, so the order of the list decides
        // which goal is shown.
        if (UnlockPop::IsUnlock(row.type)) continue;
        if (row.type != UnlockContentType::None) stage = UnlockPop::GetOpenStageString(row.type);
        break;
    }
    // Reached when nothing is locked or the locked row has no type. The goal is then the first
    // stage of the chapter after the best one: a bestChapter of 3 gives "4 - 1".
    if (stage.empty()) stage = std::to_string(Data::pbData.newUserInfo.bestChapter + 1) + " - 1";
    text->SetText(Formatter::Format(LanguageManager::TranslateSingleWord(GoalFormat), {stage}));
}

void Top_panel::AddSimpleNotice(SimpleNotice type, const std::string& text) {
    // The enum value is the queue's index. The list grows as needed, so a notice may arrive before
    // Start has made the queues.
    const auto slot = static_cast<std::size_t>(type);
    while (simpleNoticeList.size() <= slot) simpleNoticeList.emplace_back();
    simpleNoticeList[slot].push_back(text);
}

void Top_panel::SetVisibleFriendIntanceMessage(const std::string& message) {
    if (GameObject* shown = friendInstanceMessage.Get()) shown->SetActive(true);
    if (TextMeshPro_OutlineObject* text = friendInstanceMessageText.Get()) text->SetText(message);
    // Restarting from the beginning gives a message that interrupts another its full three
    // seconds. The object has to be active by then, as the end of the last run switched it off.
    friendInstanceMessageSequence.Restart();
}

void Top_panel::ShoLevelupFX() {
    // The routine runs on the game manager, so it does not hang on this panel staying active.
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(ShowLvFX());
}

Routine Top_panel::ShowLvFX() {
    // The panel may be destroyed during the wait, so after it the code goes through this reference
    // and no longer through its own members.
    ObjectRef<Top_panel> self(this);
    if (SkeletonAnimator* gauge = levelupFX_3.Get()) {
        gauge->gameObject().SetActive(true);
        if (gauge->skeletonData()) gauge->SetAnimation(0, LevelGaugeAnimation, false);
    }
    co_await WaitForSeconds(LevelUpFxDelay);
    Top_panel* top = self.Get();
    if (!top) co_return;
    if (SkeletonAnimator* profile = top->levelupFX_1.Get(); profile && profile->skeletonData())
        profile->SetAnimation(0, LevelProfileAnimation, false);
}

void Top_panel::_OnClickProfile() {
    if (Popups* profile = FetchRegistered("profilePanel")) profile->Show(PopupSortOrder);
}

void Top_panel::_OnClickPowerDetail() {
    // A handler set from outside takes the click; without one the click is counted and logged.
    if (openProfileDetail) {
        openProfileDetail();
        return;
    }
    ++unopenedProfileDetails;
    Debug::LogError("Top_panel: no profile pop-up to show the power's details in");
}

void Top_panel::_OnClickOpenMenu() {
    if (Popups* menu = FetchRegistered("hambergerMenu")) menu->Show(PopupSortOrder);
}

void Top_panel::SetPowerText() {
    const std::optional<int64_t> power = PlayerPower();
    // Called each frame, so the texts are formatted anew only when the power has changed.
    if (!power || *power == lastpower) return;
    lastpower = *power;
    const double now = Time::time();
    // The first power seen opens a window of BaseFollowSeconds; 0 means that it has not been
    // opened yet.
    if (checkallow == 0.0) checkallow = now + BaseFollowSeconds;
    // Inside the window the base follows the power, so no change is shown. After it the base stays
    // put and later changes are measured from it. A base of -1 means none yet, and the next power
    // other than 0 fills it.
    if (checkallow > now || (lastpower != 0 && initpower == -1)) initpower = lastpower;
    if (TextMeshPro_OutlineObject* text = powerTxt.Get()) text->SetText(Formatter::FormatNumber(lastpower, "N0"));
    Color color = Color::white();
    const std::string change = GetChangePowerText(initpower, lastpower, color);
    if (Text* text = powerChangext.Get()) {
        text->text = change;
        text->color = color;
    }
}

// A base of 1000 and a power of 1250 give 0.25, shown in whole percent as +25%; a power of 950
// gives -0.05, shown as -5.00%. A change of exactly a tenth still takes the fine form. Equal
// values return an empty text and leave the colour white.
std::string Top_panel::GetChangePowerText(int64_t origin, int64_t now, Color& color) const {
    color = Color::white();
    const float change = static_cast<float>(now - origin);
    // No base yet (or a base of 0): a ratio would not be finite, so nothing is shown.
    if (change == 0.0f || origin <= 0) return {};
    const float ratio = change / static_cast<float>(origin);
    const std::size_t slot = change > 0.0f ? 0 : 1;
    if (slot < powerColorList.size()) color = powerColorList[slot];
    const char* format = change > 0.0f ? (ratio > WholePercentFrom ? WholeRise : FineRise)
                                       : (ratio < -WholePercentFrom ? WholeFall : FineFall);
    return Formatter::Format(format, {ratio});
}

std::optional<std::string> Top_panel::NextNotice() {
    // The queues are tried in the order of the enum, so a kind waits until those before it are
    // empty. Within a kind the oldest notice goes first.
    for (std::deque<std::string>& queue : simpleNoticeList) {
        if (queue.empty()) continue;
        std::string text = std::move(queue.front());
        queue.pop_front();
        return text;
    }
    return std::nullopt;
}

void Top_panel::UpdateSimpleNoticePoll() {
    GameObject* bar = bragBar.Get();
    Text* line = bragText.Get();
    if (!bar || !line) return;
    RectTransform& lineRect = line->rectTransform();
    const float width = rectTransform().rect().width;
    // The running text keeps the ticker busy until it has moved left by its own width past zero: a
    // text 200 wide runs until x is -200 or less. Only then is the next notice taken.
    if (bar->activeSelf() && lineRect.anchoredPosition.x > -lineRect.rect().width) {
        // The speed is one panel width per TickerCrossSeconds for any text, so a longer text takes
        // longer to pass. Unscaled time keeps it moving while the game is paused.
        lineRect.anchoredPosition.x -= Time::unscaledDeltaTime() * width / TickerCrossSeconds;
        return;
    }
    const std::optional<std::string> next = NextNotice();
    // An empty notice is used up as well: the bar hides for this frame and the next update tries
    // the queue again.
    if (!next || next->empty()) {
        bar->SetActive(false);
        return;
    }
    line->text = *next;
    bar->SetActive(true);
    // Starts beyond the right edge by the gap, so the text slides in from outside.
    lineRect.anchoredPosition = {width + TickerStartGap, 0.0f};
}

void Top_panel::TipTextTimer() {
    if (tipTextTime > 0.0f) {
        tipTextTime -= Time::unscaledDeltaTime();
        return;
    }
    // Refilled before the tables are checked, so with no tips loaded the next try comes after a
    // full interval and not on the next frame.
    tipTextTime = TipSeconds;
    const DBManager* tables = DBManager::Instance();
    if (!tables || tables->tipTextList.empty()) return;
    const int pick = Random::Range(0, static_cast<int>(tables->tipTextList.size()));
    // Translated when it is queued, so a tip already waiting keeps its language if the setting
    // changes.
    AddSimpleNotice(SimpleNotice::Tip, LanguageManager::TranslateSingleWord(tables->tipTextList[pick].text));
}
