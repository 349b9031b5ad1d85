#pragma once
#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"

// What the dungeon battle screens share: the one exit question of the UI root and a panel that keeps half the
// canvas height.
class DungeonBattleHud {
public:
    // 1 opens the exit question with its pop-in, anything else closes it.
    static void SetVisibleExitPanel(int toggle);
    // The exit question's buttons: leave runs only while dungeonIndex is the hub's current dungeon; the close
    // button closes the question.
    static void BindExit(int dungeonIndex, std::function<void()> leave);
    // panelRect takes half the canvas height whenever that height changed since screensize.
    static void FollowCanvasHeight(float& screensize, RectTransform* panelRect);
    // The skin of the animated end and clear banners: "T" for Traditional Chinese, "E" otherwise.
    static std::string BannerSkin();
    // The bottom menu marks the dungeon tab.
    static void MarkDungeonTab();
};
