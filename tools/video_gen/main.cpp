// video_gen DATA_DIR: writes the hub television's clips as DATA_DIR/Videos/<name>.mkv.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// A clip has 12 * 4 = 48 frames. Width and height should stay even, since YUV 4:2:0 halves both
// for the colour planes (here 160 by 90).
constexpr int kWidth = 320, kHeight = 180, kFps = 12, kSeconds = 4;

// Three bytes in the order r, g, b, with no padding, so a vector of these can be handed to the
// scaler directly as RGB24 rows.
struct Rgb {
  std::uint8_t r, g, b;
};

using Painter = void (*)(std::vector<Rgb>& frame, int index, std::mt19937& rng);

void Fill(std::vector<Rgb>& f, Rgb c) { std::fill(f.begin(), f.end(), c); }

// The box is clipped to the frame, so callers may place it partly or wholly outside; with y0 = -30
// and h = 30 it paints nothing.
void Box(std::vector<Rgb>& f, int x0, int y0, int w, int h, Rgb c) {
  for (int y = std::max(0, y0); y < std::min(kHeight, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(kWidth, x0 + w); ++x) f[static_cast<std::size_t>(y * kWidth + x)] = c;
}

// The centre pixel and the rim both count, so a disc is 2 * r + 1 pixels across; it is clipped
// like Box.
void Disc(std::vector<Rgb>& f, int cx, int cy, int r, Rgb c) {
  for (int y = std::max(0, cy - r); y < std::min(kHeight, cy + r + 1); ++y)
    for (int x = std::max(0, cx - r); x < std::min(kWidth, cx + r + 1); ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) f[static_cast<std::size_t>(y * kWidth + x)] = c;
}

// Toy blocks falling into a tower, one by one.
void Blocks(std::vector<Rgb>& f, int index, std::mt19937&) {
  Fill(f, {250, 236, 200});
  Box(f, 0, 150, kWidth, 30, {190, 130, 80});
  const Rgb colours[] = {{230, 70, 60}, {60, 120, 220}, {250, 200, 50}, {80, 180, 90}};
  // One block falls per 12 frames, so index 30 gives landed = 2: blocks 0 and 1 rest while block 2
  // is falling.
  const int landed = index / 12;
  for (int i = 0; i <= landed && i < 4; ++i) {
    const int restY = 120 - 30 * i;
    // The falling block goes from -30, just above the picture, to exactly restY at step 11. For
    // block 0 at step 5 that is -30 + 150 * 5 / 11 = 38. Multiplying before the integer division
    // keeps the motion smooth.
    const int y = i < landed ? restY : -30 + (restY + 30) * (index % 12) / 11;
    Box(f, 130, y, 60, 30, colours[i]);
  }
}

// Bubbles rising over a blue sea.
void Bubbles(std::vector<Rgb>& f, int index, std::mt19937& rng) {
  Fill(f, {120, 190, 240});
  std::uniform_int_distribution<int> x(10, kWidth - 10), r(6, 18), speed(2, 6);
  // Since the generator restarts for each frame, the number and order of draws per bubble must not
  // depend on index, or bubbles would jump.
  std::mt19937 fixed(7);  // the same bubbles in every frame, each further up
  for (int i = 0; i < 14; ++i) {
    const int bx = x(fixed), br = r(fixed), s = speed(fixed);
    // The i * 23 staggers the starts, and the modulo sends a bubble back below the picture once it
    // has risen out. With br = 10, s = 3, i = 1 and index = 20 the offset is 83 and by is 190 - 83
    // = 107.
    const int by = kHeight + br - ((index * s + i * 23) % (kHeight + 2 * br));
    Disc(f, bx, by, br, {235, 250, 255});
    Disc(f, bx - br / 3, by - br / 3, std::max(2, br / 4), {255, 255, 255});
  }
  (void)rng;
}

bool Write(const std::string& path, Painter paint, unsigned seed) {
  const AVOutputFormat* format = av_guess_format("matroska", nullptr, nullptr);
  AVFormatContext* out = nullptr;
  if (avformat_alloc_output_context2(&out, format, nullptr, path.c_str()) < 0) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!codec) return false;
  AVStream* stream = avformat_new_stream(out, nullptr);
  AVCodecContext* enc = avcodec_alloc_context3(codec);
  enc->width = kWidth;
  enc->height = kHeight;
  // One tick is one frame, which lets the loop below use the frame index as pts.
  enc->time_base = AVRational{1, kFps};
  enc->framerate = AVRational{kFps, 1};
  enc->pix_fmt = AV_PIX_FMT_YUV420P;
  enc->gop_size = kFps;
  enc->bit_rate = 400000;
  enc->flags |= AV_CODEC_FLAG_BITEXACT;
  // Some containers keep the codec headers once in the file header rather than in the stream; the
  // encoder must be told before it is opened.
  if (out->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(enc, codec, nullptr) < 0) return false;
  // Copied after opening, when the encoder has filled in its extradata.
  avcodec_parameters_from_context(stream->codecpar, enc);
  // This is only a request: avformat_write_header may choose another time base, hence the
  // rescaling in drain.
  stream->time_base = enc->time_base;
  out->flags |= AVFMT_FLAG_BITEXACT;
  if (avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  if (avformat_write_header(out, nullptr) < 0) return false;

  AVFrame* frame = av_frame_alloc();
  frame->format = enc->pix_fmt;
  frame->width = kWidth;
  frame->height = kHeight;
  // The buffer is sized from format, width and height, so those are set first.
  av_frame_get_buffer(frame, 0);
  SwsContext* sws = sws_getContext(kWidth, kHeight, AV_PIX_FMT_RGB24, kWidth, kHeight, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                   nullptr, nullptr, nullptr);
  AVPacket* packet = av_packet_alloc();
  std::vector<Rgb> rgb(static_cast<std::size_t>(kWidth * kHeight));
  std::mt19937 rng(seed);
  // Sends one frame and writes whatever packets are ready, possibly none, as the encoder may hold
  // frames back. A null frame tells it to give up the rest.
  auto drain = [&](AVFrame* f) {
    avcodec_send_frame(enc, f);
    while (avcodec_receive_packet(enc, packet) == 0) {
      av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
      packet->stream_index = stream->index;
      av_interleaved_write_frame(out, packet);
    }
  };
  for (int i = 0; i < kFps * kSeconds; ++i) {
    paint(rgb, i, rng);
    // The encoder may still hold a reference to the previous picture; this gives the frame its own
    // buffer before it is overwritten.
    av_frame_make_writable(frame);
    const std::uint8_t* src[1] = {reinterpret_cast<const std::uint8_t*>(rgb.data())};
    const int stride[1] = {kWidth * 3};
    sws_scale(sws, src, stride, 0, kHeight, frame->data, frame->linesize);
    frame->pts = i;
    drain(frame);
  }
  // The held-back packets must be written before the trailer closes the container.
  drain(nullptr);
  av_write_trailer(out);
  sws_freeContext(sws);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&enc);
  // The file is closed after the trailer is written and before the context that holds pb is freed.
  avio_closep(&out->pb);
  avformat_free_context(out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: video_gen DATA_DIR\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Videos";
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    Painter paint;
    unsigned seed;
  } clips[] = {{"HubTv_Blocks", &Blocks, 11}, {"HubTv_Bubbles", &Bubbles, 12}};
  // The first clip that fails ends the run with status 1; clips written before it stay on disk.
  for (const auto& c : clips) {
    const std::string path = (folder / (std::string(c.name) + ".mkv")).string();
    if (!Write(path, c.paint, c.seed)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s\n", path.c_str());
  }
  return 0;
}
