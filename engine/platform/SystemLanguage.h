#pragma once
#include <optional>
#include <string_view>

// The device's language, in the numbers the phone platform gives languages. Local runs read it from the
// environment's locale (LC_ALL, LC_MESSAGES, LANG); tests set it. Main thread only.
class SystemLanguage {
public:
    static constexpr int Chinese = 6;
    static constexpr int English = 10;
    static constexpr int Indonesian = 20;
    static constexpr int Japanese = 22;
    static constexpr int Korean = 23;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 42;

    static int Get();
    static void Set(int language);

    // "ko_KR.UTF-8" gives Korean, "zh_TW" Traditional Chinese, "C" or "POSIX" English; nothing for an empty text.
    static std::optional<int> FromLocale(std::string_view locale);

    // Back to the environment's language.
    static void ResetForTests();
};
