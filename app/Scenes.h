#pragma once

// The game's scenes, built by code: "SplashScene", "LoadingScene", "ComicScene" and "GameScene". Every wire
// between a scene's objects is made in its builder here.
class Scenes {
public:
    static constexpr const char* Splash = "SplashScene";
    static constexpr const char* Loading = "LoadingScene";
    static constexpr const char* Comic = "ComicScene";
    static constexpr const char* Game = "GameScene";

    // Registers the four builders with the scene manager.
    static void Register();

    static void BuildSplash();
    static void BuildLoading();
    static void BuildComic();
    static void BuildGame();
};
