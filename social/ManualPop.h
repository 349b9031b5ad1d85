#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "social/ManualData.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// The manual: walks through parts of the top bar one step at a time, a frame over the part and a box with its
// title and text beside it. The developer tools open it.
class ManualPop final : public Popups {
public:
    static constexpr const char* PopupName = "manualPop";
    static constexpr int SortOrder = 50;
    static constexpr const char* MainType = "main";
    // Half the reference layout's width plus a margin: the box is pulled back inside this x.
    static constexpr float EdgeX = 560.0f;
    enum Endpoint { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    ManualData thisdata;
    int noworder = 0;
    ObjectRef<RectTransform> focus;
    ObjectRef<TextMeshPro_OutlineObject> title;
    ObjectRef<TextMeshPro_OutlineObject> content;
    ObjectRef<RectTransform> description;
    // Markers just outside the box's edges, placed from their edge: 0 top, 1 bottom, 2 left, 3 right.
    std::vector<ObjectRef<RectTransform>> endpoints;
    float movesmall = 50.0f;
    float movebig = 150.0f;

    static void Template(GameObject& root);

    void OnEnable() override;
    void ShowManual(const ManualData& data, int order);
    void ShowManual(int order) { ShowManual(thisdata, order); }
    void _OnClickNext(int add);
    // The top bar element a highlight name selects; nullptr for any other name.
    static RectTransform* GetTR(const std::string& name);
    void MoveDescription();
    static bool CheckObjectInCamera(const RectTransform& target);
};
