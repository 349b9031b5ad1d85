#include "data/Data.h"

PublicData Data::pbData;
PrivateData Data::prData;
bool Data::allowSave = false;
bool Data::isTester = false;

void Data::Reset() {
    pbData = PublicData();
    prData = PrivateData();
    allowSave = false;
    isTester = false;
}
