#pragma once

// Application events raised by tests and the runner in place of the phone's system: each reaches the hook of
// every active and enabled behaviour, in creation order. A pause and a quit then wait until the local save has
// landed (LocalSaveWriter::Flush).
class Application {
public:
    static void RaisePause(bool paused);
    static void RaiseFocus(bool focused);
    static void RaiseQuit();

    // The game asks to close; the runner sees it, raises the quit event and stops stepping.
    static void Quit();
    static bool IsQuitRequested();

    // The frame rate the game asks of the platform; 60 until it asks for another.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

private:
    friend class Engine;
    static void Reset();
};
