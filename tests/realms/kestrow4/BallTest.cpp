/*
 * Feeds a ball lists of named silent clips and checks, by name, the order in which it hands them
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "realms/kestrow4/Kestrow4Ball.h"

using namespace engine;
using namespace OmrikVault;

namespace {

AudioClipPtr Clip(const char* name) { return AudioClip::FromSamples(name, 1, 8000, std::vector<float>(80, 0.0f)); }

// Draws the given number of clips in order; a null clip is written as "-", so a missing sound
// shows up in the comparison instead of crashing it.
std::vector<std::string> Played(Kestrow4Ball& ball, int hits) {
  std::vector<std::string> names;
  for (int i = 0; i < hits; ++i) {
    AudioClipPtr clip = ball.TakeNextClip();
    names.push_back(clip ? clip->name() : "-");
  }
  return names;
}

TEST(BallTest, HitClipsNeverRepeatTheTwoHeardLastAndFewClipsPlayInTurn) {
  Engine engine;
  Kestrow4Ball* ball = GameObject::Create("Ball")->AddComponent<Kestrow4Ball>();
  ball->_SoundClips = {Clip("Bounce1"), Clip("Bounce2"), Clip("Bounce3")};
  EXPECT_EQ(Played(*ball, 4), (std::vector<std::string>{"Bounce1", "Bounce2", "Bounce3", "Bounce1"}));

  // Four hits have already been drawn, yet the new list is expected to begin at its first clip.
  ball->_SoundClips = {Clip("A"), Clip("B")};
  EXPECT_EQ(Played(*ball, 3), (std::vector<std::string>{"A", "B", "A"}));

  ball->_SoundClips = {Clip("A"), Clip("B"), Clip("C"), Clip("D"), Clip("E")};
  std::vector<std::string> heard = Played(*ball, 40);
  // Starts at 2 because each check looks back two places.
  for (std::size_t i = 2; i < heard.size(); ++i) {
    EXPECT_NE(heard[i], heard[i - 1]);
    EXPECT_NE(heard[i], heard[i - 2]);
  }

  ball->_SoundClips = {Clip("Only")};
  EXPECT_EQ(ball->TakeNextClip(), nullptr) << "one clip: no hit sound";
}

}  // namespace
