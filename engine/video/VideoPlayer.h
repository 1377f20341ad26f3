#pragma once
// Plays a video onto a texture: a clip packed with the app (a file of the resource store) or an
// address streamed over the network, chosen by the source. The picture goes into the target
// texture, made at the video's size on its first frame when none was given, and, when a target
// material is set, into that material's "_MainTex".
//
// An address is opened on the engine's worker pool (at once without one) so that the frame loop
// never waits for the network;
// its frames are decoded in the frame loop as game time passes. A clip or address that cannot be
// opened logs one error and leaves the player stopped with the last picture.
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncValue.h"
#include "engine/core/Component.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

class VideoDecoder;

// A packed clip: the resource path of a video file (without extension: .webm, .mp4, .mkv, .avi
// or .ogv are looked for).
class VideoClip {
 public:
  explicit VideoClip(std::string_view resourcePath) : path_(resourcePath) {}
  const std::string& name() const { return path_; }
  // The file it names, or nothing.
  std::optional<std::string> FilePath() const;

 private:
  std::string path_;
};
using VideoClipPtr = std::shared_ptr<VideoClip>;

enum class VideoSource { VideoClip, Url };

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  VideoSource source() const { return source_; }
  void SetSource(VideoSource source);
  const VideoClipPtr& clip() const { return clip_; }
  void SetClip(VideoClipPtr clip);
  const std::string& url() const { return url_; }
  void SetUrl(std::string url);

  bool playOnAwake = true;
  bool isLooping = true;
  Texture2DPtr targetTexture;
  MaterialPtr targetMaterial;

  // Opens what the source names (when not already open) and plays from where it stands.
  void Play();
  void Pause();
  // Stops and goes back to the start; the next Play opens the source again.
  void Stop();
  bool isPlaying() const { return playing_; }
  // The source is open and its first picture can be shown.
  bool isPrepared() const { return decoder_ != nullptr; }
  // Game seconds played since the start of the video.
  double time() const { return time_; }
  // Pictures shown since the source was opened.
  long frame() const { return frames_; }
  const std::string& lastError() const { return error_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Close();
  void Adopt(std::unique_ptr<VideoDecoder> decoder);
  void Fail(std::string error);
  void ShowPixels();

  VideoSource source_ = VideoSource::VideoClip;
  VideoClipPtr clip_;
  std::string url_;
  std::unique_ptr<VideoDecoder> decoder_;
  struct Opening {
    std::unique_ptr<VideoDecoder> decoder;
    std::string error;
  };
  AsyncValuePtr<std::shared_ptr<Opening>> opening_;
  std::vector<Color32> pixels_;
  double time_ = 0;
  long frames_ = 0;
  bool playing_ = false;
  std::string error_;
};

}  // namespace engine
