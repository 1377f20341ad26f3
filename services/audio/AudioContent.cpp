/*
 * Builds a scene's audio objects in code: a root with the controller, the effect handler and the
 * listener, and below it the sources for music, effects and pools. BuildAudioController sets up
 * the mixer first, because the sources are routed by group numbers looked up there, and then
 * stores each source in the handler. Footstep clips are loaded separately, from paths made of the
 * surface name and a number. A clip that fails to load is logged and the work goes on.
 */
#include "services/audio/AudioContent.h"

#include "base/DebugUtils.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

// Returns null after logging a failure. AddSource then still creates its source, only without a
// clip, while LoadFootstepClips leaves the clip out.
engine::AudioClipPtr LoadClip(std::string_view path, engine::AudioClipLoadType type) {
  std::string error;
  engine::AudioClipPtr clip = engine::AudioClip::LoadResource(path, type, &error);
  if (!clip) DebugUtils::LogWarning("{0}", error);
  return clip;
}

engine::AudioSource* AddSource(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
                               engine::AudioClipPtr clip, int group, bool loop) {
  engine::GameObject* go = scene.CreateObject(name, &parent);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetClip(std::move(clip));
  source->SetOutputGroup(group);
  source->SetLoop(loop);
  return source;
}

}  // namespace

void AudioContent::ConfigureMasterMixer(engine::AudioMixer& mixer) {
  const int music = mixer.AddGroup("Music");
  const int sfx = mixer.AddGroup("SFX");
  using K = engine::AudioMixer::ParameterKind;
  auto expose = [&](std::string_view name, int group, K kind, float value) {
    // When the parameter cannot be exposed, its value is still set by name, so one that is exposed
    // already goes back to its start level.
    if (!mixer.ExposeParameter(name, group, kind, value)) mixer.SetFloat(name, value);
  };
  expose("MasterVolume", engine::AudioMixer::kMasterGroup, K::Volume, cMasterLevelDb);
  expose(AudioController::cMusicVolume, music, K::Volume, cMusicStartLevelDb);
  expose(AudioController::cSFXVolume, sfx, K::Volume, cSFXStartLevelDb);
  // Both low-pass filters start at the highest cut-off, where they take the least away from the
  // sound.
  expose(AudioController::cMusicLowPass, music, K::LowPass, AudioController::LOW_PASS_MAX_CUT_OFF);
  expose(AudioController::cSFXLowPass, sfx, K::LowPass, AudioController::LOW_PASS_MAX_CUT_OFF);
}

std::vector<std::string> AudioContent::FootstepClipPaths(GameSFX::Footstep surface) {
  std::vector<std::string> paths;
  // Variations count from 1, so the third path of a surface ends in _3.
  for (int i = 1; i <= cFootstepVariations; ++i)
    paths.push_back("Audio/Footsteps/" + std::string(engine::EnumName(surface)) + "_" + std::to_string(i));
  return paths;
}

std::vector<engine::AudioClipPtr> AudioContent::LoadFootstepClips(GameSFX::Footstep surface) {
  std::vector<engine::AudioClipPtr> clips;
  // Variations that fail to load are skipped, so the result can be shorter than
  // cFootstepVariations, or empty, and an index does not tell the variation number.
  for (const std::string& path : FootstepClipPaths(surface))
    if (auto clip = LoadClip(path, engine::AudioClipLoadType::DecompressOnLoad)) clips.push_back(std::move(clip));
  return clips;
}

void AudioContent::BuildAudioController(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("AudioController");
  auto* controller = root->AddComponent<AudioController>();
  auto* handler = root->AddComponent<ZorbelSpecificAudio>();
  controller->_AudioListener = root->AddComponent<engine::AudioListener>();

  engine::AudioSystem* system = engine::AudioSystem::Current();
  // With no audio system both stay 0 and _MasterMixer is not set, but the objects and sources
  // below are created all the same.
  int musicGroup = 0, sfxGroup = 0;
  if (system) {
    ConfigureMasterMixer(system->mixer());
    controller->_MasterMixer = &system->mixer();
    musicGroup = system->mixer().FindGroup("Music");
    sfxGroup = system->mixer().FindGroup("SFX");
  }

  engine::GameObject* music = scene.CreateObject("Music", root);
  // The field in a slot is a pointer to member, so the slot table decides which handler field
  // receives the source.
  for (const auto& slot : ZorbelSpecificAudio::MusicSlots())
    handler->*slot.field = AddSource(scene, *music, engine::EnumName(slot.id),
                                     LoadClip(slot.clip, engine::AudioClipLoadType::Streaming), musicGroup, true);

  engine::GameObject* effects = scene.CreateObject("SFX", root);
  for (const auto& slot : ZorbelSpecificAudio::EffectSlots()) {
    // The first slot that names a field decides the object name and clip of the shared source.
    if (handler->*slot.field) continue;  // two ids share one source
    handler->*slot.field = AddSource(scene, *effects, engine::EnumName(slot.id),
                                     LoadClip(slot.clip, engine::AudioClipLoadType::DecompressOnLoad), sfxGroup, false);
  }

  engine::GameObject* pools = scene.CreateObject("Pools", root);
  // Pooled sources start without a clip. Those for one-shots do not loop, the ambient ones do.
  for (int i = 0; i < cOneShotSources; ++i)
    handler->_OneShotSources.push_back(AddSource(scene, *pools, "OneShot_" + std::to_string(i), nullptr, sfxGroup, false));
  for (int i = 0; i < cAmbientSources; ++i)
    handler->_AmbientSources.push_back(AddSource(scene, *pools, "Ambient_" + std::to_string(i), nullptr, sfxGroup, true));
  handler->_PlayerFootstepSource = AddSource(scene, *pools, "PlayerFootsteps", nullptr, sfxGroup, false);
  handler->_PlayerFootstepSource->SetVolume(0.9f);
  handler->_NpcFootstepSource = AddSource(scene, *pools, "NpcFootsteps", nullptr, sfxGroup, false);
}

}  // namespace OmrikVault
