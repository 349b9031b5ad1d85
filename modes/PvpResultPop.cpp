/*
 * Shows the outcome of a finished PvP match and ends the match once the player closes it. Template
 * builds the pop-up inactive and InitializePanel fills it from the scores and ranks before and
 * after the match. Closing takes two steps: the button only starts the panel's exit, and Update
 * polls until the panel has closed before it hides the pop-up and tells PvpManager to close the
 * game.
 */
#include "modes/PvpResultPop.h"

#include <cstdlib>

#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/PvpManager.h"
#include "social/RankData.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PanelScale = 1.0f;
// Indexed by the match result, in the same order as titleSpriteList; the texts are translation
// keys.
constexpr const char* Titles[] = {"Win", "Lose", "Draw"};

// Registers the template under its name during static initialization; the variable exists only to
// run that call.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpResultPop::PopupName, PvpResultPop::Template);

std::string Colored(const char* color, const std::string& value) {
    return Formatter::Format("<color={0}>{1}</color>", {color, value});
}

// The sprite is set only on a marker that is shown; a hidden one keeps its previous picture.
void ShowMarker(Image* marker, bool shown, const std::string& sprite) {
    if (!marker) return;
    marker->gameObject().SetActive(shown);
    if (shown) marker->sprite = sprite;
}
}  // namespace

// The bounds belong to the higher tier: 999 gives 0, 1000 gives 1 and 3000 gives 2. The result
// indexes tierSpriteList.
int PvpResultPop::Tier(int score) {
    if (score < 1000) return 0;
    if (score < 3000) return 1;
    return 2;
}

std::string PvpResultPop::RankOrdinal(int rank) {
    if (rank == 1) return "1st";
    if (rank == 2) return "2nd";
    if (rank == 3) return "3rd";
    return Formatter::FormatNumber(static_cast<double>(rank), "N0") + GrowthUi::Tr("th");
}

void PvpResultPop::Template(GameObject& root) {
    using namespace GrowthUi;
    PvpResultPop& pop = root.AddComponent<PvpResultPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panelBG", root, "popup_box", "PvpResult.panel").gameObject();
    pop.panelBG = &panel;
    pop.titleImage = &Picture("titleImage", panel, pop.titleSpriteList[0], "PvpResult.titleImage", false);
    pop.titleText = &Label("titleText", panel, "PvpResult.title");
    pop.tierImage = &Picture("tierImage", panel, pop.tierSpriteList[0], "PvpResult.tier", false);
    pop.scoreText = &Label("scoreText", panel, "PvpResult.score");
    pop.scoreGuageImage = &Picture("scoreGuageImage", panel, "pvp_gauge", "PvpResult.gauge", false);
    pop.scoreGuageText = &Label("scoreGuageText", panel, "PvpResult.gaugeText");
    pop.scoreChangeImage = &Picture("scoreChangeImage", panel, pop.changeSpriteList[0], "PvpResult.scoreMarker", false);
    pop.scoreChangeText = &Label("scoreChangeText", panel, "PvpResult.scoreChange");
    pop.rankChangeImage = &Picture("rankChangeImage", panel, pop.changeSpriteList[0], "PvpResult.rankMarker", false);
    pop.rankChangeText = &Label("rankChangeText", panel, "PvpResult.rankChange");
    pop.rankText = &Label("rankText", panel, "PvpResult.rank");
    Label("boneCaption", panel, "PvpResult.boneCaption", "STARLIGHT");
    pop.getBoneText = &Label("getBoneText", panel, "PvpResult.bone");
    Label("pointCaption", panel, "PvpResult.pointCaption", "Point");
    pop.getScoreText = &Label("getScoreText", panel, "PvpResult.point");
    TapButton("closeButton", panel, "button_yellow", "PvpResult.close", [self = ObjectRef<PvpResultPop>(&pop)] {
        if (PvpResultPop* live = self.Get()) live->OnClickCloseButton();
    });
    // The pop-up starts hidden, after all its children have been built and bound.
    root.SetActive(false);
}

void PvpResultPop::InitializePanel(int result, int beforeScore, int afterScore, int beforeRank, int afterRank,
                                   int getGold, int getScore) {
    // Any result outside 0 to 2 is shown as a draw, which also keeps the title lookups in range.
    const int outcome = result >= 0 && result <= 2 ? result : 2;
    if (Image* image = titleImage.Get()) image->sprite = titleSpriteList[static_cast<std::size_t>(outcome)];
    if (auto* text = titleText.Get()) text->SetText(GrowthUi::Tr(Titles[outcome]));

    // A score change keeps its sign in the text: 1200 to 1175 shows "-25" in the loss colour with
    // the down marker. No change shows "0" without a marker.
    const int d = afterScore - beforeScore;
    const char* scoreColor = d > 0 ? WIN_TEXT_COLOR : d < 0 ? LOSE_TEXT_COLOR : DRAW_TEXT_COLOR;
    ShowMarker(scoreChangeImage.Get(), d != 0, changeSpriteList[d > 0 ? 0 : 1]);
    if (auto* text = scoreChangeText.Get()) text->SetText(Colored(scoreColor, std::to_string(d)));

    const int tier = Tier(afterScore);
    // The gauge runs to the score at which the next tier begins; 0 marks the top tier, which has
    // no next one.
    const int maximum = tier == 0 ? 1000 : tier == 1 ? 3000 : 0;
    if (Image* image = tierImage.Get()) image->sprite = tierSpriteList[static_cast<std::size_t>(tier)];

    // A smaller rank number is better, so the signs are reversed here: rank 12 to 9 gives -3,
    // shown as "3" in the win colour with the up marker. The text drops the sign and stays empty
    // when the rank is unchanged.
    const int e = afterRank - beforeRank;
    const char* rankColor = e < 0 ? WIN_TEXT_COLOR : e > 0 ? LOSE_TEXT_COLOR : DRAW_TEXT_COLOR;
    ShowMarker(rankChangeImage.Get(), e != 0, changeSpriteList[e < 0 ? 0 : 1]);
    if (auto* text = rankChangeText.Get())
        text->SetText(Colored(rankColor, e == 0 ? std::string() : std::to_string(std::abs(e))));

    // The rank shown is the one held in RankData; afterRank serves only for the difference above.
    if (auto* text = rankText.Get()) text->SetText(RankOrdinal(RankData::rankData_sportsGame_Mine.rank));
    if (auto* text = getBoneText.Get()) text->SetText(Formatter::FormatNumber(getGold, "N0"));
    if (auto* text = getScoreText.Get()) text->SetText(Formatter::FormatNumber(getScore, "N0"));
    const std::string score = Formatter::FormatNumber(afterScore, "N0");
    if (auto* text = scoreText.Get()) text->SetText(score + " " + GrowthUi::Tr("Point"));
    if (auto* text = scoreGuageText.Get()) text->SetText(score + " / " + std::to_string(maximum));
    // The fill starts from zero, not from the tier's lower bound: 1500 points in tier 1 fill 1500
    // / 3000 = 0.5. The top tier is drawn full.
    if (Image* gauge = scoreGuageImage.Get())
        gauge->SetFillAmount(maximum > 0 ? static_cast<float>(afterScore) / static_cast<float>(maximum) : 1.0f);
}

void PvpResultPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
}

void PvpResultPop::OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), PanelScale);
}

void PvpResultPop::Update() {
    // Runs every frame, so nothing happens until the exit that OnClickCloseButton started is over.
    if (!PopupPanel::HasClosed(*this, panelBG.Get())) return;
    Hide();
    if (PvpManager* pvp = PvpManager::inst()) pvp->CloseGame();
}
