#pragma once
// An engine stepping at 64 frames a second (so fade progress adds up exactly in binary), its
// audio system, the app's mixer layout, and an audio controller with the product's handler.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/audio/AudioContent.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

class AudioTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64;

  void SetUp() override {
    OmrikVault::AudioContent::ConfigureMasterMixer(audio_.mixer());
    engine_.BeginBuild();  // as a scene is built: everything exists before anything wakes
    root_ = engine::GameObject::Create("AudioController");
    controller_ = root_->AddComponent<OmrikVault::AudioController>();
    controller_->_MasterMixer = &audio_.mixer();
    controller_->_MusicFadeTime = 0.5f;
    controller_->_SFXFadeTime = 0.25f;
    handler_ = root_->AddComponent<OmrikVault::ZorbelSpecificAudio>();
    engine_.EndBuild();
  }

  void StartUp() { engine_.Step(); }

  static engine::AudioClipPtr Tone(float hz, float seconds, std::string name = "tone") {
    const int rate = engine::AudioMixer::kSampleRate;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
    return engine::AudioClip::FromSamples(std::move(name), 1, rate, std::move(s));
  }

  engine::AudioSource* Source(std::string name, engine::AudioClipPtr clip, bool loop = false) {
    engine::GameObject* go = engine::GameObject::Create(name, root_);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
  }

  float Param(std::string_view name) const { return controller_->GetParameter(name); }

  engine::Engine engine_{kFrame};
  engine::AudioSystem audio_{engine_};
  engine::GameObject* root_ = nullptr;
  OmrikVault::AudioController* controller_ = nullptr;
  OmrikVault::ZorbelSpecificAudio* handler_ = nullptr;
};
