#include "engine/video/VideoDecoder.h"

#include <cstring>
#include <optional>

#include "engine/net/AddressRules.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

struct VideoDecoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scale = nullptr;
  int stream = -1;
  double timeBase = 0;
  std::vector<std::uint8_t> rgba;
  bool draining = false;

  ~Impl() {
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

namespace {
std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}
}  // namespace

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::string& path, std::string& error) {
  return Open("file:" + path, "file", error);
}

std::unique_ptr<VideoDecoder> VideoDecoder::OpenUrl(const std::string& url, std::string& error) {
  if (std::optional<std::string> refused = CheckAddress(url, AddressRule::Reached)) {
    error = "the address is refused: " + *refused;
    return nullptr;
  }
  const bool secure = url.rfind("https:", 0) == 0;
  return Open(url, secure ? "https,tls,tcp" : "http,tcp", error);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& location, const char* protocols, std::string& error) {
  std::unique_ptr<VideoDecoder> d(new VideoDecoder());
  Impl& m = *d->impl_;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", protocols, 0);
  av_dict_set(&options, "tls_verify", "1", 0);
  av_dict_set(&options, "rw_timeout", "15000000", 0);  // 15 s without a byte ends the read
  int rc = avformat_open_input(&m.format, location.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (rc < 0) {
    error = "cannot open the video: " + AvError(rc);
    return nullptr;
  }
  if ((rc = avformat_find_stream_info(m.format, nullptr)) < 0) {
    error = "cannot read the video's streams: " + AvError(rc);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (m.stream < 0 || !codec) {
    error = "the file holds no video this machine can decode";
    return nullptr;
  }
  AVStream* stream = m.format->streams[m.stream];
  m.codec = avcodec_alloc_context3(codec);
  if (!m.codec || avcodec_parameters_to_context(m.codec, stream->codecpar) < 0 || (rc = avcodec_open2(m.codec, codec, nullptr)) < 0) {
    error = "cannot start the video decoder";
    return nullptr;
  }
  if (m.codec->width <= 0 || m.codec->height <= 0 || m.codec->width > 8192 || m.codec->height > 8192) {
    error = "the video's size is out of range";
    return nullptr;
  }
  m.packet = av_packet_alloc();
  m.frame = av_frame_alloc();
  if (!m.packet || !m.frame) {
    error = "no memory for the video";
    return nullptr;
  }
  m.timeBase = av_q2d(stream->time_base);
  d->width_ = m.codec->width;
  d->height_ = m.codec->height;
  if (m.format->duration > 0) d->duration_ = static_cast<double>(m.format->duration) / AV_TIME_BASE;
  m.rgba.resize(static_cast<std::size_t>(d->width_) * static_cast<std::size_t>(d->height_) * 4);
  return d;
}

bool VideoDecoder::DecodeOne(std::vector<Color32>& pixels) {
  Impl& m = *impl_;
  while (true) {
    int rc = avcodec_receive_frame(m.codec, m.frame);
    if (rc == 0) break;
    if (rc == AVERROR_EOF) {
      ended_ = true;
      return false;
    }
    if (rc != AVERROR(EAGAIN)) {
      ended_ = true;
      return false;
    }
    if (m.draining) {
      ended_ = true;
      return false;
    }
    rc = av_read_frame(m.format, m.packet);
    if (rc < 0) {
      m.draining = true;
      avcodec_send_packet(m.codec, nullptr);
      continue;
    }
    if (m.packet->stream_index == m.stream) avcodec_send_packet(m.codec, m.packet);
    av_packet_unref(m.packet);
  }
  const std::int64_t pts = m.frame->best_effort_timestamp != AV_NOPTS_VALUE ? m.frame->best_effort_timestamp : m.frame->pts;
  frameTime_ = pts == AV_NOPTS_VALUE ? frameTime_ + 1.0 / 30 : static_cast<double>(pts) * m.timeBase;
  m.scale = sws_getCachedContext(m.scale, m.frame->width, m.frame->height, static_cast<AVPixelFormat>(m.frame->format), width_,
                                 height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m.scale) {
    av_frame_unref(m.frame);
    return false;
  }
  std::uint8_t* planes[4] = {m.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width_ * 4, 0, 0, 0};
  sws_scale(m.scale, m.frame->data, m.frame->linesize, 0, m.frame->height, planes, strides);
  av_frame_unref(m.frame);
  pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  // The decoder's rows run from the top; a texture's from the bottom.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_)],
                &m.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4], static_cast<std::size_t>(width_) * 4);
  return true;
}

bool VideoDecoder::DecodeUntil(double seconds, std::vector<Color32>& pixels) {
  bool any = false;
  while (!ended_ && DecodeOne(pixels)) {
    any = true;
    if (frameTime_ + 1e-6 >= seconds) break;
  }
  return any;
}

bool VideoDecoder::Rewind() {
  Impl& m = *impl_;
  if (av_seek_frame(m.format, m.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  avcodec_flush_buffers(m.codec);
  m.draining = false;
  ended_ = false;
  frameTime_ = -1;
  return true;
}

}  // namespace engine
