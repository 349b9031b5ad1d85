#pragma once
#include "engine/core/GameObject.h"
#include "ui/Popups.h"

// The pop-ups the tests register: a 400 x 400 panel in the middle of the screen over the empty-back area, with a
// visible rich text and an inactive plain text. It counts its resets.
//   testPopA, testPopB, testPopC: plain pop-ups
//   testBottomPop: a bottom-menu pop-up
//   testStayPop: one the back key may not close
//   pvpSkillBuyPop: stands in for a pop-up that a language change leaves alone
class TestPopup : public Popups {
public:
    int defaults = 0;
    void SetDefault() override { ++defaults; }

    static void Template(GameObject& root);
};

// A point inside the panel of every test pop-up, and one on the empty-back area around it.
inline constexpr Vector2 OnPanel{540.0f, 960.0f};
inline constexpr Vector2 AroundPanel{100.0f, 200.0f};
