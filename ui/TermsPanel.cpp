/*
 * Shows four numbered consents as check marks and writes each change straight into the player
 * record in memory. Consent maps the numbers to the record's fields for reading and writing alike.
 * Closing goes through _OnClickNext, which saves the record, hides the panel and sets termsOk.
 */
#include "ui/TermsPanel.h"

#include <string>

#include "backend/QuorPush.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/platform/WebPage.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
bool* Consent(int num) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    switch (num) {
        case 0:
            return &user.terms;
        case 1:
            return &user.privacy;
        case 2:
            return &user.pushday;
        case 3:
            return &user.pushnight;
        default:
            return nullptr;
    }
}
}  // namespace

bool TermsPanel::GetAgree(int num) {
    const bool* consent = Consent(num);
    return consent && *consent;
}

void TermsPanel::SetAgree(bool value, int num) {
    if (bool* consent = Consent(num)) *consent = value;
}

void TermsPanel::DrawMarks() {
    for (int num = 0; num < ConsentCount; ++num)
        if (Image* mark = agreeImages[static_cast<size_t>(num)].Get()) mark->gameObject().SetActive(GetAgree(num));
}

void TermsPanel::OnEnable() {
    DrawMarks();
    if (!ENV::now().EULA) {
        // With the EULA setting off, the panel gives all consents and closes within its own
        // opening, before its texts are filled.
        _OnClickAllAgree();
        return;
    }
    int entry = FirstTextEntry;
    for (const auto& widget : {termsTxt, privacyTxt, pushdTxt, pushnTxt}) {
        if (TextMeshPro_OutlineObject* text = widget.Get()) text->SetText(LanguageManager::GetTranslate(entry));
        // Counted up for a missing widget too, so the others keep their entries: 1956 for the
        // terms up to 1959 for push by night.
        ++entry;
    }
}

void TermsPanel::Update() {
    if (Button* next = agreeButton.Get()) next->interactable = GetAgree(0) && GetAgree(1);
}

void TermsPanel::_OnClickAgree(int num) {
    SetAgree(!GetAgree(num), num);
    DrawMarks();
}

void TermsPanel::_OnClickAllAgree() {
    // The consents are set first, because _OnClickNext saves them and reads number 2.
    for (int num = 0; num < ConsentCount; ++num) SetAgree(true, num);
    DrawMarks();
    _OnClickNext();
}

void TermsPanel::_OnClickNext() {
    Data::SaveLocal();
    gameObject().SetActive(false);
    termsOk = true;
    if (!GetAgree(2)) QuorPush::Push(false);
}

void TermsPanel::OpenPage(const char* koreanKey, const char* englishKey) {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    const int language = prefs.GetInt("Language");
    if (language == KoreanLanguage) return WebPage::Open(Settings::GetString(koreanKey));
    // Any other language is changed to English in the saved setting itself, not just for this
    // page. Traditional Chinese keeps its setting and gets the English page.
    if (language != EnglishLanguage && language != TraditionalChineseLanguage)
        prefs.SetInt("Language", EnglishLanguage);
    WebPage::Open(Settings::GetString(englishKey));
}

// The flavor's page addresses are deployment settings.
void TermsPanel::On_teram_0_url() {
    OpenPage("env.termsurl", "env.termsurl_en");
}

void TermsPanel::On_teram_1_url() {
    OpenPage("env.privacyurl", "env.privacyurl_en");
}
