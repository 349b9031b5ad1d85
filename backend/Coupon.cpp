/*
 * Checks a typed code by its shape, sends it, and sorts the reply by searching its text before
 * parsing it. Granted items change the live save first and are then written; the top bar and the
 * reward pop-up follow, so a missing panel does not hold back the grant or the save.
 */
#include "backend/Coupon.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "backend/BackendMailFunc.h"
#include "backend/QuorServer.h"
#include "backend/ReplyJson.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/MailItem.h"
#include "engine/core/Debug.h"
#include "social/MailList.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"

namespace {
constexpr std::size_t CodeLength = 16;
const char* const Refusals[] = {"Invalid coupon", "Already used", "Expired"};
const char* const Prefixes[] = {"1N", "11", "N1"};

void ShowMessage(const std::string& message) {
    UIManager* ui = UIManager::Instance();
    Pubilc_popup_panel* box = ui ? ui->public_popup_panel.Get() : nullptr;
    if (box) {
        box->SetVisiblePanel(1, message, Coupon::Title);
    } else {
        Debug::LogWarning("Coupon: no message box for " + message);
    }
}

// A number that does not read counts as 0.
int32_t Number(const nlohmann::ordered_json& element, const char* key) {
    const std::string text = ReplyJson::Text(element, key);
    int32_t value = 0;
    // Without leading digits, or on overflow, from_chars leaves value alone and it stays 0. The
    // end is not checked, so "12abc" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

bool Coupon::CheckCoupon(const std::string& coupon, const std::function<void()>& Success) {
    std::string code;
    // Hyphens go before the length is tested: "1N23-4567-89AB-CDEF" has 19 characters as typed and
    // counts as 16.
    std::copy_if(coupon.begin(), coupon.end(), std::back_inserter(code), [](char c) { return c != '-'; });
    if (code.size() != CodeLength) return false;
    // toupper is undefined for negative char values, hence the unsigned char parameter. This must
    // come before the prefix test, which knows capitals only.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool shaped =
        std::any_of(std::begin(Prefixes), std::end(Prefixes), [&code](const char* p) { return code.starts_with(p); });
    if (!shaped) return false;
    // Runs before the request goes out, so it tells only that the shape fits; the backend may
    // still refuse the code.
    if (Success) Success();
    UseCoupon(code);
    return true;
}

void Coupon::UseCoupon(const std::string& coupon) {
    QuorServer::UseCoupon(coupon, OnUseCouponReply, {});
}

void Coupon::OnUseCouponReply(const std::string& reply) {
    const bool refused = std::any_of(std::begin(Refusals), std::end(Refusals),
                                     [&reply](const char* r) { return reply.find(r) != std::string::npos; });
    if (refused) {
        std::string message = reply;
        std::erase(message, '"');
        ShowMessage(message);
    }
    // A plain refusal text ends here after its message, and so does an empty array, since "[]"
    // holds no "[{".
    if (reply.find("[{") == std::string::npos) return;
    const std::optional<nlohmann::ordered_json> json = ReplyJson::Parse(reply);
    if (!json || !json->is_array()) {
        Debug::LogWarning("Coupon: the coupon reply could not be read");
        return;
    }
    std::vector<ItemObjectInfo> entries;
    for (const nlohmann::ordered_json& element : *json) {
        MailItem item;
        item.itemIndex = Number(element, "itemIndex");
        item.itemCount = Number(element, "itemCount");
        item.itemType = Number(element, "itemType");
        // GetRewardItem changes the live save at this point. Only granted items get an entry, so
        // an empty list below means that there is nothing to save or show.
        if (BackendMailFunc::GetRewardItem(item, "coupon")) entries.push_back(MailList::MakeItemObject(item));
    }
    // A coupon is used up on the backend: its items are written at once.
    if (!entries.empty()) {
        ++redeemed;
        Data::SaveLocalAtOnce();
    }
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (entries.empty()) return;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(entries);
}
