#pragma once
#include "backend/Notice.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// One row of the notice board's notice and update lists: a title and its posting day; a tap opens its detail.
class NoticeList final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> title;
    ObjectRef<TextMeshPro_OutlineObject> time;
    Notice thisNotice;

    // A hidden row under parent.
    static NoticeList& Build(GameObject& parent);

    void Setup(const Notice& notice);
    void _OnClick();
};
