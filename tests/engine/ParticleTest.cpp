/*
 * Drives particle emitters frame by frame on the manual clock and checks how many particles are
 * alive and when an effect counts as playing.
 */
#include "engine/scene/ParticleEmitter.h"

#include "LoopFixture.h"

namespace freecell::engine {
namespace {

class ParticleTest : public LoopTest {
 protected:
  ParticleEmitter& Emitter(ParticleSettings settings) {
    return Root().CreateChild("Fx")->Add<ParticleEmitter>(std::move(settings));
  }
};

TEST_F(ParticleTest, BurstLivesItsLifetimeAndEnds) {
  ParticleSettings s;
  s.burst = 40;
  s.lifetime = 0.5f;
  s.lifetimeVariance = 0.0f;
  auto& fx = Emitter(s);
  fx.Play();
  EXPECT_EQ(fx.AliveCount(), 40u);
  // 29 frames are 0.483 s, just short of the lifetime, and two more make 0.517 s. The count is not
  // read at exactly 0.5 s, where float rounding could tip it either way.
  Steps(29, 1.0f / 60);
  EXPECT_EQ(fx.AliveCount(), 40u);
  Steps(2, 1.0f / 60);
  EXPECT_EQ(fx.AliveCount(), 0u);
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleTest, LoopEmitsAtItsRateUntilStopped) {
  ParticleSettings s;
  s.burst = 0;
  s.loop = true;
  s.rate = 60;
  s.lifetime = 10;
  auto& fx = Emitter(s);
  fx.Play();
  Steps(30, 1.0f / 60);
  EXPECT_NEAR(static_cast<int>(fx.AliveCount()), 30, 1);
  fx.Stop();
  // Stop ends emission only: the particles already out live on and keep the effect playing until
  // they are cleared.
  Steps(30, 1.0f / 60);
  EXPECT_NEAR(static_cast<int>(fx.AliveCount()), 30, 1);
  EXPECT_TRUE(fx.IsPlaying());
  fx.Stop(/*clear=*/true);
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleTest, BurstIsCappedAtMaxParticles) {
  ParticleSettings s;
  s.maxParticles = 5;
  auto& fx = Emitter(s);
  fx.Play();
  fx.Emit(10);
  EXPECT_EQ(fx.AliveCount(), 5u);
}

TEST_F(ParticleTest, DeactivatingClearsTheEffect) {
  ParticleSettings s;
  auto& fx = Emitter(s);
  fx.Play();
  fx.GetNode().SetActive(false);
  EXPECT_EQ(fx.AliveCount(), 0u);
}

}  // namespace
}  // namespace freecell::engine
