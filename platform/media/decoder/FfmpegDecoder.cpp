/*
 * Decodes one audio file in a single pass. open() allows only the file protocol, picks the best
 * audio stream, opens its decoder and builds a resampler to DecodedAudio's rate as interleaved
 * 16-bit stereo. run() feeds that stream's packets to the decoder, sends each decoded frame
 * through convert(), flushes the decoder and then the resampler, and returns the collected
 * samples. The unique_ptr deleters free every FFmpeg object on each exit, including the throws
 * from fail().
 */
#include "FfmpegDecoder.h"

#include <memory>
#include <string>

#include "media/AudioError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace media {
namespace {

std::string describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// Each FFmpeg free function takes the address of the pointer and nulls it, so each deleter hands
// over its own local copy.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct SwrFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

class Decoding {
public:
    Decoding(const std::filesystem::path& path, std::size_t maximumFrames)
        : path_(path.string()), maximumSamples_(maximumFrames * DecodedAudio::kChannels) {}

    DecodedAudio run() {
        open();
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        if (!packet || !frame) fail("out of memory");

        // A negative result means end of file or a read error; either one ends the loop and keeps
        // what was decoded so far.
        while (av_read_frame(format_.get(), packet.get()) >= 0) {
            if (packet->stream_index == stream_) {
                // A damaged packet costs only its own samples.
                if (avcodec_send_packet(codec_.get(), packet.get()) >= 0) receive(frame.get());
            }
            av_packet_unref(packet.get());
        }
        // Sending null starts the decoder draining, so receive() collects the frames it still
        // holds.
        if (avcodec_send_packet(codec_.get(), nullptr) >= 0) receive(frame.get());
        convert(nullptr, 0);  // what the resampler still holds

        if (audio_.samples.empty()) fail("no audio samples");
        return std::move(audio_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw AudioError(why); }

    void open() {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        AVFormatContext* raw = nullptr;
        int status = avformat_open_input(&raw, ("file:" + path_).c_str(), nullptr, &options);
        // The options are freed whether or not opening succeeded. On failure raw is never stored,
        // so format_ stays empty and nothing is closed twice.
        av_dict_free(&options);
        if (status < 0) fail(describe(status));
        format_.reset(raw);

        if ((status = avformat_find_stream_info(format_.get(), nullptr)) < 0) fail(describe(status));
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) fail("no audio stream");

        codec_.reset(avcodec_alloc_context3(decoder));
        if (!codec_) fail("out of memory");
        status = avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar);
        if (status < 0 || (status = avcodec_open2(codec_.get(), decoder, nullptr)) < 0)
            fail(describe(status));
        // A stream with no channel count is treated as mono, so that the resampler can still be
        // built and the mono matrix below applies.
        if (codec_->ch_layout.nb_channels <= 0) av_channel_layout_default(&codec_->ch_layout, 1);

        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        // Converts from the decoder's layout, format and rate to stereo S16 at kSampleRate. For
        // example, 48000 Hz mono float becomes 44100 Hz interleaved stereo int16.
        status = swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, DecodedAudio::kSampleRate,
                                     &codec_->ch_layout, codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
        // The context is taken over before status is checked, so a partly built one is freed when
        // fail() throws.
        resampler_.reset(swr);
        // A mono sound plays at full level on both sides, as it would from a phone's speaker.
        if (status >= 0 && codec_->ch_layout.nb_channels == 1) {
            const double bothSides[2] = {1.0, 1.0};
            // One input channel gives one coefficient per output side. Setting 1.0 for each sends
            // the full mono signal to both sides.
            status = swr_set_matrix(resampler_.get(), bothSides, 1);
        }
        if (status < 0 || (status = swr_init(resampler_.get())) < 0) fail(describe(status));
    }

    void receive(AVFrame* frame) {
        while (avcodec_receive_frame(codec_.get(), frame) >= 0) {
            convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
        }
    }

    void convert(const std::uint8_t** input, int inputFrames) {
        // The upper bound of output frames for this input plus what the resampler still buffers.
        // With null input and 0 frames it is only the buffered tail, and 0 means nothing is left.
        int capacity = swr_get_out_samples(resampler_.get(), inputFrames);
        if (capacity <= 0) return;
        std::size_t start = audio_.samples.size();
        // For example, with 1000 samples held, a capacity of 512 frames needs 1000 + 1024 samples,
        // and that total must not pass maximumSamples_.
        if (start + static_cast<std::size_t>(capacity) * DecodedAudio::kChannels > maximumSamples_)
            fail("the sound is longer than ten minutes");
        // The vector grows to the bound, swr_convert writes straight into it, and it then shrinks
        // to what was written. A negative result keeps nothing of this call.
        audio_.samples.resize(start + static_cast<std::size_t>(capacity) * DecodedAudio::kChannels);
        auto* output = reinterpret_cast<std::uint8_t*>(audio_.samples.data() + start);
        int written = swr_convert(resampler_.get(), &output, capacity, input, inputFrames);
        audio_.samples.resize(start +
                              static_cast<std::size_t>(written > 0 ? written : 0) * DecodedAudio::kChannels);
    }

    std::string path_;
    std::size_t maximumSamples_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<SwrContext, SwrFreer> resampler_;
    int stream_ = -1;
    DecodedAudio audio_;
};

}  // namespace

DecodedAudio FfmpegDecoder::decodeFile(const std::filesystem::path& path, std::size_t maximumFrames) {
    // Failures come back as AudioError with FFmpeg's reason; its own console chatter adds nothing.
    av_log_set_level(AV_LOG_FATAL);
    if (!std::filesystem::is_regular_file(path)) throw AudioError("not a file");
    return Decoding(path, maximumFrames).run();
}

}  // namespace media
