#pragma once

// Registers the app with the push-message service and turns the push token on or off. New tokens are only noted
// in the log, without their value; incoming messages are not acted on; the token is not sent to the backend.
class QuorPush {
public:
    // Listens for tokens and messages, then asks for permission to show notifications; the answer is logged on
    // the main thread as "push permission: " and its state.
    static void InitializeFCM();
    static void OnTokenReceived();
    static void OnMessageReceived();
    static void GetToken();
    static void DeleteToken();
    // True fetches the token, false deletes it (the terms panel, when push consent is left off).
    static void Push(bool ison);
};
