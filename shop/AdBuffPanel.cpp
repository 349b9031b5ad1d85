#include "shop/AdBuffPanel.h"

#include <cstddef>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "ui/AlarmRed.h"

bool AdBuffPanel::CheckAutoBuff() {
    const auto& user = Data::pbData.newUserInfo;
    return user.autoBuff == 1 || ServerManager::ServerTime().Ticks() < user.autobuffmonth;
}

void AdBuffPanel::BuffTimeOut(int index) {
    ++timeOuts;
    Data::SaveLocal();
    AlarmRed::Check();
    (void)index;
}
