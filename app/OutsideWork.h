#pragma once

// Work outside the frame loop whose answer the game takes in a later frame: a backend request, the chat socket's
// first connect, an own chat line on its way back from the chat server, a workbook conversion, a rewarded advertisement
// on screen, a local save that a caller waits on. The fast runner waits these out between frames, running no frame and
// passing no game time, so a run's frames never depend on how long they take. A scene load is game-time work and is not
// among them.
namespace OutsideWork {
// Whether any such work is in flight; the one place the fast runner asks.
bool InFlight();
// Between frames: until nothing is in flight, hands each reply that arrives to the main thread's queue and runs it
// there (MainThreadQueue), as the next frame would first thing.
void WaitOut();
}  // namespace OutsideWork
