/*
 * Builds the recruit panel's object tree in code: background, board cells, leader, pooled puppies,
 * arrow buttons, countdown text and exit button. Each part is placed from a named layout row and
 * stored in the RecruitGame component, whose Init and Update work on those references. The order
 * of the cells and of the buttons is part of the contract, since the game turns both indices into
 * coordinates and directions.
 */
#include <string>

#include "growth/GrowthUi.h"
#include "minigames/RecruitGame.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PoolSize = 24;

// A row that is missing or empty yields the fallback, so the panel can still be built without it.
float LayoutValue(std::string_view key, float fallback) {
    const auto values = UiLayout::Values(key);
    return values && !values->empty() ? values->front() : fallback;
}

RecruitCrew& AddCrew(const std::string& name, GameObject& parent, RecruitGame& game) {
    GameObject& object = GrowthUi::Node(name, parent, "RecruitGame.crew");
    RecruitCrew& crew = object.AddComponent<RecruitCrew>();
    crew.game = &game;
    GameObject& look = GrowthUi::Node("puppyObject", object, "RecruitGame.crewLook");
    crew.puppyObject = &look.AddComponent<SkeletonAnimator>();
    crew.puppyObject->SetSkeletonData("puppy");
    return crew;
}
}  // namespace

void RecruitGame::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = "recruitGame";
    RecruitGame& game = root.AddComponent<RecruitGame>();
    RectTransform& panel = RectTransform::Of(root);
    UiLayout::Place(panel, "RecruitGame.panel");
    game.panelRect = &panel;
    root.AddComponent<Image>().sprite = "recruit_bg";
    game.bgRect = &RectTransform::Of(Picture("bgRect", root, "recruit_board_bg", "RecruitGame.bg", false).gameObject());
    game.unitsPerScene = LayoutValue("RecruitGame.unitsPerScene", 1.0f);

    GameObject& board = Node("board", root, "RecruitGame.board");
    const float step = LayoutValue("RecruitGame.cellStep", 100.0f);
    const int middle = BoardSize / 2;
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        const int x = i % BoardSize;
        const int y = i / BoardSize;
        Image& cell = Picture("cell" + std::to_string(i), board, (x + y) % 2 ? "recruit_cell_dark" : "recruit_cell",
                              "RecruitGame.cell", false);
        // Cells are added row by row, so index i is x + 9 * y, the formula Select uses. With a
        // step of 100, cell 0 lands at (-400, 400) and cell 40, where the leader starts, at (0,
        // 0).
        RectTransform& rect = RectTransform::Of(cell.gameObject());
        // Rows count downward from the top.
        rect.anchoredPosition = {static_cast<float>(x - middle) * step, static_cast<float>(middle - y) * step};
        game.positions.emplace_back(&rect);
    }
    GameObject& crews = Node("subParent", board, "RecruitGame.crews");
    game.subParent = &crews;
    RecruitCrew& leader = AddCrew("mainCrew", crews, game);
    leader.isMain = true;
    game.mainCrew = &leader;
    GameObject& pool = Node("poolParent", root, "RecruitGame.crews");
    game.poolParent = &pool;
    // Strays come from this pool alone, so its size caps the line at the leader plus 24 recruits.
    for (int i = 0; i < PoolSize; ++i) {
        RecruitCrew& crew = AddCrew("crew" + std::to_string(i), pool, game);
        crew.gameObject().SetActive(false);
        game.pools.emplace_back(&crew);
    }

    // The position in this list is the direction code passed to _OnClickDirection, and it also
    // picks the sprite and layout row. Reordering the names would swap the controls.
    const char* const names[] = {"leftButton", "downButton", "rightButton", "upButton"};
    for (int dir = 0; dir < 4; ++dir) {
        Image& picture = Picture(names[dir], root, "recruit_arrow_" + std::to_string(dir),
                                 "RecruitGame.button" + std::to_string(dir));
        Button& button = picture.gameObject().AddComponent<Button>();
        // A press picks the turn or boosts while it lasts; the release ends the boost.
        button.onPointerDown.AddListener(On(game, [dir](RecruitGame& live) { live._OnClickDirection(dir); }));
        button.onPointerUp.AddListener(On(game, [](RecruitGame& live) { live._OnClickUp(); }));
        game.btns.emplace_back(&button);
    }
    game.countdownText = &Label("countdownText", root, "RecruitGame.countdownText");
    TapButton("exitButton", root, "exit_button", "RecruitGame.exitButton",
              On(game, [](RecruitGame& live) { live._OnClickExitButton(); }));
    // Built hidden; the round is set up by Init when the panel is shown.
    root.SetActive(false);
}
