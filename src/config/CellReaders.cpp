/*
 * Reads typed cells back through their text form, with 0 standing in for a number that does not
 * parse.
 */
#include "config/CellReaders.h"

#include "config/InvariantNumber.h"

namespace freecell {

std::int32_t parseJsonInt(const CsvValue& cell) {
  return ParseInt32(CellToText(cell), kAnyStyle).value_or(0);
}

float parseJsonFloat(const CsvValue& cell) {
  return ParseFloat32(CellToText(cell), kAnyStyle).value_or(0.0f);
}

std::string parseJsonString(const CsvValue& cell) { return CellToText(cell); }

}  // namespace freecell
