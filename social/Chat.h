#pragma once
#include "backend/ChatRecieveProtocol.h"
#include "engine/core/LockedQueue.h"

// The chat. The socket's thread fills its three queues; the game manager starts it once and polls it every
// frame, taking at most one record from each queue. Until the chat screen exists, what it takes is counted.
class Chat {
public:
    static inline LockedQueue<ChatRecieveProtocol> publicChatQueue;
    static inline LockedQueue<ChatRecieveProtocol> privateChatQueue;
    static inline LockedQueue<ChatRecieveProtocol> bragChatQueue;

    static inline int inits = 0;
    static inline int polls = 0;
    // Records taken from the public, private and boast queues.
    static inline int taken[3] = {0, 0, 0};

    static void ChatInit() { ++inits; }
    static void UpdateChatPoll() {
        ++polls;
        int kind = 0;
        for (LockedQueue<ChatRecieveProtocol>* queue : {&publicChatQueue, &privateChatQueue, &bragChatQueue}) {
            if (queue->TryDequeue()) ++taken[kind];
            ++kind;
        }
    }
    static void ResetForTests() {
        for (LockedQueue<ChatRecieveProtocol>* queue : {&publicChatQueue, &privateChatQueue, &bragChatQueue})
            queue->Clear();
        inits = polls = 0;
        taken[0] = taken[1] = taken[2] = 0;
    }
};
