#pragma once

// The two kinds of sound the game plays.
enum class AudioChannel { Music, Effect };
