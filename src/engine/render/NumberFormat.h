#pragma once
// Numbers as the game shows them: 1234567 -> "1,234,567".

#include <cstdint>
#include <string>

namespace freecell::engine {

std::string FormatThousands(std::int64_t value, char separator = ',');

}  // namespace freecell::engine
