/*
 * Reads the device's local date and draws random indices for the model.
 */
#include "model/Sources.h"

#include <ctime>

namespace freecell {

Date SystemDateSource::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return Date{};
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

StdRandomSource::StdRandomSource() : engine_(std::random_device{}()) {}

std::int32_t StdRandomSource::NextIndex(std::int32_t count) {
  // Guards the distribution, whose upper bound would fall below 0.
  if (count <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, count - 1)(engine_);
}

}  // namespace freecell
