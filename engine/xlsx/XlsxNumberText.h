#pragma once
#include <string>
#include <string_view>

// The invariant text of a number cell: the stored value read as a double and written in the general form with
// 15 significant digits ("1500", "1500.5", "1E+20", "1E-05"), whatever spelling the file used for it.
// Text that is not a finite number comes back as stored.
std::string XlsxNumberText(std::string_view stored);
