#pragma once
#include "shop/PackageTimeButton.h"

// The countdown of the hard package offer.
class HardPackageButton final : public PackageTimeButton {
protected:
    int PackageIndex() const override { return 1; }
};
