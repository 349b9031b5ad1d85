#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// The game scene's network pop-up: while shown it checks the connection every 3 seconds of real time and closes
// itself, refreshing the server time, once the network is back.
class Network_popup_panel final : public UiBehaviour {
public:
    static constexpr float CheckSeconds = 3.0f;

    ObjectRef<TextMeshPro_OutlineObject> popup_info_text;
    // 0 the network-lost text, 2 the network-restored text. Wired with the scene.
    std::vector<std::string> engErrorTextList;
    float network_check_timer = 0.0f;
    // Failed checks since the pop-up was last reset.
    int network_connect_count = 0;

    static Network_popup_panel* Instance();
    void Show();

    void On_popup_yes_button();
    // Leaves the game.
    void On_popup_no_button();
    void SetErrorInfoText(int index);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    static bool NetworkBack();
};
