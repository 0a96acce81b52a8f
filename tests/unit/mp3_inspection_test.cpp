// Inspection of real MP3 files, made by an encoder at test time.
#include <gtest/gtest.h>
// The low-level MD5 calls are used on purpose: an independent check of the code under test.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/md5.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "library/file_hash.h"
#include "library/media_inspection.h"
#include "support/media_fixtures.h"
#include "support/test_profile.h"

using namespace tandril;
using library::InspectMp3File;

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The first frame: after an ID3v2 tag, the first 0xFF followed by a byte above 0xF0.
std::size_t FirstSync(const std::string& data) {
    std::size_t start = 0;
    if (data.starts_with("ID3") && data.size() > 10) {
        auto b = [&](int i) { return static_cast<std::size_t>(static_cast<unsigned char>(data[i])); };
        start = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9));
    }
    for (std::size_t i = start; i + 1 < data.size(); ++i) {
        if (static_cast<unsigned char>(data[i]) == 0xFF && static_cast<unsigned char>(data[i + 1]) > 0xF0) return i;
    }
    return std::string::npos;
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[16];
    MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

// What the inspection must give for a file whose frames run, without gaps, from the first sync
// to the end of its audio: the hashing window is 300032 bytes from the first frame, or the frames
// and the byte after them when they are fewer.
struct Expected {
    std::uint32_t audioBytes;
    std::string hash;
};
Expected ExpectedFor(const std::string& data, bool id3v1) {
    std::size_t sync = FirstSync(data);
    std::size_t tag = id3v1 ? 128 : 0;
    std::size_t audioEnd = data.size() - tag;
    std::size_t windowEnd = std::min({sync + 300032, audioEnd + 1, data.size()});
    auto audioBytes = static_cast<std::uint32_t>(data.size() - tag - sync);
    return {audioBytes, Md5Hex(std::string_view(data).substr(sync, windowEnd - sync)) + "-" + std::to_string(audioBytes)};
}

// The Layer III frames from the first sync, read here with the standard's tables: how many there
// are and their average bitrate.
struct HeaderWalk {
    std::uint32_t frames = 0;
    std::uint32_t averageBitrate = 0;
};
HeaderWalk WalkLayer3Headers(const std::string& data) {
    static constexpr std::uint32_t kMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::uint32_t kMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::uint32_t kRates[2][3] = {{22050, 24000, 16000}, {44100, 48000, 32000}};
    std::uint64_t sum = 0;
    HeaderWalk walk;
    for (std::size_t pos = FirstSync(data); pos + 3 < data.size();) {
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[pos + i]); };
        const bool mpeg1 = byte(1) & 0x08;
        // Two subscripts, not one on a choice of tables: GCC 12 reads the wrong entry of the latter
        // in the sanitizer builds.
        const std::uint32_t kbits = mpeg1 ? kMpeg1[byte(2) >> 4] : kMpeg2[byte(2) >> 4];
        if (byte(0) != 0xFF || (byte(1) & 0xF6) != 0xF2 || kbits == 0 || ((byte(2) >> 2) & 3) == 3) break;
        sum += kbits;
        ++walk.frames;
        pos += (mpeg1 ? 144000 : 72000) * kbits / kRates[mpeg1][(byte(2) >> 2) & 3] + ((byte(2) >> 1) & 1);
    }
    walk.averageBitrate = walk.frames ? static_cast<std::uint32_t>(sum / walk.frames) : 0;
    return walk;
}

}  // namespace

class Mp3Inspection : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::HaveLame()) GTEST_SKIP() << "lame is not installed (scripts/setup.sh installs it)";
    }
    test::TestProfile dir;
};

TEST_F(Mp3Inspection, ConstantBitrateFiles) {
    struct Case {
        const char* name;
        double seconds;
        int rate;
        std::string options;
        std::uint32_t bitrate, frequency;
        bool id3v1;
        std::size_t leading;  // bytes put in front of the first frame
    };
    const Case cases[] = {
        {"cbr128", 25, 44100, "-b 128 --cbr -t", 128, 44100, false, 0},
        {"cbr320", 12, 44100, "-b 320 --cbr -t", 320, 44100, false, 0},
        {"mpeg2", 45, 22050, "-b 64 --cbr -t", 64, 22050, false, 0},
        {"id3v2", 25, 44100, "-b 128 --cbr -t --id3v2-only --id3v2-latin1 --tt Title --ta Artist", 128, 44100, false, 0},
        {"id3v2-utf16", 25, 44100, "-b 128 --cbr -t --id3v2-only --id3v2-utf16 --tt Title --ta Artist", 128, 44100, false, 0},
        {"id3v1", 25, 44100, "-b 128 --cbr -t --id3v1-only --tt Title", 128, 44100, true, 0},
        {"short", 4, 44100, "-b 128 --cbr -t", 128, 44100, false, 0},  // ends with its last frame
        {"short-tagged", 4, 44100, "-b 128 --cbr -t --id3v1-only --tt T", 128, 44100, true, 0},
        {"junk", 25, 44100, "-b 128 --cbr -t", 128, 44100, false, 777},
    };
    for (const Case& c : cases) {
        auto path = test::EncodeMp3(dir, c.name, c.seconds, c.rate, c.options);
        std::string data = Slurp(path);
        if (c.leading) {
            data = std::string(c.leading, 'J') + data;
            Write(path, data);
        }
        auto info = InspectMp3File(path, static_cast<std::uint32_t>(data.size()));
        ASSERT_TRUE(info) << c.name;
        SCOPED_TRACE(c.name);
        Expected e = ExpectedFor(data, c.id3v1);
        EXPECT_EQ(info->bitrate, c.bitrate) << c.name;
        EXPECT_EQ(info->frequency, c.frequency) << c.name;
        // The encoder adds well under half a second of delay and padding.
        EXPECT_EQ(info->length, static_cast<std::uint32_t>(std::lround(c.seconds))) << c.name;
        EXPECT_EQ(info->hash, e.hash) << c.name;
        EXPECT_LE(info->hash.size(), 49u);
    }
}

TEST_F(Mp3Inspection, TagsInFrontChangeNeitherDigestNorCount) {
    auto plain = test::EncodeMp3(dir, "plain", 20, 44100, "-b 128 --cbr -t");
    auto tagged = test::EncodeMp3(dir, "tagged", 20, 44100, "-b 128 --cbr -t --id3v2-only --id3v2-utf16 --tt Something --ta Someone");
    auto a = InspectMp3File(plain, static_cast<std::uint32_t>(std::filesystem::file_size(plain)));
    auto b = InspectMp3File(tagged, static_cast<std::uint32_t>(std::filesystem::file_size(tagged)));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->hash, b->hash);  // the count leaves out what stands in front of the frames
}

TEST_F(Mp3Inspection, VariableBitrateIsWalkedToTheEndAndAveraged) {
    auto path = test::EncodeMp3(dir, "vbr", 30, 44100, "-V 2 -t");
    std::string data = Slurp(path);
    auto info = InspectMp3File(path, static_cast<std::uint32_t>(data.size()));
    ASSERT_TRUE(info);
    // The average over every frame, read here from the frame headers themselves.
    std::uint64_t sum = 0, frames = 0;
    for (std::size_t pos = FirstSync(data); pos + 2 < data.size();) {
        auto h2 = static_cast<unsigned char>(data[pos + 2]);
        std::uint32_t kbits = library::Mp3Bitrate(1, 3, h2 >> 4);
        if (static_cast<unsigned char>(data[pos]) != 0xFF || kbits == 0) break;
        sum += kbits;
        ++frames;
        pos += 144000 * kbits / 44100 + ((h2 >> 1) & 1);
    }
    ASSERT_GT(frames, 100u);
    EXPECT_EQ(info->bitrate, sum / frames);
    Expected e = ExpectedFor(data, false);
    EXPECT_EQ(info->length, 30u);
    EXPECT_EQ(info->hash, e.hash);
}

// Our own encoder's files at every MPEG-1 and MPEG-2 sampling rate, with a constant bitrate (with
// and without the encoder's "Info" frame) and a variable one (with and without its "Xing" frame).
// The rates below 16 kHz have headers the frame sync does not take: those files are not shared.
TEST_F(Mp3Inspection, EncodedFilesAtEverySamplingRate) {
    struct Case {
        int rate;
        const char* options;
        double seconds;
        std::uint32_t bitrate;  // 0: variable, the average over the frames
        std::uint32_t length;
        bool accepted;
    };
    const Case cases[] = {
        {16000, "-b 32 --cbr", 20.2, 32, 20, true},      {16000, "-V 5", 20.2, 0, 20, true},
        {22050, "-b 64 --cbr -t", 7.2, 64, 7, true},     {22050, "-V 5", 60.3, 0, 60, true},
        {24000, "-b 160 --cbr", 20.2, 160, 20, true},    {24000, "-V 5 -t", 20.2, 0, 20, true},
        {32000, "-b 48 --cbr -t", 20.2, 48, 20, true},   {32000, "-V 5", 20.2, 0, 20, true},
        {44100, "-b 128 --cbr", 60.3, 128, 60, true},    {44100, "-V 2 -t", 20.2, 0, 20, true},
        {48000, "-b 320 --cbr -t", 20.7, 320, 21, true}, {48000, "-V 2", 20.2, 0, 20, true},
        {8000, "-b 16 --cbr", 20.2, 0, 0, false},        {11025, "-V 5", 20.2, 0, 0, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.rate) + " " + c.options;
        SCOPED_TRACE(name);
        const std::string resample = " --resample " + std::to_string(c.rate / 1000.0);
        auto path = test::EncodeMp3(dir, "rate" + std::to_string(&c - cases), c.seconds, c.rate, c.options + resample);
        const std::string data = Slurp(path);
        auto info = InspectMp3File(path, static_cast<std::uint32_t>(data.size()));
        ASSERT_EQ(info.has_value(), c.accepted);
        if (!info) continue;
        const HeaderWalk walk = WalkLayer3Headers(data);
        ASSERT_GT(walk.frames, 100u) << data.size() << " bytes, first frame at " << FirstSync(data);
        EXPECT_EQ(info->bitrate, c.bitrate ? c.bitrate : walk.averageBitrate);
        EXPECT_EQ(info->frequency, static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(info->length, c.length);
        EXPECT_EQ(info->hash, ExpectedFor(data, false).hash);
    }
}

// A variable-bitrate file's length comes from the frame count its encoder wrote into the first
// frame ("Xing" after the side information, "VBRI" 32 bytes after the header) when there is one;
// a constant-bitrate file's from its byte count, whatever its "Info" frame says.
TEST_F(Mp3Inspection, LengthFromTheEncodersFrameCount) {
    const std::string variable = Slurp(test::EncodeMp3(dir, "vbr", 10.2, 44100, "-V 2 -t --resample 44.1"));
    const std::string constant = Slurp(test::EncodeMp3(dir, "cbr", 10.2, 44100, "-b 128 --cbr -t"));
    auto put32 = [](std::string& data, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    struct Case {
        const char* name;
        const std::string& base;
        std::size_t offset;  // from the first frame's start; mono MPEG-1 side information is 17 bytes
        const char* tag;
        std::uint32_t flags;
        std::size_t countAt;  // from the tag
        std::uint32_t length;
    };
    // 4000 frames of 1152 samples at 44100 Hz: 104.49 seconds.
    const Case cases[] = {
        {"xing", variable, 4 + 17, "Xing", 1, 8, 104},
        {"xing without a frame count", variable, 4 + 17, "Xing", 0, 8, 10},
        {"vbri", variable, 36, "VBRI", 0, 14, 104},
        {"info in a variable file", variable, 4 + 17, "Info", 1, 8, 104},
        {"info in a constant file", constant, 4 + 17, "Info", 1, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = c.base;
        const std::size_t at = FirstSync(data) + c.offset;
        data.replace(at, 4, c.tag);
        if (c.countAt == 8) put32(data, at + 4, c.flags);
        put32(data, at + c.countAt, 4000);
        auto path = dir.path() / "declared.mp3";
        Write(path, data);
        auto info = InspectMp3File(path, static_cast<std::uint32_t>(data.size()));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->length, c.length);
    }
}

TEST_F(Mp3Inspection, RejectsWhatIsNotEnoughMpegAudio) {
    auto full = test::EncodeMp3(dir, "four", 3, 44100, "-b 128 --cbr -t");
    std::string data = Slurp(full);
    std::size_t sync = FirstSync(data);
    // Four frames of 417 or 418 bytes, cut at the fifth: fewer than 5 frames.
    std::uint32_t four = 0;
    for (int i = 0; i < 4; ++i) four += 417 + ((static_cast<unsigned char>(data[sync + four + 2]) >> 1) & 1);
    auto cut = dir.path() / "cut.mp3";
    Write(cut, data.substr(0, sync + four));
    EXPECT_FALSE(InspectMp3File(cut, sync + four));
    // A file cut inside a frame is rejected: the short read is more than the one byte of the next frame.
    Write(cut, data.substr(0, sync + 418 * 10 + 200));
    auto inside = InspectMp3File(cut, sync + 418 * 10 + 200);
    EXPECT_FALSE(inside);
    // No frame at all; a missing file; a bitrate index without an entry; frequency index 3.
    Write(cut, std::string(5000, 'x'));
    EXPECT_FALSE(InspectMp3File(cut, 5000));
    EXPECT_FALSE(InspectMp3File(dir.path() / "missing.mp3", 10));
    for (unsigned char h2 : {0xF0, 0x9C}) {  // index 15; frequency index 3
        std::string bad = data;
        bad[sync + 2] = static_cast<char>(h2);
        Write(cut, bad);
        EXPECT_FALSE(InspectMp3File(cut, static_cast<std::uint32_t>(bad.size()))) << int(h2);
    }
}

TEST(Mp3Tables, TheNetworksBitratesAndNearestStandard) {
    EXPECT_EQ(library::Mp3Bitrate(1, 3, 9), 128u);
    EXPECT_EQ(library::Mp3Bitrate(2, 3, 5), 40u);  // MPEG-2's own column, no longer 64
    EXPECT_EQ(library::Mp3Bitrate(2, 2, 14), 160u);
    EXPECT_EQ(library::Mp3Bitrate(2, 1, 14), 256u);
    EXPECT_EQ(library::Mp3Bitrate(1, 2, 14), 384u);
    EXPECT_EQ(library::Mp3Bitrate(1, 1, 0), 0u);
    EXPECT_EQ(library::Mp3Bitrate(1, 1, 15), 0u);
    struct Case {
        std::uint32_t in, out;
    };
    for (Case c : {Case{0, 8}, Case{20, 8}, Case{21, 32}, Case{127, 128}, Case{144, 128}, Case{145, 160}, Case{1447, 448}, Case{1448, 0}}) {
        EXPECT_EQ(library::NearestStandardBitrate(c.in), c.out) << c.in;
    }
}

TEST(FileHash, TextForm) {
    std::array<unsigned char, 16> digest{};
    digest[0] = 0xAB;
    EXPECT_EQ(library::FileHashText(digest, 999872), "ab000000000000000000000000000000-999872");
    EXPECT_EQ(library::FileHashText(digest, 4294967295u).size(), 43u);
}
