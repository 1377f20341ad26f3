/*
 * Decodes the video stream of a file or web address into RGBA pixels, one frame at a time, through
 * FFmpeg functions looked up at run time. OpenFile and OpenUrl choose the allowed protocols and
 * share Open, which returns a ready decoder, or null with the error text filled in. DecodeOne
 * feeds packets to the codec until a frame comes out, converts it and notes its time in
 * frameTime_; DecodeUntil repeats that up to a wanted time. Once ended_ is set, DecodeUntil yields
 * nothing until Rewind clears it.
 */
#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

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

namespace {

// The decoder's libraries are opened on the first video, not linked: they pull in the X11 and
// driver libraries, which a headless run must never load.
struct AvLibrary {
  // The pointer types come from the FFmpeg headers, so calls are type-checked although nothing is
  // linked. The headers used to build must match the library versions that Av opens.
  decltype(&::avformat_open_input) avformat_open_input = nullptr;
  decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
  decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
  decltype(&::avformat_close_input) avformat_close_input = nullptr;
  decltype(&::av_read_frame) av_read_frame = nullptr;
  decltype(&::av_seek_frame) av_seek_frame = nullptr;
  decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
  decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
  decltype(&::avcodec_open2) avcodec_open2 = nullptr;
  decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
  decltype(&::av_packet_free) av_packet_free = nullptr;
  decltype(&::av_packet_unref) av_packet_unref = nullptr;
  decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
  decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
  decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;
  decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
  decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
  decltype(&::av_frame_free) av_frame_free = nullptr;
  decltype(&::av_frame_unref) av_frame_unref = nullptr;
  decltype(&::av_strerror) av_strerror = nullptr;
  decltype(&::av_dict_set) av_dict_set = nullptr;
  decltype(&::av_dict_free) av_dict_free = nullptr;
  decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
  decltype(&::sws_scale) sws_scale = nullptr;
  decltype(&::sws_freeContext) sws_freeContext = nullptr;
  bool loaded = false;
  std::string error;
};

// A missing symbol leaves the slot null and returns false.
template <class F>
bool Bind(F& slot, void* handle, const char* name) {
  slot = handle ? reinterpret_cast<F>(::dlsym(handle, name)) : nullptr;
  return slot != nullptr;
}

const AvLibrary& Av() {
  // Set up once, on the first call; C++ makes concurrent first calls wait. The outcome, failure
  // included, stays for the life of the process, so a missing library is not tried again.
  static const AvLibrary library = [] {
    AvLibrary l;
    // The suffixes are major versions, which fix the binary layout of the structs whose fields are
    // read directly below. The order here sets the handle indexes used by the Bind calls.
    const char* names[] = {"libavformat.so.59", "libavcodec.so.59", "libavutil.so.57", "libswscale.so.6"};
    void* handles[4] = {};
    for (int i = 0; i < 4; ++i) {
      // RTLD_NOW resolves the symbols at once, so an unmet dependency fails here and not in the
      // middle of playback. RTLD_LOCAL keeps them out of the lookup of libraries loaded later.
      handles[i] = ::dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
      if (!handles[i]) {
        l.error = std::string("the video libraries are missing (") + names[i] + ")";
        return l;
      }
    }
    bool ok = true;
    ok = Bind(l.avformat_open_input, handles[0], "avformat_open_input") && ok;
    ok = Bind(l.avformat_find_stream_info, handles[0], "avformat_find_stream_info") && ok;
    ok = Bind(l.av_find_best_stream, handles[0], "av_find_best_stream") && ok;
    ok = Bind(l.avformat_close_input, handles[0], "avformat_close_input") && ok;
    ok = Bind(l.av_read_frame, handles[0], "av_read_frame") && ok;
    ok = Bind(l.av_seek_frame, handles[0], "av_seek_frame") && ok;
    ok = Bind(l.avcodec_alloc_context3, handles[1], "avcodec_alloc_context3") && ok;
    ok = Bind(l.avcodec_parameters_to_context, handles[1], "avcodec_parameters_to_context") && ok;
    ok = Bind(l.avcodec_open2, handles[1], "avcodec_open2") && ok;
    ok = Bind(l.av_packet_alloc, handles[1], "av_packet_alloc") && ok;
    ok = Bind(l.av_packet_free, handles[1], "av_packet_free") && ok;
    ok = Bind(l.av_packet_unref, handles[1], "av_packet_unref") && ok;
    ok = Bind(l.avcodec_receive_frame, handles[1], "avcodec_receive_frame") && ok;
    ok = Bind(l.avcodec_send_packet, handles[1], "avcodec_send_packet") && ok;
    ok = Bind(l.avcodec_flush_buffers, handles[1], "avcodec_flush_buffers") && ok;
    ok = Bind(l.avcodec_free_context, handles[1], "avcodec_free_context") && ok;
    ok = Bind(l.av_frame_alloc, handles[2], "av_frame_alloc") && ok;
    ok = Bind(l.av_frame_free, handles[2], "av_frame_free") && ok;
    ok = Bind(l.av_frame_unref, handles[2], "av_frame_unref") && ok;
    ok = Bind(l.av_strerror, handles[2], "av_strerror") && ok;
    ok = Bind(l.av_dict_set, handles[2], "av_dict_set") && ok;
    ok = Bind(l.av_dict_free, handles[2], "av_dict_free") && ok;
    ok = Bind(l.sws_getCachedContext, handles[3], "sws_getCachedContext") && ok;
    ok = Bind(l.sws_scale, handles[3], "sws_scale") && ok;
    ok = Bind(l.sws_freeContext, handles[3], "sws_freeContext") && ok;
    l.loaded = ok;
    if (!ok) l.error = "the video libraries lack a function this player needs";
    return l;
  }();
  return library;
}

}  // namespace

// Owns the FFmpeg objects of one video. Open checks that the library is loaded before creating
// one, because the destructor calls through its pointers.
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

  // Open can give up with only some of these set; the FFmpeg calls used here accept null for the
  // rest.
  ~Impl() {
    Av().sws_freeContext(scale);
    Av().av_frame_free(&frame);
    Av().av_packet_free(&packet);
    Av().avcodec_free_context(&codec);
    Av().avformat_close_input(&format);
  }
};

namespace {
std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Av().av_strerror(code, text, sizeof text);
  return text;
}
}  // namespace

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::string& path, std::string& error) {
  // The prefix keeps a path with a colon, such as clip:1.mp4, from being read as a protocol name.
  return Open("file:" + path, "file", error);
}

std::unique_ptr<VideoDecoder> VideoDecoder::OpenUrl(const std::string& url, std::string& error) {
  if (std::optional<std::string> refused = CheckAddress(url, AddressRule::Reached)) {
    error = "the address is refused: " + *refused;
    return nullptr;
  }
  const bool secure = url.rfind("https:", 0) == 0;
  // The lower layers are listed too, because FFmpeg checks the list again when https opens tls and
  // tls opens tcp.
  return Open(url, secure ? "https,tls,tcp" : "http,tcp", error);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& location, const char* protocols, std::string& error) {
  if (!Av().loaded) {
    error = Av().error;
    return nullptr;
  }
  // From here on, an error return drops d, and Impl's destructor frees whatever was opened by
  // then.
  std::unique_ptr<VideoDecoder> d(new VideoDecoder());
  Impl& m = *d->impl_;
  AVDictionary* options = nullptr;
  Av().av_dict_set(&options, "protocol_whitelist", protocols, 0);
  Av().av_dict_set(&options, "tls_verify", "1", 0);
  // FFmpeg takes this value in microseconds.
  Av().av_dict_set(&options, "rw_timeout", "15000000", 0);  // 15 s without a byte ends the read
  int rc = Av().avformat_open_input(&m.format, location.c_str(), nullptr, &options);
  // The open call leaves the options it did not use in the dictionary, such as the tls one for a
  // file, so it is freed on success and failure alike.
  Av().av_dict_free(&options);
  if (rc < 0) {
    error = "cannot open the video: " + AvError(rc);
    return nullptr;
  }
  if ((rc = Av().avformat_find_stream_info(m.format, nullptr)) < 0) {
    error = "cannot read the video's streams: " + AvError(rc);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  // Passing &codec makes FFmpeg pass over streams it has no decoder for.
  m.stream = Av().av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (m.stream < 0 || !codec) {
    error = "the file holds no video this machine can decode";
    return nullptr;
  }
  AVStream* stream = m.format->streams[m.stream];
  m.codec = Av().avcodec_alloc_context3(codec);
  if (!m.codec || Av().avcodec_parameters_to_context(m.codec, stream->codecpar) < 0 || (rc = Av().avcodec_open2(m.codec, codec, nullptr)) < 0) {
    error = "cannot start the video decoder";
    return nullptr;
  }
  // Checked before a buffer is sized from these numbers: at the limit, 8192 x 8192 x 4 bytes make
  // 256 MiB for m.rgba.
  if (m.codec->width <= 0 || m.codec->height <= 0 || m.codec->width > 8192 || m.codec->height > 8192) {
    error = "the video's size is out of range";
    return nullptr;
  }
  m.packet = Av().av_packet_alloc();
  m.frame = Av().av_frame_alloc();
  if (!m.packet || !m.frame) {
    error = "no memory for the video";
    return nullptr;
  }
  // Seconds per timestamp tick: with a time base of 1/90000, timestamp 180000 is 2 s.
  m.timeBase = av_q2d(stream->time_base);
  d->width_ = m.codec->width;
  d->height_ = m.codec->height;
  if (m.format->duration > 0) d->duration_ = static_cast<double>(m.format->duration) / AV_TIME_BASE;
  m.rgba.resize(static_cast<std::size_t>(d->width_) * static_cast<std::size_t>(d->height_) * 4);
  return d;
}

// Returns false, with pixels untouched, when no frame can be delivered.
bool VideoDecoder::DecodeOne(std::vector<Color32>& pixels) {
  Impl& m = *impl_;
  while (true) {
    // The codec is asked before it is fed, since one packet may yield several frames or none.
    // EAGAIN means it needs more input, and then it has room for a packet.
    int rc = Av().avcodec_receive_frame(m.codec, m.frame);
    if (rc == 0) break;
    if (rc == AVERROR_EOF) {
      ended_ = true;
      return false;
    }
    if (rc != AVERROR(EAGAIN)) {
      ended_ = true;
      return false;
    }
    // After the null packet there is nothing left to feed, so a further request for input counts
    // as the end.
    if (m.draining) {
      ended_ = true;
      return false;
    }
    rc = Av().av_read_frame(m.format, m.packet);
    if (rc < 0) {
      // A null packet tells the codec that the input is over, and it hands out the frames it still
      // holds back. A read error takes the same path, so frames already read are still delivered.
      m.draining = true;
      Av().avcodec_send_packet(m.codec, nullptr);
      continue;
    }
    if (m.packet->stream_index == m.stream) Av().avcodec_send_packet(m.codec, m.packet);
    // Releases the packet's data before the next read, also for packets of other streams, such as
    // sound, which are skipped.
    Av().av_packet_unref(m.packet);
  }
  const std::int64_t pts = m.frame->best_effort_timestamp != AV_NOPTS_VALUE ? m.frame->best_effort_timestamp : m.frame->pts;
  // A frame without a timestamp is placed 1/30 s after the one before: 2.0 is followed by about
  // 2.033.
  frameTime_ = pts == AV_NOPTS_VALUE ? frameTime_ + 1.0 / 30 : static_cast<double>(pts) * m.timeBase;
  // The scaler is reused while its parameters stay the same and replaced when the frame's size or
  // format changes in mid-stream. The output keeps the size read at opening.
  m.scale = Av().sws_getCachedContext(m.scale, m.frame->width, m.frame->height, static_cast<AVPixelFormat>(m.frame->format), width_,
                                 height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m.scale) {
    Av().av_frame_unref(m.frame);
    return false;
  }
  // RGBA is packed, so only the first plane is used, its rows following each other without
  // padding.
  std::uint8_t* planes[4] = {m.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width_ * 4, 0, 0, 0};
  Av().sws_scale(m.scale, m.frame->data, m.frame->linesize, 0, m.frame->height, planes, strides);
  Av().av_frame_unref(m.frame);
  // The row copy relies on Color32 being four bytes in R, G, B, A order. With a height of 3,
  // decoded row 0 lands in row 2.
  pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  // The decoder's rows run from the top; a texture's from the bottom.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_)],
                &m.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4], static_cast<std::size_t>(width_) * 4);
  return true;
}

// Earlier frames are decoded and overwritten on the way, so pixels ends with the last one reached.
// At 25 frames a second, asking for 0.1 from the start decodes 0, 0.04, 0.08 and 0.12, and stops
// there.
bool VideoDecoder::DecodeUntil(double seconds, std::vector<Color32>& pixels) {
  bool any = false;
  while (!ended_ && DecodeOne(pixels)) {
    any = true;
    // The small margin lets a frame meet its own time despite rounding, instead of running one
    // frame too far.
    if (frameTime_ + 1e-6 >= seconds) break;
  }
  return any;
}

bool VideoDecoder::Rewind() {
  Impl& m = *impl_;
  if (Av().av_seek_frame(m.format, m.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // The codec still holds data from before the seek and, once drained, accepts no packets until it
  // is flushed. A failed seek returns earlier and leaves the state as it was.
  Av().avcodec_flush_buffers(m.codec);
  m.draining = false;
  ended_ = false;
  frameTime_ = -1;
  return true;
}

}  // namespace engine
