#pragma once
#include <string>

// The message box as the friend screens use it: the text and title are English keys, translated by the box.
class FriendMessage {
public:
    static void Show(const std::string& message, const std::string& title);
};
