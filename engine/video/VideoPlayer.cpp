/*
 * Keeps one decoder in step with game time and copies its frames into a texture. Play opens a clip
 * on the spot but hands an address to the worker pool; Update later collects that answer, adopts
 * the decoder and decodes again once the clock has passed the frame on show. decoder_ and opening_
 * are the shared state: with both null nothing is open, which is where Close and Stop leave the
 * player before a new Play can open anything.
 */
#include "engine/video/VideoPlayer.h"


#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

std::optional<std::string> VideoClip::FilePath() const {
  for (std::string_view ext : {".webm", ".mp4", ".mkv", ".avi", ".ogv"})
    if (std::optional<std::string> file = Resources::FilePath(path_ + std::string(ext))) return file;
  return std::nullopt;
}

VideoPlayer::VideoPlayer() = default;

// A worker still opening an address owns nothing of ours: its answer is dropped with opening_.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(VideoSource source) {
  if (source == source_) return;
  source_ = source;
  Close();
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
  clip_ = std::move(clip);
  if (source_ == VideoSource::VideoClip) Close();
}

void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  if (source_ == VideoSource::Url) Close();
}

void VideoPlayer::Close() {
  // Read before playing_ is cleared below. Both pointers must also be reset before Play runs,
  // because Play returns early while either one is set.
  const bool wasPlaying = playing_;
  decoder_.reset();
  opening_.reset();  // an address still opening is no longer wanted
  time_ = 0;
  frames_ = 0;
  playing_ = false;
  // A change of what is played while playing plays the new one (as a player does).
  if (wasPlaying) Play();
}

void VideoPlayer::Fail(std::string error) {
  error_ = std::move(error);
  playing_ = false;
  Log::Error("VideoPlayer '" + std::string(name()) + "': " + error_);
}

void VideoPlayer::Adopt(std::unique_ptr<VideoDecoder> decoder) {
  decoder_ = std::move(decoder);
  time_ = 0;
  frames_ = 0;
  error_.clear();
}

void VideoPlayer::Play() {
  // Set before opening: Update drops an opened address when playing_ is false, and Fail clears the
  // flag again if a clip cannot be opened. With a decoder already there, this alone resumes after
  // Pause, at the same time_.
  playing_ = true;
  if (decoder_ || opening_) return;
  if (source_ == VideoSource::VideoClip) {
    std::optional<std::string> file = clip_ ? clip_->FilePath() : std::nullopt;
    if (!file) return Fail(clip_ ? "no video file for the clip " + clip_->name() : "no clip to play");
    std::string error;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::OpenFile(*file, error);
    if (!decoder) return Fail(error);
    Adopt(std::move(decoder));
    return;
  }
  if (url_.empty()) return Fail("no address to play");
  // The job takes a copy of the address and fills its own Opening, so it does not touch the player
  // from the worker thread.
  opening_ = WorkerPool::Run<std::shared_ptr<Opening>>([url = url_] {
    auto opened = std::make_shared<Opening>();
    opened->decoder = VideoDecoder::OpenUrl(url, opened->error);
    return opened;
  });
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  decoder_.reset();
  opening_.reset();
  time_ = 0;
  frames_ = 0;
}

void VideoPlayer::Start() {
  if (playOnAwake && ((source_ == VideoSource::VideoClip && clip_) || (source_ == VideoSource::Url && !url_.empty()))) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::ShowPixels() {
  if (!decoder_) return;
  if (!targetTexture || targetTexture->width() != decoder_->width() || targetTexture->height() != decoder_->height() ||
      !targetTexture->isReadable()) {
    targetTexture = std::make_shared<Texture2D>(std::string(name()) + " video", decoder_->width(), decoder_->height(), pixels_);
  } else {
    targetTexture->SetPixels32(pixels_);
  }
  targetTexture->Apply(false);
  if (targetMaterial) targetMaterial->SetMainTexture(targetTexture);
  ++frames_;
}

void VideoPlayer::Update() {
  if (opening_ && opening_->isDone()) {
    std::shared_ptr<Opening> opened = opening_->failed() ? nullptr : opening_->value();
    opening_.reset();
    // The address was changed or the player stopped meanwhile: this answer is no longer wanted.
    if (!playing_ || source_ != VideoSource::Url) {
    } else if (!opened || !opened->decoder) {
      Fail(opened ? opened->error : "the address could not be opened");
    } else {
      Adopt(std::move(opened->decoder));
    }
  }
  if (!playing_ || !decoder_) return;
  const Engine* e = Engine::Current();
  // The clock stands still until the first picture is out, so time spent opening an address does
  // not skip the start of the video.
  if (frames_ > 0) time_ += e ? e->time().deltaTime : 0;
  // With the last frame at 0.040 s, a clock of 0.033 keeps it on show, while 0.050 decodes on to
  // the first frame at or after 0.050, passing over earlier ones.
  if (frames_ > 0 && decoder_->frameTime() + 1e-6 >= time_) return;
  if (decoder_->DecodeUntil(time_, pixels_)) {
    ShowPixels();
    return;
  }
  if (isLooping && decoder_->Rewind()) {
    time_ = 0;
    if (decoder_->DecodeUntil(0, pixels_)) ShowPixels();
    return;
  }
  playing_ = false;
}

}  // namespace engine
