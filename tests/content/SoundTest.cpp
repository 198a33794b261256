/*
 * Checks the synthesised sound effects as raw samples, as named values and as encoded WAV bytes.
 * Each sound type is generated in turn and measured for length, peak, silent ends and loudness,
 * while the WAV tests read the header and samples back byte by byte.
 */
#include "content/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/audio/Synth.h"

namespace freecell::content {
namespace {

// Slides a window of 1/20 second along the samples, adding the newest square and dropping the one
// that leaves, so the cost stays linear. Until the window fills, the sum is divided by the samples
// seen so far, which lets a shorter clip be measured too. Empty input gives 0.
float LoudestWindowRms(const std::vector<float>& s) {
  const std::size_t window = kSampleRate / 20;
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += s[i] * s[i];
    if (i >= window) sum -= s[i - window] * s[i - window];
    loudest = std::max(loudest, sum / std::min(window, i + 1));
  }
  return static_cast<float>(std::sqrt(loudest));
}

TEST(TypeSoundTest, NamesMatchTheValues) {
  EXPECT_EQ(NameOf(TypeSound::sfx_button_click), "sfx_button_click");
  EXPECT_EQ(NameOf(TypeSound::no_move), "no_move");
  EXPECT_EQ(NameOf(TypeSound::close_goal), "close_goal");
  EXPECT_EQ(static_cast<int>(TypeSound::enter_foundation), 19);
  for (int i = 0; i < kTypeSoundCount; ++i) {
    EXPECT_EQ(TypeSoundFromName(NameOf(static_cast<TypeSound>(i))), static_cast<TypeSound>(i));
  }
  EXPECT_FALSE(TypeSoundFromName("coin"));
}

TEST(SoundBankTest, EveryEffectIsCleanUnclippedAndEquallyLoud) {
  for (int i = 0; i < kTypeSoundCount; ++i) {
    const auto type = static_cast<TypeSound>(i);
    const std::vector<float> s = SynthesiseSound(type);
    if (type == TypeSound::none) {
      EXPECT_TRUE(s.empty());
      // front() and back() below are undefined on an empty vector, so the silent type must leave
      // here.
      continue;
    }
    SCOPED_TRACE(std::string(NameOf(type)));
    ASSERT_GT(s.size(), static_cast<std::size_t>(kSampleRate / 50));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 0.9f);
    // Starts and ends on silence: no click when the clip begins or stops.
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    // Effects share one loudness (lower only where the peak limit bit).
    const float rms = LoudestWindowRms(s);
    const float target = type == TypeSound::bgm_ingame ? 0.08f : 0.16f;
    EXPECT_LE(rms, target * 1.01f);
    EXPECT_GE(rms, target * 0.5f);
  }
}

TEST(SoundBankTest, WavHeaderDescribesMono16BitPcm) {
  const std::vector<std::uint8_t> wav = SoundWav(TypeSound::end_drag);
  ASSERT_GT(wav.size(), 44u);
  auto u32 = [&](std::size_t at) {
    // Little-endian. The top byte is widened to unsigned first, as shifting it by 24 in an int
    // could reach the sign bit.
    return wav[at] | (wav[at + 1] << 8) | (wav[at + 2] << 16) | (static_cast<std::uint32_t>(wav[at + 3]) << 24);
  };
  auto u16 = [&](std::size_t at) { return wav[at] | (wav[at + 1] << 8); };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(u16(20), 1);   // PCM
  EXPECT_EQ(u16(22), 1);   // mono
  EXPECT_EQ(u32(24), static_cast<std::uint32_t>(kSampleRate));
  EXPECT_EQ(u16(34), 16);  // bits
  EXPECT_EQ(u32(40), wav.size() - 44);
  EXPECT_TRUE(SoundWav(TypeSound::none).empty());
}

TEST(SynthTest, EncodingRoundsAndClampsSamples) {
  const std::vector<std::uint8_t> wav = EncodeWav({0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
  auto s16 = [&](std::size_t i) { return static_cast<std::int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8)); };
  EXPECT_EQ(s16(0), 0);
  EXPECT_EQ(s16(1), 32767);
  EXPECT_EQ(s16(2), -32767);
  EXPECT_EQ(s16(3), 32767);
  // 0.5 * 32767 is 16383.5, which rounds up to 16384; truncation would give 16383.
  EXPECT_EQ(s16(4), 16384);
}

}  // namespace
}  // namespace freecell::content
