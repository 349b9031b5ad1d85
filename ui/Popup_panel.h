#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// A yes/no confirmation panel whose question and button captions come from the translation table.
class Popup_panel final : public UiBehaviour {
public:
    ObjectRef<Text> popup_text;
    ObjectRef<Text> popup_yes_button;
    ObjectRef<Text> popup_no_button;

    static void Template(GameObject& root);

    // Sets the three texts to the translations 160, 82 and 83.
    void Start() override;
};
