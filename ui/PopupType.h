#pragma once

// BottomPopup marks a pop-up that belongs to the bottom menu.
enum class PopupType { None = 0, BottomPopup = 1 };
