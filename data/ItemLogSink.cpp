/*
 * Keeps a single unowned pointer to the installed sink.
 */
#include "data/ItemLogSink.h"

namespace {
ItemLogSink* installed = nullptr;
}  // namespace

ItemLogSink* ItemLogSink::Installed() {
    return installed;
}

void ItemLogSink::Install(ItemLogSink* sink) {
    installed = sink;
}
