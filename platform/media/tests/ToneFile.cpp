/*
 * Generates mono sine-tone test files with FFmpeg: it opens an "ipod" MP4 output with one AAC
 * stream, fills planar float frames with samples of the sine, encodes them frame by frame, flushes
 * the encoder and writes the trailer. Each library status goes through check, which turns a
 * negative result into std::runtime_error.
 */
#include "ToneFile.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace testsupport {
namespace {

void check(int status, const char* what) {
    if (status < 0) throw std::runtime_error(std::string("tone file: ") + what + " failed");
}

// Moves every packet the encoder has ready into the file, rescaling timestamps from the codec's
// time base to the stream's; it returns once the encoder has none ready or has ended.
void drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (avcodec_receive_packet(codec, packet) >= 0) {
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        check(av_interleaved_write_frame(format, packet), "write frame");
    }
}

}  // namespace

void writeToneM4a(const std::filesystem::path& path, double frequency, double seconds, double amplitude) {
    constexpr int kRate = 44100;
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, "ipod", path.c_str()), "output context");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder) throw std::runtime_error("tone file: no AAC encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = kRate;
    codec->bit_rate = 96000;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&codec->ch_layout, &mono);
    codec->time_base = AVRational{1, kRate};
    // Containers that want codec headers up front need the flag set before the encoder opens.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(codec, encoder, nullptr), "open encoder");
    check(avcodec_parameters_from_context(stream->codecpar, codec), "parameters");
    stream->time_base = codec->time_base;
    check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "open file");
    check(avformat_write_header(format, nullptr), "header");

    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->format = codec->sample_fmt;
    frame->sample_rate = kRate;
    av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
    // The encoder fixes frame_size; AAC encoders take 1024 samples a frame.
    frame->nb_samples = codec->frame_size;
    check(av_frame_get_buffer(frame, 0), "frame buffer");

    // 0.5 s gives 22050 samples: 21 full frames of 1024, then a last one of 546 through the min
    // below.
    const long total = std::lround(seconds * kRate);
    for (long done = 0; done < total; done += codec->frame_size) {
        check(av_frame_make_writable(frame), "writable frame");
        int count = static_cast<int>(std::min<long>(codec->frame_size, total - done));
        frame->nb_samples = count;
        auto* data = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < count; ++i) {
            // Time comes from the absolute sample index, so the phase runs on unbroken across
            // frames.
            double t = static_cast<double>(done + i) / kRate;
            data[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * t));
        }
        // pts counts samples, matching the 1/kRate time base.
        frame->pts = done;
        check(avcodec_send_frame(codec, frame), "send frame");
        drain(codec, format, stream, packet);
    }
    // A null frame makes the encoder give up the audio it still buffers.
    check(avcodec_send_frame(codec, nullptr), "flush");
    drain(codec, format, stream, packet);
    check(av_write_trailer(format), "trailer");

    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

}  // namespace testsupport
