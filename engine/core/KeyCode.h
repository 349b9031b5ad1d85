#pragma once

// Keys the game reads; Escape is the phone's back key.
enum class KeyCode { Escape };
