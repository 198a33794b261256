// The sound player: the rules' card sounds by name, the sound setting mutes
// and unmutes the effects, and a type with no clip plays nothing.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <optional>

#include "board/sound/EngineSoundOutput.h"
#include "board/sound/SoundManager.h"
#include "testing/RecordingSoundOutput.h"

namespace freecell::board {
namespace {

TEST(SoundManagerTest, CardSoundsPlayTheirClipsAndTheSettingMutes) {
  // The player holds a reference to this recorder, so it is declared first and destroyed last.
  RecordingSoundOutput out;
  Event<bool> onSoundEffChange;  // outlives the player's subscription
  SoundManager sound(out);
  sound.Listen(onSoundEffChange);
  const struct {
    CardSound card;
    TypeSound type;
  } cases[] = {{CardSound::EndDrag, TypeSound::end_drag},
               {CardSound::EnterFoundation, TypeSound::enter_foundation},
               {CardSound::NoMove, TypeSound::no_move}};
  for (const auto& c : cases) {
    sound.PlaySoundFx(c.card);
    // A fatal check, because calling back() on an empty list is undefined.
    ASSERT_FALSE(out.Played.empty());
    EXPECT_EQ(out.Played.back(), c.type);
    EXPECT_TRUE(sound.IsSoundPlaying(c.type));
  }
  onSoundEffChange.Raise(false);
  sound.PlaySoundFx(TypeSound::share_card);
  EXPECT_EQ(out.Count(TypeSound::share_card), 0) << "muted";
  onSoundEffChange.Raise(true);
  sound.PlaySoundFx(TypeSound::share_card);
  // Exactly one: the request made while muted was dropped, not kept for when the sound returns.
  EXPECT_EQ(out.Count(TypeSound::share_card), 1);
  sound.PlaySoundFx(TypeSound::none);
  EXPECT_EQ(out.Count(TypeSound::none), 0);
  sound.PlayMusicBg();
  EXPECT_EQ(out.Played.back(), TypeSound::bgm_ingame);
}

TEST(SoundManagerTest, TheEngineOutputBuildsOneClipPerTypeAndRunsSilentWithoutADevice) {
  engine::Audio silent(false);
  int asked = 0;
  // The callback counts requests for clip bytes. The count is read before anything is played, so
  // it shows that the clips are built in the constructor, once per type. The three bytes are only
  // filler.
  EngineSoundOutput out(silent, [&asked](TypeSound) {
    ++asked;
    return std::vector<std::uint8_t>{1, 2, 3};
  });
  EXPECT_EQ(asked, kTypeSoundCount - 1) << "every type but none";
  out.PlayEffect(TypeSound::end_drag);
  // A second play of the same effect must be as harmless without a device as the first.
  out.PlayEffect(TypeSound::end_drag);
  EXPECT_FALSE(out.IsEffectPlaying(TypeSound::end_drag)) << "nothing sounds without a device";
}

TEST(SoundManagerTest, ABankReadInTheBackgroundArrivesOnTheMainThreadAndStartsTheMusicAskedForMeanwhile) {
  engine::Audio silent(false);
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  std::promise<void> read;
  {
    EngineSoundOutput out(
        silent,
        [](TypeSound type) { return std::vector<std::uint8_t>{static_cast<std::uint8_t>(type)}; },
        [&](std::function<void()> call) {
          std::lock_guard lock(mutex);
          posted.push_back(std::move(call));
          read.set_value();
        });
    out.PlayMusic(TypeSound::bgm_ingame, 0.5f);
    out.PlayEffect(TypeSound::end_drag);  // not in yet: silent, and nothing breaks
    read.get_future().wait();
    EXPECT_FALSE(out.IsLoaded()) << "the clips wait for the main thread";
    EXPECT_EQ(silent.Music().CurrentClip(), nullptr);
    std::vector<std::function<void()>> calls;
    {
      std::lock_guard lock(mutex);
      calls.swap(posted);
    }
    for (auto& call : calls) call();
    EXPECT_TRUE(out.IsLoaded());
    ASSERT_NE(silent.Music().CurrentClip(), nullptr) << "the music asked for while loading starts";
    EXPECT_EQ(silent.Music().CurrentClip()->Name(), NameOf(TypeSound::bgm_ingame));
  }
  // A hand-over that runs after the output has gone does nothing (the
  // sanitizers would catch a touch of the dead object).
  std::optional<EngineSoundOutput> gone;
  gone.emplace(silent, [](TypeSound) { return std::vector<std::uint8_t>{1}; }, [&](std::function<void()> call) {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(call));
  });
  gone.reset();  // waits for its worker, so its hand-over is queued by now
  ASSERT_EQ(posted.size(), 1u);
  posted.front()();
}

}  // namespace
}  // namespace freecell::board
