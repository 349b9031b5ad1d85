#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// A row of the chat's ignore list: the blocked player's nick and the button that lets his lines show again.
class ChatBanList final : public UiBehaviour {
public:
    static constexpr const char* Unblocked = "You have unblocked {0}.";

    ObjectRef<TextMeshPro_OutlineObject> banNameText;
    std::string thisnick;
    std::string uuid;
    ObjectRef<TextMeshPro_OutlineObject> deleteText;

    static void Template(GameObject& root);

    void SetBanList(const std::string& banName, const std::string& id);
    // Off the ignore list; saved with the next save.
    void _OnClickUnban();
};
