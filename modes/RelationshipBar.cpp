/*
 * Creates the four pictures of a relationship bar and stretches the middle one to match a level.
 * Build has to run before Draw has any visible effect.
 */
#include "modes/RelationshipBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "growth/GrowthUi.h"

void RelationshipBar::Build(GameObject& parent, const std::string& layoutPrefix) {
    // The other three parts become children of this background picture.
    Image& full = GrowthUi::Picture("fullRect", parent, "relationship_bar_bg", layoutPrefix + ".bar", false);
    fullRect = &full.rectTransform();
    leftRect =
        &GrowthUi::Picture("leftRect", full.gameObject(), "relationship_bar_left", layoutPrefix + ".barLeft", false)
             .rectTransform();
    rightRect =
        &GrowthUi::Picture("rightRect", full.gameObject(), "relationship_bar_right", layoutPrefix + ".barRight", false)
             .rectTransform();
    midRect = &GrowthUi::Picture("midRect", full.gameObject(), "relationship_bar_mid", layoutPrefix + ".barMid", false)
                   .rectTransform();
}

void RelationshipBar::Draw(int relationshipLevel) {
    // A part that is gone counts as width 0.
    fullSizeWidth = fullRect ? fullRect->rect().width : 0.0f;
    leftSizeWidth = leftRect ? leftRect->rect().width : 0.0f;
    rightSizeWidth = rightRect ? rightRect->rect().width : 0.0f;
    // Level 4 with a 200 wide bar and caps of 10 each gives 0.4 × 180 = 72. Levels above 10 stay
    // at the full width; the cast keeps the division from being cut to whole numbers.
    const float share = std::min(static_cast<float>(relationshipLevel) / MaxLevel, 1.0f);
    midSizeWidth = share * (fullSizeWidth - leftSizeWidth - rightSizeWidth);
    if (RectTransform* mid = midRect.Get()) mid->sizeDelta.x = midSizeWidth;
}

// Not capped, unlike the bar: level 12 reads "120%".
std::string RelationshipBar::Percent(int relationshipLevel) {
    return std::to_string(relationshipLevel * 10) + "%";
}
