#pragma once
// What a show hands a popup: a list of values, each of the type the popup
// expects at that place ([final score, result record] for the result popup).
// A popup reads them with PopupArg, which gives null for a missing value or
// one of another type, so a wrong call is logged, never a crash.

#include <any>
#include <cstddef>
#include <vector>

namespace freecell::popups {

using PopupData = std::vector<std::any>;

template <typename T>
const T* PopupArg(const PopupData& data, std::size_t index) {
  return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

}  // namespace freecell::popups
