#pragma once
#include <array>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// The loading scene's consent panel: the terms of service and the privacy policy (both required before the game
// scene) and push messages by day and by night. Consents live in the player record and go out with its next save.
class TermsPanel final : public UiBehaviour {
public:
    // 0 terms, 1 privacy, 2 push by day, 3 push by night.
    static constexpr int ConsentCount = 4;
    static constexpr int FirstTextEntry = 1956;
    static constexpr int KoreanLanguage = 23;
    static constexpr int EnglishLanguage = 10;
    static constexpr int TraditionalChineseLanguage = 41;

    // The start may go on; never cleared in a run.
    static inline bool termsOk = false;

    // One check mark per consent, shown while its consent is given.
    std::array<ObjectRef<Image>, ConsentCount> agreeImages;
    ObjectRef<Button> agreeButton;
    ObjectRef<TextMeshPro_OutlineObject> termsTxt;
    ObjectRef<TextMeshPro_OutlineObject> privacyTxt;
    ObjectRef<TextMeshPro_OutlineObject> pushdTxt;
    ObjectRef<TextMeshPro_OutlineObject> pushnTxt;

    // The consent of the number; false for any other number, which SetAgree ignores.
    static bool GetAgree(int num);
    static void SetAgree(bool value, int num);

    void _OnClickAgree(int num);
    // Gives every consent and goes on.
    void _OnClickAllAgree();
    // Saves, closes and lets the start go on; without the day consent the push token is removed.
    void _OnClickNext();
    // The terms and the privacy pages in the player's language ("Language": Korean, else English).
    void On_teram_0_url();
    void On_teram_1_url();

    void OnEnable() override;
    // The next button works only while both required consents are given.
    void Update() override;

    static void ResetForTests() { termsOk = false; }

private:
    void DrawMarks();
    static void OpenPage(const char* koreanKey, const char* englishKey);
};
