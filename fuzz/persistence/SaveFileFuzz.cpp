// Feeds arbitrary bytes to the two readers of a save file, as the game meets
// them: the whole input as file text (decrypt, then parse), and the whole input
// as JSON (parse into a record). Also checks the properties that must hold for
// every input: encrypting then decrypting gives the input back, and a record
// read from any text writes a JSON text that reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "persistence/EncryptionUtil.h"
#include "persistence/JsonService.h"
#include "SampleRecord.h"

namespace {

using freecell::EncryptionUtil;
using freecell::JsonService;
using freecell::sample::Profile;

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  freecell::Log::SetSink([](freecell::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const EncryptionUtil& cipher = EncryptionUtil::WithSaveKey();

  if (const auto plain = cipher.Decrypt(input)) {
    (void)JsonService::ToObject<Profile>(*plain);
  }

  if (const auto record = JsonService::ToObject<Profile>(input)) {
    const std::string written = JsonService::ToJson(*record);
    const auto again = JsonService::ToObject<Profile>(written);
    Check(again.has_value());
    Check(JsonService::ToJson(*again) == written);
  }

  if (!input.empty()) Check(cipher.Decrypt(cipher.Encrypt(input)) == input);
  return 0;
}
