/*
 * Parses the stored text and prints it again; a failed parse returns the input unchanged.
 */
#include "engine/xlsx/XlsxNumberText.h"

#include <optional>

#include "engine/text/Invariant.h"

std::string XlsxNumberText(std::string_view stored) {
    std::optional<double> value = Invariant::ParseDouble(stored);
    return value ? Invariant::ToInvariantString(*value) : std::string(stored);
}
