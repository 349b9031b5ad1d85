#pragma once
#include <functional>
#include <optional>
#include <string>

// Stand-in for the phone's game-services sign-in: a sign-in succeeds with the ID token that a test (or the
// setting "platform.signInToken") chooses and fails when there is none. Answers come at once on the caller's
// thread. Main thread only.
class SignIn {
public:
    // What the game asks of the client before a sign-in: an ID token, no server code, the client's own log.
    struct Configuration {
        bool requestIdToken = false;
        bool requestServerAuthCode = false;
        bool debugLog = false;
    };

    static void Configure(const Configuration& configuration);
    static const Configuration& CurrentConfiguration();
    // The client is the one the game signs in with.
    static void Activate();
    static bool IsActive();

    // Asks the player to sign in; done(true) once signed in, done(false) when the sign-in failed.
    static void Authenticate(const std::function<void(bool signedIn)>& done);
    static bool IsAuthenticated();
    // The signed-in player's ID token; empty while no one is signed in.
    static std::string GetIdToken();
    static void SignOut();

    // For tests: the token the next sign-in gives (nullopt makes sign-ins fail); a count of sign-in requests.
    static void SetToken(std::optional<std::string> token);
    static int AuthenticateCount();
    static void ResetForTests();
};
