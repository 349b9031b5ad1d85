#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

// The Play Games sign-in of the login panel and of the account conversion, over the platform's sign-in client.
// Main thread only.
class Federation {
public:
    static constexpr const char* ErrorMessage = "There is an error, please try again later";

    // Set once the wait for the platform sign-in has started; a second sign-in does not start a second wait.
    static inline bool onlyWaitUntilGpgsInit = false;

    // Asks the client for an ID token and no server code, with its own log on, and makes it the active sign-in.
    static void InitGpgs();
    // The Google button: a signed-in player needs nothing more; otherwise the platform sign-in, whose success
    // starts the wait on the loading manager's object.
    static void OnClickGpgs();
    // Waits for the platform sign-in, checks its token with the backend and logs in with the verified id.
    static Routine WaitUntilGpgsInit();
    // The backend's id for the signed-in platform player; Fail at once when no one is signed in.
    static void GetTokens(std::function<void(const std::string&)> Success, std::function<void()> Fail);
    // For the automatic login of a Google account: signs in on the platform when no one is, and has the backend
    // check its token, which gives the ticket the login must carry. Fail when either is refused; the platform is
    // then signed out, so that the login panel's Google button signs in afresh.
    static void SignInForLogin(std::function<void()> Success, std::function<void()> Fail);
    // Turns the signed-in account into a Google account; funcCallback runs once the backend linked it.
    static Routine ChangeCustomToFederation(std::function<void()> funcCallback);

    static void ResetForTests();
};
