/*
 * Turns a resource path into freshly drawn pictures. GenerateResource matches the path against
 * each family in turn, calls the drawing functions for that family and returns the images with
 * their names; it keeps nothing, so a repeated call draws again. CatalogPaths lists the same
 * families without drawing, and InCatalog searches that list. The interface pictures come from one
 * table that supplies both their names and their drawing calls.
 */
#include "content/ContentCatalog.h"

#include <charconv>
#include <functional>
#include <future>
#include <map>

#include "base/Threads.h"
#include "content/art/BackgroundArt.h"
#include "content/art/BarIconArt.h"
#include "content/art/CardBackArt.h"
#include "content/art/CardFaceArt.h"
#include "content/art/CardStyle.h"
#include "content/art/ThemeIconArt.h"
#include "content/art/TutorialArt.h"
#include "content/art/UiArt.h"
#include "content/art/WidgetArt.h"

namespace freecell::content {
namespace {

constexpr int kDrawStrands = 4;

// Parses the id after `prefix`: decimal digits only, no leading zeros.
std::optional<int> IdAfter(std::string_view path, std::string_view prefix, int count) {
  // A path shorter than the prefix gives a shorter view here, which simply fails to match.
  if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = path.substr(prefix.size());
  // A lone "0" passes, while "07" and a bare prefix are refused.
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int value = -1;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first non-digit, so for "12a" `end` falls short of the end; a number too
  // large for int sets `ec`.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // from_chars accepts a minus sign, so "-1" gets this far and is refused here. With a count of 8,
  // the last id accepted is 7.
  if (value < 0 || value >= count) return std::nullopt;
  return value;
}

using UiMaker = std::function<engine::Image()>;

// Built once, on the first call. Entries hold functions, so reading the names draws nothing, and a
// new entry reaches both UiPictureNames() and the interface atlas, in table order.
const std::vector<std::pair<std::string, UiMaker>>& UiMakers() {
  static const std::vector<std::pair<std::string, UiMaker>> makers = {
      {"BtnTabSelected", [] { return DrawTab(true); }},
      {"BtnTabUnSelected", [] { return DrawTab(false); }},
      {"PointSelected", [] { return DrawPageDot(true); }},
      {"PointUnSelected", [] { return DrawPageDot(false); }},
      {"SprBoardHintNotifyNoMove", [] { return DrawHintBoard(true); }},
      {"SprBoardHintNotifyMoreMove", [] { return DrawHintBoard(false); }},
      {"Panel", [] { return DrawPanel(); }},
      {"ButtonPrimary", [] { return DrawButton(true); }},
      {"ButtonSecondary", [] { return DrawButton(false); }},
      {"WinLogo", [] { return DrawWinLogo(); }},
      {"Ring", [] { return DrawRing(); }},
      {"Coin", [] { return DrawCoin(); }},
      {"HighlightMarker", [] { return DrawHighlightMarker(); }},
      {"HintFrame", [] { return DrawHintFrame(); }},
      {"GlowFrame", [] { return DrawGlowFrame(); }},
      {"CardShadow", [] { return DrawCardShadow(); }},
      {"SlotEmpty", [] { return DrawEmptySlot(-1); }},
      {"SlotFoundation0", [] { return DrawEmptySlot(0); }},
      {"SlotFoundation1", [] { return DrawEmptySlot(1); }},
      {"SlotFoundation2", [] { return DrawEmptySlot(2); }},
      {"SlotFoundation3", [] { return DrawEmptySlot(3); }},
      {"SlotFoundationAny", [] { return DrawFoundationSlot(); }},
      {"IconUndo", [] { return DrawBarIcon(BarIcon::Undo); }},
      {"IconHint", [] { return DrawBarIcon(BarIcon::Hint); }},
      {"IconSettings", [] { return DrawBarIcon(BarIcon::Settings); }},
      {"IconPlay", [] { return DrawBarIcon(BarIcon::Play); }},
      {"IconGoals", [] { return DrawBarIcon(BarIcon::Goals); }},
      {"BarTrack", [] { return DrawBarTrack(); }},
      {"BarFill", [] { return DrawBarFill(); }},
      {"ToggleKnob", [] { return DrawToggleKnob(); }},
      {"Badge", [] { return DrawBadge(); }},
      {"Field", [] { return DrawField(); }},
  };
  return makers;
}

ContentResource Atlas(std::string_view path) {
  ContentResource r;
  r.path = std::string(path);
  r.atlas = true;
  return r;
}

}  // namespace

// Linear search, first match wins. The pointer refers into `pictures`, so it is good only while
// this resource lives and the vector is left unchanged.
const engine::Image* ContentResource::Find(std::string_view name) const {
  for (const ContentPicture& p : pictures) {
    if (p.name == name) return &p.image;
  }
  return nullptr;
}

namespace paths {
// These builders must spell the same prefixes as the literals in GenerateResource, or listed paths
// would generate nothing.
std::string CardFaceAtlas(int theme) { return "Atlast/CardFaceType" + std::to_string(theme); }
std::string Background(int id) { return "Background/" + std::to_string(id); }
std::string BackgroundIcon(int id) { return "IconBG/theme_background_" + std::to_string(id); }
std::string CardFaceIconName(int theme) { return "theme_card_" + std::to_string(theme); }
}  // namespace paths

const std::vector<std::string>& UiPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, maker] : UiMakers()) n.push_back(name);
    return n;
  }();
  return names;
}

// A new family needs an entry here as well as a branch in GenerateResource, since neither is
// derived from the other.
std::vector<std::string> CatalogPaths() {
  std::vector<std::string> out;
  for (int t = 0; t < kCardFaceThemeCount; ++t) out.push_back(paths::CardFaceAtlas(t));
  out.emplace_back(paths::kCardBackAtlas);
  out.emplace_back(paths::kCardFaceIconAtlas);
  for (int g = 0; g < kBackgroundCount; ++g) out.push_back(paths::Background(g));
  for (int g = 0; g < kBackgroundCount; ++g) out.push_back(paths::BackgroundIcon(g));
  out.emplace_back(paths::kTutorialAtlas);
  out.emplace_back(paths::kUiAtlas);
  return out;
}

// Builds the whole path list on each call; for many lookups, fetch CatalogPaths() once.
bool InCatalog(std::string_view path) {
  for (const std::string& p : CatalogPaths()) {
    if (p == path) return true;
  }
  return false;
}

std::optional<ContentResource> GenerateResource(std::string_view path) {
  if (auto t = IdAfter(path, "Atlast/CardFaceType", kCardFaceThemeCount)) {
    // The set that a first start waits for: drawn in a few strands side by
    // side (the art keeps no state; text shares the engine's font lock).
    ContentResource r = Atlas(path);
    // Sized before any strand starts, so each writes to its own existing elements and the vector
    // never reallocates under them.
    r.pictures.resize(52);
    auto draw = [&r, theme = *t](int first) {
      // Strand k takes every fourth card from k: strand 1 draws 1, 5, 9 up to 49, which makes 13
      // cards per strand.
      for (int n = first; n < 52; n += kDrawStrands) r.pictures[n] = {std::to_string(n), DrawCardFace(theme, n)};
    };
    std::vector<std::future<void>> others;
    for (int k = 1; k < kDrawStrands; ++k) others.push_back(std::async(AsyncLaunch(), draw, k));
    // The calling thread draws strand 0 itself, so only three more are launched.
    draw(0);
    // The strands write to `r` by reference, so all must finish before it is returned.
    for (auto& f : others) f.wait();
    return r;
  }
  if (path == paths::kCardBackAtlas) {
    ContentResource r = Atlas(path);
    for (int b = 0; b < kCardBackCount; ++b) r.pictures.push_back({std::to_string(b), DrawCardBack(b)});
    return r;
  }
  // Pictures here are named "theme_card_0" and so on, so Find needs CardFaceIconName(t), not the
  // bare number.
  if (path == paths::kCardFaceIconAtlas) {
    ContentResource r = Atlas(path);
    for (int t = 0; t < kCardFaceThemeCount; ++t)
      r.pictures.push_back({paths::CardFaceIconName(t), DrawCardFaceIcon(t)});
    return r;
  }
  if (auto g = IdAfter(path, "Background/", kBackgroundCount)) {
    return ContentResource{std::string(path), false, {{std::to_string(*g), DrawBackground(*g)}}};
  }
  if (auto g = IdAfter(path, "IconBG/theme_background_", kBackgroundCount)) {
    return ContentResource{std::string(path), false, {{std::to_string(*g), DrawBackgroundIcon(*g)}}};
  }
  if (path == paths::kTutorialAtlas) {
    ContentResource r = Atlas(path);
    for (int p = 0; p < kTutorialPageCount; ++p) r.pictures.push_back({std::to_string(p), DrawTutorialPage(p)});
    return r;
  }
  if (path == paths::kUiAtlas) {
    ContentResource r = Atlas(path);
    for (const auto& [name, maker] : UiMakers()) r.pictures.push_back({name, maker()});
    return r;
  }
  // Malformed or out-of-range ids end here too: "Background/07" fails its own branch and matches
  // none below.
  return std::nullopt;
}

}  // namespace freecell::content
