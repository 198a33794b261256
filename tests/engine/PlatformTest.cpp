// Audio, preferences, device information and the orientation source.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Headless.h"
#include "engine/platform/Orientation.h"
#include "testing/LogCapture.h"

namespace freecell::engine {
namespace {

namespace fs = std::filesystem;

// Returns a path where nothing exists yet, as leftovers are removed first. The process id keeps
// test runs side by side apart. A second call with the same name in one process wipes what the
// first caller put there.
fs::path TempFolder(const std::string& name) {
  auto folder = fs::temp_directory_path() / ("freecell_platform_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  return folder;
}

// Makes a 440 Hz sine as an in-memory WAV clip, about 50 samples per wave at this rate. A 2-second
// tone has 44,100 samples, long enough to be still sounding when a test checks what is playing.
SoundClipPtr Tone(const std::string& name, float seconds) {
  const int rate = 22050;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
  }
  return std::make_shared<SoundClip>(name, EncodeWav(samples, rate));
}

// ---- audio ----------------------------------------------------------------------

class AudioTest : public ::testing::Test {
 protected:
  // The final 0 means do not overwrite, so a driver chosen in the environment wins over the dummy
  // one. It has to be set before a test constructs its Audio.
  AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(AudioTest, EffectsOverlapAndMusicReplaces) {
  Audio audio;
  ASSERT_TRUE(audio.Available());
  const SoundClipPtr a = Tone("end_drag", 2), b = Tone("no_move", 2);
  audio.Effects().PlayOneShot(a);
  audio.Effects().PlayOneShot(b);
  EXPECT_EQ(audio.EffectsPlaying(), 2);  // the second does not cut the first
  EXPECT_EQ(audio.Effects().CurrentClip()->Name(), "no_move");

  audio.Music().Play(a, /*loop=*/true);
  audio.Music().Play(b, /*loop=*/true);
  EXPECT_TRUE(audio.Music().IsPlaying());
  // Comparing the clip pointers shows that b took a's place; the music player holds one clip at a
  // time.
  EXPECT_EQ(audio.Music().CurrentClip(), b);
  EXPECT_EQ(audio.EffectsPlaying(), 2);  // music is not an effect
  // Stop reaches every effect of this player but leaves the music alone.
  audio.Effects().Stop();
  EXPECT_FALSE(audio.Effects().IsPlaying());
  EXPECT_TRUE(audio.Music().IsPlaying());
}

TEST_F(AudioTest, VolumeAndMutePerPlayer) {
  Audio audio;
  audio.Music().SetVolume(0.75f);
  audio.Effects().SetMuted(true);
  EXPECT_FLOAT_EQ(audio.Music().Volume(), 0.75f);
  EXPECT_TRUE(audio.Effects().Muted());
  EXPECT_FALSE(audio.Music().Muted());
  audio.Effects().SetVolume(3.0f);
  // Volume is clamped to 1, so the 3.0 set above reads back as 1.
  EXPECT_FLOAT_EQ(audio.Effects().Volume(), 1.0f);
}

// With audio disabled the call still records the clip as current, so game code can ask for it
// without checking Available first.
TEST_F(AudioTest, SilentAudioStillAnswers) {
  Audio audio(/*enabled=*/false);
  EXPECT_FALSE(audio.Available());
  audio.Effects().PlayOneShot(Tone("tap", 0.1f));
  EXPECT_FALSE(audio.Effects().IsPlaying());
  EXPECT_EQ(audio.Effects().CurrentClip()->Name(), "tap");
}

TEST_F(AudioTest, UndecodableSoundIsReportedNotFatal) {
  Audio audio;
  LogCapture log;
  // Three bytes are too few for a WAV header, so decoding fails. The error has to name the clip,
  // and the capture must exist before this call to see it.
  audio.Effects().PlayOneShot(std::make_shared<SoundClip>("broken", std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(audio.Effects().IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

// ---- window ------------------------------------------------------------------------

TEST(DisplayTest, AFittedWindowKeepsItsShapeAndFullscreenTogglesBack) {
  HeadlessHarness h;  // starts the video subsystem on the offscreen driver
  DisplayOptions options;
  options.hidden = true;
  options.fitToScreen = true;
  options.renderer = DisplayOptions::RendererChoice::Software;
  std::unique_ptr<Display> display = Display::Create(options);
  ASSERT_NE(display, nullptr);
  ASSERT_GT(display->WindowHeight(), 0);
  // The window size is in whole pixels, so the ratio can only come close to 0.5625.
  EXPECT_NEAR(static_cast<float>(display->WindowWidth()) / display->WindowHeight(), 540.0f / 960.0f, 0.01f)
      << "a new profile's window stays portrait";
  LogCapture log;  // a driver without fullscreen says so and stays windowed
  display->SetFullscreen(true);
  display->SetFullscreen(false);
  EXPECT_FALSE(display->IsFullscreen());
}

// ---- device ------------------------------------------------------------------------

TEST(DeviceInfoTest, UniqueIdIsMadeOnceAndKept) {
  const fs::path folder = TempFolder("device");
  std::string first;
  {
    // The inner scope ends this object before the next one opens the same folder, which proves
    // that the id comes back from disk and not from memory.
    DeviceInfo device(folder, 320);
    first = device.UniqueId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(device.UniqueId(), first);
    EXPECT_FLOAT_EQ(device.Density(), 2.0f);
  }
  DeviceInfo again(folder, 0);
  EXPECT_EQ(again.UniqueId(), first);
  // A value of 0 falls back to density 1, where 320 gave 2.
  EXPECT_FLOAT_EQ(again.Density(), 1.0f);
  DeviceInfo elsewhere(TempFolder("device_other"), 0);
  EXPECT_NE(elsewhere.UniqueId(), first);
  fs::remove_all(folder);
  // TempFolder already deletes the folder of that name as it works out the path, so this clears
  // what the other device wrote.
  fs::remove_all(TempFolder("device_other"));
  EXPECT_FALSE(DeviceInfo::AppVersion().empty());
}

// Pinning both answers makes the result independent of the network of the machine running the
// test.
TEST(DeviceInfoTest, ReachabilityCanBePinned) {
  DeviceInfo device(TempFolder("reach"), 0);
  device.OverrideReachability(false);
  EXPECT_FALSE(device.IsNetworkReachable());
  device.OverrideReachability(true);
  EXPECT_TRUE(device.IsNetworkReachable());
}

// ---- orientation ---------------------------------------------------------------------

class OrientationTest : public ::testing::Test {
 protected:
  // Static, because it supplies the initializer of h_ while the fixture is still being built. The
  // harness then runs without a display.
  static HeadlessHarness::Options Options() {
    HeadlessHarness::Options o;
    o.display = false;
    return o;
  }
  HeadlessHarness h_{Options()};
  OrientationSource& Source() { return h_.GetEngine().Orientation(); }
};

TEST_F(OrientationTest, DesktopFollowsTheWindowShapeAndTheRotateKey) {
  EXPECT_EQ(Source().Device(), DeviceOrientation::Portrait);
  h_.PressKey(Key::Rotate);
  EXPECT_EQ(Source().Device(), DeviceOrientation::LandscapeLeft);
  // The key swaps the sides, 540 x 960 to 960 x 540, and the canvas changes its reference width
  // from 1080 to 1920 with it.
  EXPECT_EQ(h_.GetScene().Screen().PixelWidth(), 960);
  EXPECT_NEAR(h_.Canvas()->Size().x, 1920.0f, 0.5f);  // the landscape reference

  Source().SetScreen(ScreenOrientation::Portrait);
  EXPECT_EQ(Source().Screen(), ScreenOrientation::Portrait);
  EXPECT_EQ(h_.GetScene().Screen().PixelHeight(), 960);

  Source().SetScreen(ScreenOrientation::LandscapeRight);
  // The key gives LandscapeLeft; asking for the right-hand side must be reported as such and not
  // folded into the left one.
  EXPECT_EQ(Source().Device(), DeviceOrientation::LandscapeRight);
}

TEST_F(OrientationTest, ResizingTheWindowTurnsTheDevice) {
  // Wider than tall is enough to count as landscape; the exact 16:9 shape is not needed.
  h_.Resize(1200, 700);
  EXPECT_EQ(Source().Device(), DeviceOrientation::LandscapeLeft);
}

TEST_F(OrientationTest, TheEngineServicesAreReachable) {
  Engine& engine = h_.GetEngine();
  EXPECT_EQ(engine.Device().UniqueId().size(), 32u);
  EXPECT_FALSE(engine.GetAudio().Available());  // the harness is silent by default
}

}  // namespace
}  // namespace freecell::engine
