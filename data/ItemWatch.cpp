#include "data/ItemWatch.h"

namespace {
ItemWatch* installed = nullptr;
}  // namespace

ItemWatch* ItemWatch::Installed() {
    return installed;
}

void ItemWatch::Install(ItemWatch* watch) {
    installed = watch;
}
