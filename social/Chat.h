#pragma once

// The chat. Nothing is queued until it is built; the game manager starts it once and polls it every frame.
class Chat {
public:
    static inline int inits = 0;
    static inline int polls = 0;

    static void ChatInit() { ++inits; }
    static void UpdateChatPoll() { ++polls; }
};
