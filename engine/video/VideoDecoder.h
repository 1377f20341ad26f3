#pragma once
// One opened video (a file, or an address reached over the network) decoded frame by frame into
// RGBA pixels, rows from the bottom as textures hold them. Only the video stream is read.
//
// Files are opened with the file protocol alone, https addresses with https over TLS (the peer
// checked), and http only to a loopback host: an address cannot make the decoder read a local
// file or another protocol.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class VideoDecoder {
 public:
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens a file path; null with the reason in error.
  static std::unique_ptr<VideoDecoder> OpenFile(const std::string& path, std::string& error);
  // Opens an address that passes the address rule (https, or http to loopback).
  static std::unique_ptr<VideoDecoder> OpenUrl(const std::string& url, std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  // Seconds; 0 when the container does not say.
  double duration() const { return duration_; }

  // Decodes up to the first frame whose time is at or after `seconds` and puts it into pixels
  // (width × height, rows from the bottom). False at the end of the stream or on an error.
  bool DecodeUntil(double seconds, std::vector<Color32>& pixels);
  // Back to the start (for looping); false when the stream cannot seek.
  bool Rewind();
  bool ended() const { return ended_; }
  // Time of the frame last decoded.
  double frameTime() const { return frameTime_; }

 private:
  VideoDecoder();
  static std::unique_ptr<VideoDecoder> Open(const std::string& location, const char* protocols, std::string& error);
  bool DecodeOne(std::vector<Color32>& pixels);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_ = 0, height_ = 0;
  double duration_ = 0;
  double frameTime_ = -1;
  bool ended_ = false;
};

}  // namespace engine
