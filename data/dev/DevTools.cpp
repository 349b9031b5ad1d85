/*
 * Connects the developer tools to slots in the settings, shop, menu, server and pop-up code, which
 * reach the tools through these slots. Install fills five of them and Uninstall empties the same
 * five, so a slot added to one method belongs in the other too.
 */
#include "data/dev/DevTools.h"

#include "backend/ServerManager.h"
#include "data/ServerSetting.h"
#include "data/dev/FileSave.h"
#include "data/dev/GameCheat.h"
#include "data/dev/SaveFileSeletorObj.h"
#include "data/dev/TesterPurchaseInfo.h"
#include "shop/IAPFunctions.h"
#include "social/ConfigPop.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PopupRef.h"

namespace {
// The tester check runs at each call instead of once in Install, so it goes by the server setting
// as it stands at that moment.
void ShowCheat() {
    if (!GameCheat::IsTester()) return;
    if (PopupRef* registry = PopupRef::inst()) {
        if (GameCheat* panel = registry->Get<GameCheat>("gameCheat")) panel->Show(GameCheat::PopupSortOrder);
    }
}
}  // namespace

void DevTools::Install() {
    ServerSetting::SetAfterLoadHook(TesterPurchaseInfo::LoadPurchase);
    IAPFunctions::testerPurchaseLog = TesterPurchaseInfo::AddPurchase;
    Menu_Hamberg::saveFile = FileSave::SaveToFile;
    ServerManager::buildSaveFileSelector = SaveFileSeletorObj::ShowSelector;
    ConfigPop::showCheat = ShowCheat;
}

void DevTools::Uninstall() {
    ServerSetting::SetAfterLoadHook({});
    IAPFunctions::testerPurchaseLog = nullptr;
    Menu_Hamberg::saveFile = nullptr;
    ServerManager::buildSaveFileSelector = nullptr;
    ConfigPop::showCheat = nullptr;
}
