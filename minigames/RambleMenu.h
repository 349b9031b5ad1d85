#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "minigames/MinigameTickets.h"
#include "ui/TextComponents.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The mini-game menu in the dungeon tab's second view: the walk and the three ticketed games, each with its ticket
// label and play button; the games also with a ticket bought by an advertisement, a sweep that pays the high score
// without playing, and a ranking; the walk with a sweep that digs by itself. Every mini-game and the result pop-up
// come back to the dungeon tab through BottomRambleButton, as the bottom bar's ramble button does.
class RambleMenu final : public Behaviour {
public:
    static constexpr int MAXADCOUNT = 2;
    static constexpr int AdTermSeconds = 180;
    static constexpr int HelpTextIndex = 1949;

    // Ticket labels: 0 walk digs, 1 concentration, 2 recruit, 3 drawing.
    std::vector<ObjectRef<RichText>> ticketList;
    std::vector<int> lastTicketCount;
    // Per game, in menu order.
    std::vector<ObjectRef<Button>> playBtn;
    std::vector<ObjectRef<Button>> adBtn;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> adCountText;
    // Sweep texts: 0 walk, then the games.
    std::vector<ObjectRef<RichText>> sweeptext;
    std::vector<ObjectRef<GameObject>> infoBubbleList;
    ObjectRef<Button> concenRankBtn;
    ObjectRef<Button> recruitRankBtn;
    ObjectRef<Button> skillRankBtn;
    std::vector<ObjectRef<RichText>> trList;
    std::vector<TextComponents> textComponentsList;
    // Automatic digs a walk sweep still owes; the walk spends and tops it up.
    int autoCount_TH = 0;

    // The menu of the dungeon tab (MainCanvasRef.rambleMenu), the tab created if needed; nullptr outside the game
    // scene.
    static RambleMenu* Find();
    // Builds the menu under view.
    static RambleMenu& Create(GameObject& view);

    void OnEnable() override;
    void Update() override;

    void UpdateTicketCount();
    void UpdateBtnState();
    void SetActiveRankButton();
    void TranslateText();

    void _OnClickRamble();
    void _OnClickConcenGame();
    void _OnClickRecuitGame();
    void _OnClickSkillPracticeGame();
    void _OnClickAdBtn(int idx);
    void _OnClickTH_Sweep();
    void _OnClickCG_Sweep();
    void _OnClickRG_Sweep();
    void _OnClickSK_Sweep();
    void _OnClickRank(int type);
    void _OnClickInfoButton(int index);
    void _OnClickInfoExit(int index);
    // Back to the dungeon tab, on the mini-game view; refused during a dungeon or PvP.
    void BottomRambleButton();

private:
    // The play and sweep refusals in their order (unlock, game mode, ticket), each with its notice; true to go on.
    bool MayPlay(MinigameKind kind);
    void OpenGame(MinigameKind kind);
    void Sweep(MinigameKind kind);
    void GrantAdTicket(int idx);
};
