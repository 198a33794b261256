#pragma once
// The tuning record: timings, tints, card spacing, card sizes, the how-to-play
// texts and the sample leaderboard rows. The built-in values are a fallback
// that lays out a playable board; SettingConfig.csv holds the designed ones.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "config/LeaderboardData.h"
#include "config/RandomSource.h"

namespace freecell {

class SettingConfigManager {
 public:
  std::int32_t MaxLevelUser = 100;          // the player level stays below this
  float TimeWaitNextAutoHint = 15.0f;       // idle seconds before an automatic hint
  float TimeWaitNextShowBottomBar = 10.0f;  // seconds the portrait bottom bar stays shown
  float TimeMoveCard = 0.25f;               // seconds a card flies

  Color activeCardColor{255, 255, 255, 255};  // a card that can move
  Color blockCardColor{180, 180, 180, 255};   // a card that cannot

  // Vertical distance between the cards of a column, by card state and orientation.
  std::int32_t PaddingTopCardCloseNormal = 30;
  std::int32_t PaddingTopCardCloseScaled = 20;
  std::int32_t PaddingTopCardCantMoveNormal = 44;
  std::int32_t PaddingTopCardCantMoveScaled = 30;
  std::int32_t PaddingTopCardCanMoveNormal = 60;
  std::int32_t PaddingTopCardCloseNormalLandscape = 30;
  std::int32_t PaddingTopCardCloseScaledLandscape = 20;
  std::int32_t PaddingTopCardCantMoveNormalLandscape = 40;
  std::int32_t PaddingTopCardCantMoveScaledLandscape = 28;
  std::int32_t PaddingTopCardCanMoveNormalLandscape = 52;
  std::int32_t PaddingTopCardCanMoveNormalLandscape4x3 = 44;

  std::int32_t TotalCardCanScale = 14;  // column length from which cards close up
  std::int32_t MaxCardAutoScale_4x3 = 10;
  std::int32_t MaxCardAutoScale_3x2 = 12;
  std::int32_t MaxCardAutoScale_2x1 = 14;

  Vec2 CardSizePotrait{126, 176};
  Vec2 CardSizeLandscape{140, 196};
  Vec2 CardSize3x4Landscape{120, 168};
  // In the sheet but unused: free cells and columns take the card size.
  Vec2 FreeCellSizePotrait{126, 176};
  Vec2 FreeCellSizeLandscape{140, 196};
  Vec2 PileSizePotrait{126, 176};
  Vec2 PileSizeLandscape{140, 196};

  std::vector<std::string> ArrTextTutorial;           // pages of the how-to-play popup
  std::vector<LeaderboardData> listFakeLeaderboard;  // sample leaderboard rows

  // By the camera's width / height: up to 1.35 -> 4x3, up to 1.6 -> 3x2, above -> 2x1.
  std::int32_t GetMaxCardAutoScale(float cameraAspect) const;

  // Sizes for the board's orientation and the aspect ratio the orientation
  // detector keeps (always >= 1). A 4:3 or 3:2 landscape screen has its own card size.
  Vec2 GetSizeCard(bool isPortrait, float aspect) const;
  Vec2 GetSizeFreeCell(bool isPortrait, float aspect) const;
  Vec2 GetSizePile(bool isPortrait, float aspect) const;
  // The card size plus 15 wide and 20 high.
  Vec2 GetSizeHint(bool isPortrait, float aspect) const;
  // `size` x 1.7777778 / aspect: a hint frame designed for 16:9 fitted to this screen.
  static Vec2 GetHintSizeLandscape(Vec2 size, float aspect);

  // Two sample rows at different indices, in the order drawn. With fewer than
  // two rows there is no second index to draw: the rows there are are returned.
  std::vector<LeaderboardData> GetRandom2DataFromLeaderboard() const;

  void SetRandomSource(RandomSource& random) { random_ = &random; }

 private:
  RandomSource* random_ = &DefaultRandomSource();
};

// The aspect ratios of a 4:3 and a 3:2 screen, compared exactly as the
// orientation detector stores them.
bool IsAspect4x3Or3x2(float aspect);

}  // namespace freecell
