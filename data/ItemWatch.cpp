/*
 * Keeps one unowned pointer to the installed watch; PaidBy forwards to it or does nothing.
 */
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

void ItemWatch::PaidBy(const std::string& source, int64_t value) {
    if (installed) installed->GoldPaidBy(source, value);
}
