#pragma once
#include <atomic>

// How far the workbook download and its conversion have got, for the download panel. The converter writes now and
// max from its worker thread; the panel reads them every frame on the main thread.
struct SheetProgress {
    // Sheets converted so far and the last sheet position of the workbook being converted.
    static inline std::atomic<int> now{0};
    static inline std::atomic<int> max{0};
    // The progress bar is being driven. Main thread only.
    static inline bool showprogress = false;

    static void ResetForTests() {
        now = 0;
        max = 0;
        showprogress = false;
    }
};
