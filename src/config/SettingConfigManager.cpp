/*
 * Answers size and layout questions from the tuning record's current values and draws sample
 * leaderboard rows. The free cell, pile and hint sizes all derive from GetSizeCard, so a change
 * there moves them together. Nothing here alters the record; the only outside state used is the
 * random source.
 */
#include "config/SettingConfigManager.h"

#include <cmath>

#include "base/Log.h"
#include "config/InvariantNumber.h"

namespace freecell {
namespace {

// Compared with ==, so an aspect of 1.34 does not get the 4:3 card size, although
// GetMaxCardAutoScale still puts it in the 4x3 band.
constexpr float kAspect4x3 = 1.3333334f;
constexpr float kAspect3x2 = 1.5f;
constexpr float kAspectUpTo4x3 = 1.35f;
constexpr float kAspectUpTo3x2 = 1.6f;
constexpr float kAspect16x9 = 1.7777778f;
constexpr float kHintExtraWidth = 15.0f;
constexpr float kHintExtraHeight = 20.0f;

std::string Describe(Vec2 size) {
  std::string text = "(";
  text += FormatFloat(size.x);
  text += ", ";
  text += FormatFloat(size.y);
  text += ")";
  return text;
}

}  // namespace

bool IsAspect4x3Or3x2(float aspect) { return aspect == kAspect4x3 || aspect == kAspect3x2; }

std::int32_t SettingConfigManager::GetMaxCardAutoScale(float cameraAspect) const {
  if (cameraAspect <= kAspectUpTo4x3) return MaxCardAutoScale_4x3;
  if (cameraAspect <= kAspectUpTo3x2) return MaxCardAutoScale_3x2;
  return MaxCardAutoScale_2x1;
}

Vec2 SettingConfigManager::GetSizeCard(bool isPortrait, float aspect) const {
  if (isPortrait) return CardSizePotrait;
  return IsAspect4x3Or3x2(aspect) ? CardSize3x4Landscape : CardSizeLandscape;
}

Vec2 SettingConfigManager::GetSizeFreeCell(bool isPortrait, float aspect) const {
  return GetSizeCard(isPortrait, aspect);
}

Vec2 SettingConfigManager::GetSizePile(bool isPortrait, float aspect) const {
  return GetSizeCard(isPortrait, aspect);
}

Vec2 SettingConfigManager::GetSizeHint(bool isPortrait, float aspect) const {
  const Vec2 card = GetSizeCard(isPortrait, aspect);
  // With the built-in portrait card of 126 x 176 the hint is 141 x 196.
  const Vec2 hint{card.x + kHintExtraWidth, card.y + kHintExtraHeight};
  if (!isPortrait && IsAspect4x3Or3x2(aspect)) Log::Info("Size hint: " + Describe(hint));
  return hint;
}

Vec2 SettingConfigManager::GetHintSizeLandscape(Vec2 size, float aspect) {
  // Written as a negated comparison so that NaN is caught too; zero, which would divide below, and
  // infinity also end here.
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
    Log::Warning("Hint size asked for aspect ratio " + FormatFloat(aspect) +
                 "; keeping the designed size");
    return size;
  }
  // Both sides get the same factor, so the frame keeps its proportions: at 4:3 the factor is about
  // 1.333 and 140 x 196 becomes about 186.7 x 261.3.
  return {size.x * kAspect16x9 / aspect, size.y * kAspect16x9 / aspect};
}

std::vector<LeaderboardData> SettingConfigManager::GetRandom2DataFromLeaderboard() const {
  const auto count = static_cast<std::int32_t>(listFakeLeaderboard.size());
  if (count < 2) {
    Log::Warning("The sample leaderboard has " + std::to_string(count) +
                 " rows; two are needed. Add rows to FakeLeaderboard.csv");
    return listFakeLeaderboard;
  }
  const std::int32_t first = random_->Range(0, count);
  // Redrawn until it differs from the first. This can end only because the early return above
  // leaves at least two rows.
  std::int32_t second = random_->Range(0, count);
  while (second == first) second = random_->Range(0, count);
  return {listFakeLeaderboard[static_cast<std::size_t>(first)],
          listFakeLeaderboard[static_cast<std::size_t>(second)]};
}

}  // namespace freecell
