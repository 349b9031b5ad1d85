/*
 * Keeps a purchase tally in GameCheat::list, copies it to one JSON file and formats the signed-in
 * user's share as text. AddPurchase changes the list and saves it at once; LoadPurchase needs the
 * server settings to be loaded, because its tester check reads one. The list mixes lines of
 * several users, so counting and formatting both compare userindate with QuorServer::userUUID.
 */
#include "data/dev/TesterPurchaseInfo.h"

#include <optional>
#include <vector>

#include "backend/QuorServer.h"
#include "data/ProductData.h"
#include "data/dev/GameCheat.h"
#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "engine/text/Formatter.h"

namespace {
constexpr const char* NoPurchase = "구매내역이 없습니다.";
constexpr const char* LineFormat = "{0} : {1}회 x ${2} = ${3}\n";
constexpr const char* TotalFormat = "\n총 구매금액 : ${0}";

std::string PurchasePath() {
    return DataPath::Get() + TesterPurchaseInfo::PurchaseFile;
}
}  // namespace

void TesterPurchaseInfo::AddPurchase(const ProductData& product) {
    if (!GameCheat::IsTester()) return;
    const std::string& user = QuorServer::userUUID;
    bool counted = false;
    for (TesterPurchaseInfo& line : GameCheat::list) {
        // The price is part of the match: a product bought at 4.99 and later at 2.99 gets two
        // lines, which keeps count x price right for each.
        if (line.userindate == user && line.productName == product.productName && line.price == product.price) {
            ++line.count;
            counted = true;
            break;
        }
    }
    if (!counted) GameCheat::list.push_back({user, product.productName, product.price, 1});
    SavePurchase();
}

void TesterPurchaseInfo::SavePurchase() {
    if (!GameCheat::IsTester()) return;
    // The whole list is written, other users' lines included, because the file is replaced and not
    // added to.
    if (!AtomicFile::Write(PurchasePath(), ToJson(GameCheat::list)))
        Debug::LogError("TesterPurchaseInfo: the purchase log could not be written");
}

void TesterPurchaseInfo::LoadPurchase() {
    if (!GameCheat::IsTester()) return;
    const std::optional<std::string> text = AtomicFile::ReadAll(PurchasePath());
    if (!text) return;
    // Parsed into a local vector, so a file that does not parse leaves the log in memory as it
    // was.
    std::vector<TesterPurchaseInfo> read;
    std::string error;
    if (!FromJson(*text, read, &error)) {
        Debug::LogWarning("TesterPurchaseInfo: the purchase log is not read (" + error + ")");
        return;
    }
    GameCheat::list = std::move(read);
}

std::string TesterPurchaseInfo::GetStrting() {
    std::string text;
    float total = 0;
    bool any = false;
    for (const TesterPurchaseInfo& line : GameCheat::list) {
        if (line.userindate != QuorServer::userUUID) continue;
        // Two purchases at 4.99 and one at 10 give sums of 9.98 and 10, and a total of 19.98.
        const float sum = line.price * static_cast<float>(line.count);
        text += Formatter::Format(LineFormat, {line.productName, line.count, line.price, sum});
        total += sum;
        any = true;
    }
    // Decided by any and not by the total, since purchases priced 0 still have lines to show.
    if (!any) return NoPurchase;
    return text + Formatter::Format(TotalFormat, {total});
}
