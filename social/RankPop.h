#pragma once
#include <string>
#include <vector>

#include "backend/QuorRankType.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "social/RankList.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The ranking pop-up: one tab per leaderboard (power, the three mini-games, sports), the player's own row and
// the top 100. Opening a tab uploads the own score first, then fetches the own entry and the list; any failed
// step shows the error box and closes the pop-up. The start-of-game upload lives here too.
class RankPop final : public Popups {
public:
    static constexpr const char* Name = "rankPop";
    static constexpr int SortOrder = 50;
    static constexpr int TopRankStart = 1;
    static constexpr int TopRankEnd = 100;
    // The menus open the power board with this.
    static constexpr int RTYPE_POWER_RANKING = static_cast<int>(QuorRankType::Power);
    static constexpr int FirstTabType = static_cast<int>(QuorRankType::Power);
    static constexpr int TabCount = 5;
    static constexpr const char* UnselectedTabColor = "#8C6E55";

    ObjectRef<RankList> myRankObject;
    std::vector<ObjectRef<RankList>> rankListObjects;
    ObjectRef<GameObject> rankListParent;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<GameObject> background;
    static inline int thisType = 0;
    // The background's vertical two-colour gradient.
    Color gradientBottom = Color::white();
    Color gradientTop = Color::white();
    // Per tab (tab index = rank type - 2).
    std::vector<ObjectRef<Image>> tabImages;
    std::vector<std::string> tabOnSprites;
    std::vector<std::string> tabOffSprites;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> tabTexts;
    std::vector<Color> gradientBottomColors;
    std::vector<Color> gradientTopColors;
    std::vector<std::string> ribbonSprites;
    std::vector<std::string> largeKindSprites;
    std::vector<std::string> smallKindSprites;
    ObjectRef<Image> ribbonImage;
    Color tabTextColor = Color::white();
    ObjectRef<Image> largeKindImage;
    std::vector<ObjectRef<Image>> smallKindImages;
    ObjectRef<Image> sportsTabIcon;
    // Rows whose content lies above top or below bottom are switched off and not filled yet.
    ObjectRef<RectTransform> top;
    ObjectRef<RectTransform> bottom;

    static inline int startUploads = 0;
    static inline int lastSetupType = -1;
    static inline int setups = 0;

    static void Template(GameObject& root);
    // The scene's pop-up, created by the registry on first use; nullptr without a registry.
    static RankPop* inst();

    // Opens the scene's pop-up on a board, or switches it; counted even where no scene pop-up exists.
    static void Setup(QuorRankType rType);
    static void Setup(int rType) { Setup(static_cast<QuorRankType>(rType)); }
    void _OnClickTabs(int index);
    // Upload, own entry, top 100, then the rows; each step only after the previous one succeeded.
    void GetRankingData();
    void ShowRankData(QuorRankType type);
    // The row at index, made under the list parent when there is none yet.
    RankList& GetList(int index);
    void SetupWindow(QuorRankType type);
    // Uploads the party's power, then fetches the player's own power rank; nothing shown, failures ignored.
    static void UpdateRankAtStartgame();
    void OnClickCloseButton() {}

    // The title key of a board: "Ranking" for a type without a board.
    static std::string TitleKey(QuorRankType type);

    void Update() override;

    static void ResetForTests() {
        thisType = 0;
        startUploads = 0;
        lastSetupType = -1;
        setups = 0;
    }

private:
    void ShowError();
    void CloseBackground();
};
