/*
 * Opens the SDL backend under the dummy driver and expects to be given a silent one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

TEST(SdlAudioBackend, WithoutAnAudioDeviceItFallsBackToSilence) {
    // SDL reads the variable when audio starts, so it is set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open();
    auto* silent = dynamic_cast<SilentAudioBackend*>(backend.get());
    ASSERT_NE(silent, nullptr);
    backend->PlayEffect("button_click", 1.0f, false);
    EXPECT_EQ(silent->Played().size(), 1u) << "the silent backend still records";
}
