// Orientation in AUTO mode follows the device (with a cool-down between
// automatic turns); POTRAIT and LANDSCAPE never consult it.
#include "BoardFixture.h"

namespace freecell::board::testing {
namespace {

// A device whose screen is the harness: turning it turns the harness.
class FakeDevice final : public DeviceOrientationSource {
 public:
  // Not owned, and null until the test's world exists, since the harness is a member of the world
  // that is built with this device. Until then SetScreen only records the request.
  engine::HeadlessHarness* Harness = nullptr;
  // Held is how the test holds the device; Shown is the screen the game last asked for. Keeping
  // them apart lets a test see a turn that was refused.
  DeviceOrientation Held = DeviceOrientation::Portrait;
  DeviceOrientation Shown = DeviceOrientation::Portrait;
  int Queries = 0;
  DeviceOrientation Current() const override {
    // Current is const in the interface, hence the cast to count the call. It is valid because the
    // tests declare their devices as non-const objects.
    ++const_cast<FakeDevice*>(this)->Queries;
    return Held;
  }
  void SetScreen(DeviceOrientation screen) override {
    // Both portrait values give the tall shape and any other value the wide one.
    const bool portrait = screen == DeviceOrientation::Portrait || screen == DeviceOrientation::PortraitUpsideDown;
    Shown = screen;
    if (Harness) Harness->Resize(portrait ? kShort : kLong, portrait ? kLong : kShort);
  }
  DeviceOrientation Screen() const override { return Shown; }
  static constexpr int kShort = 540, kLong = 960;
};

std::vector<int> Deck() {
  std::vector<int> cards(52);
  // 11 shares no factor with 52, so the products modulo 52 hit every card exactly once.
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = (i * 11) % 52;
  return cards;
}

// Three poll intervals, so that at least one poll falls inside the wait wherever the polling
// stands when a test starts it.
constexpr float kPoll = OrientationDetectManager::kPollSeconds * 3;
// The cool-down loses one frame's time per poll.
constexpr float kCoolDown = (OrientationDetectManager::kTimeCooldownNextRotation / engine::HeadlessHarness::kFrame + 2) *
                            OrientationDetectManager::kPollSeconds;

TEST(OrientationTest, AutoFollowsTheDeviceAndIgnoresAFlatOne) {
  // Declared before the world, which keeps a pointer to it, so the device is destroyed after the
  // world.
  FakeDevice device;
  BoardWorld w({"auto", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::AUTO);
  device.Harness = &w.h;
  w.Deal(Deck());
  ASSERT_TRUE(w.Screen().IsPortraitShown());

  device.Held = DeviceOrientation::LandscapeRight;
  w.h.Advance(kPoll);
  EXPECT_EQ(device.Shown, DeviceOrientation::LandscapeRight);
  EXPECT_FALSE(w.Screen().IsPortraitShown());
  w.ExpectViewsMatchModel("after turning to landscape");

  // The cool-down must run out first. Otherwise the flat device would change nothing merely
  // because turning was still held back, and the turn to upside-down portrait would be refused.
  w.h.Advance(kCoolDown);
  device.Held = DeviceOrientation::FaceUp;
  w.h.Advance(kPoll);
  EXPECT_FALSE(w.Screen().IsPortraitShown()) << "a device lying flat changes nothing";

  device.Held = DeviceOrientation::PortraitUpsideDown;
  w.h.Advance(kPoll);
  EXPECT_EQ(device.Shown, DeviceOrientation::PortraitUpsideDown);
  EXPECT_TRUE(w.Screen().IsPortraitShown());
  w.ExpectViewsMatchModel("after turning back");
}

TEST(OrientationTest, ASecondTurnWaitsForTheCoolDown) {
  FakeDevice device;
  BoardWorld w({"auto", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::AUTO);
  device.Harness = &w.h;
  w.Deal(Deck());
  device.Held = DeviceOrientation::LandscapeLeft;
  w.h.Advance(kPoll);
  ASSERT_FALSE(w.Screen().IsPortraitShown());
  device.Held = DeviceOrientation::Portrait;
  w.h.Advance(kPoll);
  EXPECT_FALSE(w.Screen().IsPortraitShown()) << "still cooling down";
  // Held is left at Portrait, so the refused turn is not lost: a later poll finds the same
  // difference and acts on it.
  w.h.Advance(kCoolDown);
  EXPECT_TRUE(w.Screen().IsPortraitShown());
}

TEST(OrientationTest, NothingTurnsBeforeTheFirstDealHasLanded) {
  FakeDevice device;
  BoardWorld w({"auto", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::AUTO);
  device.Harness = &w.h;
  device.Held = DeviceOrientation::LandscapeLeft;  // held sideways from the start
  // Start is called directly, and only a few polls pass before the first check, so the board is
  // seen while cards are still in flight.
  w.game->Start();
  w.h.Advance(kPoll);
  EXPECT_FALSE(w.C().Board().IsMenuLoadCompleted);
  EXPECT_TRUE(w.Screen().IsPortraitShown()) << "the deal is still flying in";
  w.h.Advance(BoardWorld::kDealSeconds + kPoll);
  ASSERT_TRUE(w.C().Board().IsMenuLoadCompleted);
  EXPECT_FALSE(w.Screen().IsPortraitShown()) << "then the board follows the device";
}

TEST(OrientationTest, RegainingFocusChecksOnceEvenWhileTurningIsBlocked) {
  FakeDevice device;
  BoardWorld w({"auto", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::AUTO);
  device.Harness = &w.h;
  w.Deal(Deck());
  w.game->Orientations().SetBlockOrientation(true);
  device.Held = DeviceOrientation::LandscapeLeft;
  w.h.Advance(kPoll);
  ASSERT_TRUE(w.Screen().IsPortraitShown()) << "blocked";
  // The device has not moved since the blocked polls, and the block is still set, so only the
  // focus event can account for the turn that follows.
  w.h.SendAppEvent(engine::AppEvent::FocusGained);
  w.h.Advance(kPoll);
  EXPECT_FALSE(w.Screen().IsPortraitShown());
}

TEST(OrientationTest, AFixedSettingNeverAsksTheDevice) {
  FakeDevice device;
  BoardWorld w({"fixed", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::POTRAIT);
  device.Harness = &w.h;
  w.Deal(Deck());
  // The baseline is taken after the deal, so only queries made during the second of play count.
  const int queries = device.Queries;
  device.Held = DeviceOrientation::LandscapeLeft;
  w.h.Advance(1.0f);
  EXPECT_EQ(device.Queries, queries);
  EXPECT_TRUE(w.Screen().IsPortraitShown());
}

TEST(OrientationTest, ASavedLandscapeIsAppliedAtStart) {
  FakeDevice device;
  BoardWorld w({"saved", 540, 960, FreeCellLocation::RIGHT}, &device, Orientation::LANDSCAPE);
  device.Harness = &w.h;
  w.Deal(Deck());
  // Held is still Portrait here and the window began at 540 by 960, so the landscape can only come
  // from the saved setting.
  EXPECT_EQ(device.Shown, DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(w.Screen().IsPortraitShown());
  w.ExpectViewsMatchModel("after the deal");
}

}  // namespace
}  // namespace freecell::board::testing
