#pragma once
// The sound generator as a library, so that its tests hear the same tunes that the tool writes.
#include <string>
#include <vector>

namespace audio_gen {

inline constexpr int kRate = 48000;

struct StereoTrack {
  std::vector<float> l, r;
};

// The realm tunes, by name, in the order the tool writes them.
std::vector<std::string> TuneNames();
// One whole loop of a tune as the tool makes it (empty for an unknown name).
StereoTrack MakeTuneNamed(const std::string& name);

// The tool: audio_gen DATA_DIR writes every sound under DATA_DIR/Audio.
int Main(int argc, char** argv);

}  // namespace audio_gen
