/*
 * Checks the Base64 codec and, on top of it, the cipher whose output is Base64 text holding an IV
 * followed by padded ciphertext. Several tests decode that text to measure or alter the raw bytes,
 * encode them again and hand the result to Decrypt. Encrypt and the constructor report bad
 * arguments by throwing, while Decrypt answers damaged input with an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/Base64.h"
#include "persistence/EncryptionUtil.h"

namespace freecell {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // Lengths 0 to 6 cover each remainder modulo 3, and so the endings with two, one and no padding
  // signs.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
  }
  // The first three bytes split into the six-bit values 62, 63, 60 and 0, which gives both special
  // characters, "+/8A". The zero byte shows that data does not end at a NUL.
  const std::vector<std::uint8_t> high = {0xFB, 0xFF, 0x00, 0x3E};
  EXPECT_EQ(Base64::Encode(high), "+/8APg==");
  EXPECT_EQ(Base64::Decode("+/8APg=="), high);
}

TEST(Base64, AllowsWhitespaceAroundButNotInside) {
  EXPECT_EQ(Base64::Decode(" Zm9vYmFy\r\n"), Bytes("foobar"));
  // Among these are lengths that are no multiple of four, padding in the wrong place or amount,
  // inner whitespace and the URL alphabet. Refusal is an empty optional, unlike the empty byte
  // list that "" decodes to.
  for (const char* bad : {"Zm9", "Zm9vY", "Zm=v", "Zg=a", "Zg===", "====", "Zm9v!A==", "Zm9v\nYmFy", "Zm 9v",
                          "Zm9v-_==", "Zm9vYmFy=="}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

TEST(EncryptionUtil, RoundTripsEveryLengthAroundTheBlockSize) {
  const EncryptionUtil& cipher = EncryptionUtil::WithSaveKey();
  // A length of 15 fits one block with its padding (16 + 16 = 32 bytes in all), while 16 needs a
  // whole extra block (16 + 32 = 48).
  for (const std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 100u, 10000u}) {
    const std::string plain(length, 'x');
    const std::string text = cipher.Encrypt(plain);
    const auto bytes = Base64::Decode(text);
    ASSERT_TRUE(bytes);
    // IV, then the PKCS#7-padded ciphertext: always at least one byte of padding.
    EXPECT_EQ(bytes->size(), EncryptionUtil::IvSize + (length / 16 + 1) * 16) << length;
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(cipher.Decrypt(text), plain) << length;
  }
  const std::string utf8 = "{\"Name\":\"Zo\xC3\xAB \xE2\x99\xA0\"}";
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(utf8)), utf8);
}

TEST(EncryptionUtil, SameTextTwiceGivesDifferentFilesThatBothDecrypt) {
  const EncryptionUtil& cipher = EncryptionUtil::WithSaveKey();
  const std::string json = R"({"Level":1})";
  const std::string first = cipher.Encrypt(json);
  const std::string second = cipher.Encrypt(json);
  EXPECT_NE(first, second);
  EXPECT_NE(first.substr(0, 22), second.substr(0, 22));  // the IV is the first 16 bytes = 22 Base64 chars
  EXPECT_EQ(cipher.Decrypt(first), json);
  EXPECT_EQ(cipher.Decrypt(second), json);
}

TEST(EncryptionUtil, RefusesEmptyPlainTextNamingIt) {
  try {
    (void)EncryptionUtil::WithSaveKey().Encrypt("");
    // FAIL records the failure and returns; it is reached only if Encrypt did not throw.
    FAIL() << "empty plain text was encrypted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "plainText");
  }
}

TEST(EncryptionUtil, KeyMustBeExactly32Bytes) {
  EXPECT_THROW(EncryptionUtil(std::string(31, 'k')), std::invalid_argument);
  EXPECT_THROW(EncryptionUtil(std::string(33, 'k')), std::invalid_argument);
  EXPECT_NO_THROW(EncryptionUtil(std::string(32, 'k')));
}

// Base64 of `bytes` after `change`.
std::string Altered(const std::string& text, void (*change)(std::vector<std::uint8_t>&)) {
  // The text must be valid Base64, since the optional is dereferenced unchecked; callers pass
  // fresh Encrypt output.
  std::vector<std::uint8_t> bytes = *Base64::Decode(text);
  change(bytes);
  return Base64::Encode(bytes);
}

TEST(EncryptionUtil, DecryptGivesNothingForDamagedInputAndNeverThrows) {
  const EncryptionUtil& cipher = EncryptionUtil::WithSaveKey();
  const std::string good = cipher.Encrypt(R"({"Level":12,"Name":"a record of three blocks"})");
  // The JSON has 46 bytes, padded to 48 by two bytes of value 2; with the IV that makes 64. The
  // cases below depend on this layout. Without the last block the text ends in the space after
  // "of", 0x20 = 32, too large for a padding length. The flipped bit turns the final 2 into 0x82 =
  // 130, which is too large as well.
  ASSERT_EQ(Base64::Decode(good)->size(), 64u);

  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"not Base64", "this is not a save file"},
      {"Base64 cut inside", good.substr(0, good.size() - 3)},
      {"IV only", Altered(good, [](auto& b) { b.resize(16); })},
      {"not whole blocks", Altered(good, [](auto& b) { b.pop_back(); })},
      {"last block cut off", Altered(good, [](auto& b) { b.resize(b.size() - 16); })},
      // Flips the top bit of the padding byte through the block before it.
      {"bit flipped", Altered(good, [](auto& b) { b[b.size() - 17] ^= 0x80; })},
  };
  for (const auto& [what, text] : damaged) {
    EXPECT_EQ(cipher.Decrypt(text), std::nullopt) << what;
  }
}

TEST(EncryptionUtil, AnotherKeyNeverYieldsThePlainText) {
  const std::string json = R"({"Level":12})";
  const std::string text = EncryptionUtil(std::string(32, 'o')).Encrypt(json);
  // Usually the padding check fails; by chance (1 in 256) it passes and yields noise.
  EXPECT_NE(EncryptionUtil::WithSaveKey().Decrypt(text), json);
}

}  // namespace
}  // namespace freecell
