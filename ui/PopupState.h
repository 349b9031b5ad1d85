#pragma once

// Whether a pop-up is shown.
enum class PopupState { Hide = 0, Show = 1 };
