/*
 * Returns the id found on disk if it has the right form, and otherwise makes one, tries to store
 * it and returns it either way.
 */
#include "base/DeviceId.h"

#include <cctype>
#include <fstream>
#include <random>

#include "base/Log.h"

namespace freecell {
namespace {

constexpr const char* kIdFile = "device_id";

bool LooksLikeId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    // The cast matters: a negative char passed to isxdigit is undefined behaviour.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string NewId() {
  std::random_device random;
  static const char* kHex = "0123456789abcdef";
  std::string id;
  // The mask keeps four random bits, an index of 0 to 15; 32 digits make 128 bits.
  for (int i = 0; i < 32; ++i) id += kHex[random() & 15];
  return id;
}

}  // namespace

std::string LoadOrCreateDeviceId(const std::filesystem::path& privateFolder) {
  const auto file = privateFolder / kIdFile;
  std::string stored;
  // A missing or empty file fails the extraction, and a damaged id fails the check; both lead to a
  // new id that overwrites the file.
  if (std::ifstream in(file); in >> stored && LooksLikeId(stored)) return stored;
  const std::string id = NewId();
  std::error_code ec;
  std::filesystem::create_directories(privateFolder, ec);
  std::ofstream out(file, std::ios::trunc);
  out << id << '\n';
  if (!out) Log::Warning("The device id cannot be stored in " + file.string() + "; a new one will be made next run.");
  return id;
}

}  // namespace freecell
