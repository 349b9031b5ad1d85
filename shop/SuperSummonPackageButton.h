#pragma once
#include "shop/PackageTimeButton.h"

// The countdown of the super-summon package offer.
class SuperSummonPackageButton final : public PackageTimeButton {
protected:
    int PackageIndex() const override { return 2; }
};
