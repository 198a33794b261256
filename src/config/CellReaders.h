#pragma once
// Turning one cell back into the number or text a record field wants. The
// cell is first written back as text, then read with the invariant rules, so
// an integer column holding "3.0" reads 3 whichever way the cell was typed.

#include <cstdint>
#include <string>

#include "config/CSVReader.h"

namespace freecell {

// 0 when the text is not a whole number in range ("3.5", "abc").
std::int32_t parseJsonInt(const CsvValue& cell);
// 0 when the text is not a number.
float parseJsonFloat(const CsvValue& cell);
std::string parseJsonString(const CsvValue& cell);

}  // namespace freecell
