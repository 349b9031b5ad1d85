#pragma once
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "guide/UnlockPop.h"
#include "social/ProfilePanel.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Bottom_panel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PowerUpdatePanel.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/Top_panel.h"

// The game scene's UI with the HUD bars: the top bar on the HUD canvas, the toast and the bulk level-up result
// under the UI root; the frames are a hundredth of a second.
class HudFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        top = GameObject::Instantiate(Top_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                  .GetComponent<Top_panel>();
        GameObject& uiCanvas = *GameObject::Find("UiCanvas");
        toast = GameObject::Instantiate(PowerUpdatePanel::Template, &uiCanvas).GetComponent<PowerUpdatePanel>();
        result =
            GameObject::Instantiate(ReinforceResultPanel::Template, &uiCanvas).GetComponent<ReinforceResultPanel>();
    }
    void TearDown() override {
        GameUiFixture::TearDown();
        ProfilePanel::ResetForTests();
        Menu_Hamberg::ResetStatics();
        UnlockPop::ResetForTests();
    }

    static void Frames(int frames) { Step(frames, Frame); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / Frame + 0.5)); }
    static void Pause(bool paused) {
        GameManager::ForcePause(paused);
        Step(1, Frame);
    }
    std::string Notice() const {
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }

    static constexpr double Frame = 0.01;
    Top_panel* top = nullptr;
    PowerUpdatePanel* toast = nullptr;
    ReinforceResultPanel* result = nullptr;
};
