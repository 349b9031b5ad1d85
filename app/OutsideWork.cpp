/*
 * Polls the subsystems that work outside the frame loop and blocks the calling thread until none
 * is busy, running queued replies meanwhile. It must be called on the main thread, between frames.
 */
#include "app/OutsideWork.h"

#include <chrono>
#include <thread>

#include "backend/QuorServerSocket.h"
#include "data/ExcelReader.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/SocketIoClient.h"
#include "engine/platform/AdService.h"

bool OutsideWork::InFlight() {
    const SocketIoClient* chat = QuorServerSocket::client_Chat.get();
    return HttpClient::AllInFlight() > 0 || (chat && chat->IsConnecting()) || ExcelReader::IsConverting() ||
           AdService::ShowsInFlight() > 0 || LocalSaveWriter::HasAwaitedWrite() || QuorServerSocket::AwaitsRelay();
}

void OutsideWork::WaitOut() {
    constexpr auto Slice = std::chrono::microseconds(100);
    MainThreadQueue& queue = MainThreadQueue::Instance();
    // Asked again after each drain, because a reply may itself start another request.
    while (InFlight()) {
        // A request counts as in flight until its reply has run on the main thread.
        if (queue.Pending() > 0) {
            queue.Drain();
        } else {
            // A short sleep keeps the wait from using up a processor core.
            std::this_thread::sleep_for(Slice);
        }
    }
}
