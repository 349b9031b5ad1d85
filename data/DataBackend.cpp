/*
 * Keeps one unowned pointer to the backend; a later install replaces it.
 */
#include "data/DataBackend.h"

namespace {
DataBackend* installed = nullptr;
}  // namespace

DataBackend* DataBackend::Installed() {
    return installed;
}

void DataBackend::Install(DataBackend* backend) {
    installed = backend;
}
