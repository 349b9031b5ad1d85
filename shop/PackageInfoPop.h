#pragma once
#include <string>
#include <vector>

#include "data/ProductData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"

class RichText;

// The information pop-up of a package card: the package's name, its three information texts, its price and the
// reward pictures of the card.
class PackageInfoPop final : public Popups {
public:
    ObjectRef<RichText> titleText;
    ObjectRef<RichText> titleInfoText;
    ObjectRef<RichText> priceText;
    ObjectRef<RichText> infoText;
    ObjectRef<RichText> addInfoText;
    std::string skeletonGraphic;
    std::vector<ObjectRef<Image>> productImageList;
    ObjectRef<GameObject> panelBG;

    static void Template(GameObject& root);

    void Initialize(const ProductData& data, const std::string& skeleton, const std::string& price,
                    const std::vector<std::string>& sprites);
    void OnClickCloseButton();

    void OnEnable() override;
    void Update() override;
};
