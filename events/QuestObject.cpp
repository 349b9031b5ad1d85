/*
 * Builds one quest row, draws it from a quest's numbers and handles the tap on its button. Build
 * creates the widgets and keeps references to them; Draw turns progress and claim into a look,
 * which then picks the sprites, texts, shade, dot and place in the list. A tap claims through the
 * list that the derived row supplies, passes the pay to DailyQuestPanel and calls Redraw, so the
 * row shows the new state.
 */
#include "events/QuestObject.h"

#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "growth/GrowthUi.h"
#include "ui/ItemSprites.h"
#include "ui/UiLayout.h"

QuestObject::Look QuestObject::LookOf(int32_t progress, int32_t target, bool claimed) {
    // The claim is tested first, since a claimed quest normally still meets its target and would
    // otherwise look claimable again.
    if (claimed) return Look::Claimed;
    return progress >= target ? Look::Claimable : Look::InProgress;
}

void QuestObject::Build(QuestObject& row) {
    using namespace GrowthUi;
    GameObject& object = row.gameObject();
    UiLayout::Place(row.rectTransform(), "QuestObject.row");
    row.backgroundImage = &Picture("backgroundImage", object, row.backgroundSpriteList[1], "QuestObject.background");
    // The claimed row's shade, behind its texts.
    GameObject& shade = Picture("cover", object, "quest_cover", "QuestObject.background", false).gameObject();
    shade.SetActive(false);
    row.cover = &shade;
    row.titleText = &Label("titleText", object, "QuestObject.title");
    Image& gaugeBack = Picture("gaugeBack", object, "quest_gauge_back", "QuestObject.gauge", false);
    Image& fill = Picture("gauge", gaugeBack.gameObject(), "quest_gauge", "QuestObject.gaugeFill", false);
    // The fill amount set in Draw shows as a bar growing sideways only with this type and method.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    row.gauge = &fill;
    row.progressText = &Label("progressText", gaugeBack.gameObject(), "QuestObject.gaugeFill");
    row.rewardBackground =
        &Picture("rewardBackground", object, row.rewardBackgroundSpriteList[1], "QuestObject.rewardBackground");
    row.rewardIcon = &Picture("rewardIcon", row.rewardBackground->gameObject(), ItemSprites::Goods(0),
                              "QuestObject.rewardIcon", false);
    row.rewardText = &Label("rewardText", row.rewardBackground->gameObject(), "QuestObject.rewardText");
    // The handler holds an ObjectRef instead of the row itself, so a tap that arrives after the
    // row is destroyed does nothing.
    Button& button = TapButton("rewardButton", object, row.buttonSpriteList[1], "QuestObject.button",
                               [self = ObjectRef<QuestObject>(&row)] {
                                   if (QuestObject* live = self.Get()) live->OnClickReward();
                               });
    row.rewardButton = &button;
    row.buttonText = &Label("buttonText", button.gameObject(), "QuestObject.buttonText", "Receive");
    GameObject& dot = Picture("redDot", button.gameObject(), "red_dot", "QuestObject.redDot", false).gameObject();
    dot.SetActive(false);
    row.redDot = &dot;
}

void QuestObject::Draw(const std::string& name, int32_t progress, int32_t target, int32_t rewardType, int32_t reward,
                       bool claimed) {
    if (TextMeshPro_OutlineObject* title = titleText.Get()) title->SetTextTR(name);
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0. A target of 0 or less shows a
    // full gauge and is never divided by, which agrees with LookOf, where progress 0 already meets
    // target 0.
    if (Image* fill = gauge.Get())
        fill->SetFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f);
    if (TextMeshPro_OutlineObject* text = progressText.Get())
        text->SetText(Formatter::Format("{0}/{1}", {progress, target}));
    // Any other reward type leaves the icon as it was.
    if (rewardType == 0 || rewardType == 1)
        if (Image* icon = rewardIcon.Get()) icon->sprite = ItemSprites::Goods(rewardType);
    if (TextMeshPro_OutlineObject* text = rewardText.Get()) text->SetText(Formatter::FormatNumber(reward, "N0"));

    look = LookOf(progress, target, claimed);
    const int first = 0;
    const int second = 1;
    const bool claimable = look == Look::Claimable;
    if (Image* back = backgroundImage.Get()) back->sprite = backgroundSpriteList[claimable ? first : second];
    if (Image* back = rewardBackground.Get()) back->sprite = rewardBackgroundSpriteList[claimable ? first : second];
    // The button keeps its first image once claimed, unlike the two backgrounds, which use theirs
    // only while the quest is claimable.
    if (Button* button = rewardButton.Get())
        if (Image* image = button->gameObject().GetComponent<Image>())
            image->sprite = buttonSpriteList[look == Look::InProgress ? second : first];
    if (TextMeshPro_OutlineObject* text = buttonText.Get())
        text->SetTextTR(look == Look::Claimed ? "Completed" : "Receive");
    if (GameObject* shade = cover.Get()) shade->SetActive(look == Look::Claimed);
    if (GameObject* dot = redDot.Get()) dot->SetActive(claimable);
    // Each claimable row goes to the very top, so of two drawn one after the other the later
    // stands above the earlier. A row in progress keeps its place.
    if (claimable) gameObject().SetAsFirstSibling();
    if (look == Look::Claimed) gameObject().SetAsLastSibling();
}

void QuestObject::OnClickReward() {
    GrowthUi::PlayButton(rewardButton.Get());
    QuestList list = List();
    // Draw never disables the button, so taps on rows in progress or already claimed reach this
    // point and must stop here.
    if (!list.Claimable(index)) return;
    // The claim comes before Redraw, which reads the list again and would otherwise still find the
    // quest claimable.
    DailyQuestPanel::Paid(list.Claim(index));
    Redraw();
    if (DailyQuestPanel* owner = panel.Get()) owner->ArrangeRows();
    DailyQuestPanel::AfterClaim();
}
