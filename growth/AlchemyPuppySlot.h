#pragma once
#include <array>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// One cell of the alchemy puppy picker: an owned puppy with its speed badge and, while it works in some slot, a
// cover with "Working".
class AlchemyPuppySlot final : public UiBehaviour {
public:
    // List position of the cell's puppy.
    int puppyIndex = -1;
    int slotNum = 0;
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> puppyImage;
    ObjectRef<Image> bonusImage;
    ObjectRef<RichText> bonusText;
    ObjectRef<Image> coverImage;
    ObjectRef<RichText> workingText;
    // Badge colours of the 10, 20 and 30 per cent bonus.
    std::array<Color, 3> bonusColorList = {Color(0.1294118f, 0.7098039f, 0.08235294f, 1.0f),
                                           Color(0.6745098f, 0.4156863f, 0.9568627f, 1.0f),
                                           Color(1.0f, 0.8627451f, 0.1137255f, 1.0f)};

    static AlchemyPuppySlot& Create(GameObject& parent, int slotNum);
    // Puts the cell at that place of the picker's grid, row by row from the top left.
    void PlaceAt(int position);
    // Height of the picker's list holding count cells, row by row.
    static float ListHeight(int count);
    // bonus 0, 1, 2: +10 %, +20 %, +30 %; anything else shows no badge. A puppy not owned hides the cell.
    void Initialize(int index, int bonus);
    void _OnClickButton();
};
