#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "social/BadWord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// The input's first line is a sheet text, the rest a typed text: the automaton refuses it exactly when one of
// the sheet's words occurs in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    if (split == std::string_view::npos) return 0;
    const std::vector<std::string> words = BadWord::ReadWords(input.substr(0, split));
    const std::string_view text = input.substr(split + 1);
    const BadWord::AhoCorasickTree tree(words);
    bool expected = false;
    for (const std::string& word : words) expected = expected || text.find(word) != std::string_view::npos;
    if ((tree.Contains(text) != nullptr) != expected) __builtin_trap();
    if (tree.FindAll(text).empty() == expected) __builtin_trap();
    return 0;
}
