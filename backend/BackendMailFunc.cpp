#include "backend/BackendMailFunc.h"

#include <vector>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "ui/AlarmRed.h"

void BackendMailFunc::CheckAlarm() {
    CheckExpiring();
    const std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        if (mail->isNew) {
            AlarmRed::alarmRedList.push_back(AlarmType::NewMail);
            return;
        }
    }
}

void BackendMailFunc::CheckExpiring() {
    std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    const DateTime now = ServerManager::ServerTime();
    for (auto i = mails.size(); i-- > 0;) {
        const std::optional<std::string>& expiry = mails[i].expirationDate;
        if (expiry && !expiry->empty() && Data::DateParse(*expiry) < now)
            mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
