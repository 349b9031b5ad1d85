#pragma once
#include "shop/PackageTimeButton.h"

// The countdown of the mate package offer.
class MatePackageButton final : public PackageTimeButton {
protected:
    int PackageIndex() const override { return 3; }
};
