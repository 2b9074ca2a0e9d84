#include "platform/sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "temp_folder.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// A mono PCM wave (16 or 8 bits a sample) of a square tone, a second at 22.05 kHz unless told.
std::vector<uint8_t> ToneWave(uint32_t rate = 22050, uint32_t samples = 22050, uint32_t bits = 16,
                              uint32_t formatTag = 1) {
    const uint32_t dataBytes = samples * bits / 8;
    std::vector<uint8_t> out;
    auto text = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    text("RIFF");
    le(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(formatTag, 2);
    le(1, 2);  // mono
    le(rate, 4);
    le(rate * bits / 8, 4);
    le(bits / 8, 2);
    le(bits, 2);
    text("data");
    le(dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        const bool high = i % 50 < 25;
        if (bits == 16)
            le(uint32_t(high ? 8000 : -8000) & 0xFFFF, 2);
        else
            out.push_back(high ? 160 : 96);
    }
    return out;
}

// The same wave with a chunk's length field (the one at `tag`) set to `length`.
std::vector<uint8_t> WithChunkLength(std::vector<uint8_t> wave, const char* tag, uint32_t length) {
    const auto at = std::search(wave.begin(), wave.end(), tag, tag + 4) + 4;
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(length >> (8 * i));
    return wave;
}

// The mixer on SDL's silent audio driver, which plays in time as a real device does.
class MixerSounds : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        TempFolderTest::TearDown();
    }
    // Plays the data path as PlaySound hands it on; what the mixer wrote on stderr.
    static std::string PlayCapturing(MixerSound& mixer, const std::string& path) {
        testing::internal::CaptureStderr();
        mixer.Play(path, ResolvePath(path));
        return testing::internal::GetCapturedStderr();
    }
};

}  // namespace

// A sound file is read within its bound and decoded from memory. One that is too long, however
// long, or not a sound at all, is skipped with one line naming it and its reason, once; the game
// plays on, and the next sound plays. A missing file is silence without a word.
TEST_F(MixerSounds, AFileThatCannotBeASoundIsSkippedWithOneLineAndTheNextSoundPlays) {
    const std::vector<uint8_t> tone = ToneWave();
    const struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* skipped;  // the reason on stderr; nullptr: the sound plays
    } cases[] = {
        {"a sound", [&](const fs::path& p) { WriteFileAtomic(p.string(), tone); }, nullptr},
        {"a sound padded to the bound",
         [&](const fs::path& p) {
             WriteFileAtomic(p.string(), tone);
             fs::resize_file(p, MaxSoundFileBytes);
         },
         nullptr},
        {"a sound one byte past the bound",
         [&](const fs::path& p) {
             WriteFileAtomic(p.string(), tone);
             fs::resize_file(p, MaxSoundFileBytes + 1);
         },
         "it is 8388609 bytes long, more than the 8388608 bytes a sound can hold"},
        {"a sound of a terabyte",
         [&](const fs::path& p) {
             WriteFileAtomic(p.string(), tone);
             fs::resize_file(p, uint64_t(1) << 40);
         },
         "it is 1099511627776 bytes long"},
        // 300 bytes whose samples claim 3.7 GB: the mixer would ask for that much memory.
        {"a header claiming gigabytes",
         [](const fs::path& p) {
             WriteFileAtomic(p.string(), WithChunkLength(ToneWave(22050, 130), "data", 0xDCDCDCE4));
         },
         "its \"data\" chunk claims 3705461988 bytes, more than the 260 bytes left in the file"},
        // 600 samples at one a second, played at 44.1 kHz: 105 MB from a file of 644 bytes.
        {"a sound of one sample a second", [](const fs::path& p) { WriteFileAtomic(p.string(), ToneWave(1, 600, 8)); },
         "would take"},
        {"no sound", [](const fs::path& p) { WriteFileAtomic(p.string(), std::string_view("not a sound")); },
         "not a WAVE sound"},
        {"an empty file", [](const fs::path& p) { WriteFileAtomic(p.string(), std::string_view()); }, ""},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
    };
    const std::string click = AppFolder() + "\\EFF\\1CLICK.wav", other = AppFolder() + "\\EFF\\1_jet.WAV";
    CreateFolders(AppFolder() + "/EFF");
    WriteFileAtomic(AppFolder() + "/EFF/1_jet.WAV", tone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root() + "/EFF/1CLICK.wav");
        ForgetFolderListings();
        c.make(Root() + "/EFF/1CLICK.wav");
        MixerSound mixer;
        ASSERT_TRUE(mixer.Open());
        const std::string said = PlayCapturing(mixer, click);
        EXPECT_EQ(mixer.Playing(), c.skipped == nullptr);
        if (c.skipped) {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find("1CLICK.wav"), std::string::npos) << said;
            EXPECT_NE(said.find(c.skipped), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        EXPECT_EQ(PlayCapturing(mixer, click), "") << "a skipped sound is told once";
        EXPECT_EQ(PlayCapturing(mixer, other), "");
        EXPECT_TRUE(mixer.Playing()) << "the next sound plays";
    }
    // A missing file is silence, and is found once it is there.
    fs::remove_all(Root() + "/EFF/1CLICK.wav");
    ForgetFolderListings();
    MixerSound mixer;
    EXPECT_EQ(PlayCapturing(mixer, click), "");
    EXPECT_FALSE(mixer.Playing());
    WriteFileAtomic(Root() + "/EFF/1CLICK.wav", tone);
    ForgetFolderListings();
    EXPECT_EQ(PlayCapturing(mixer, click), "");
    EXPECT_TRUE(mixer.Playing());
}

// The decoding the fuzzer drives is the one the game plays through: a sound decodes, and what is no
// sound gives the mixer's reason.
TEST_F(MixerSounds, DecodingFromMemoryGivesTheMixersReason) {
    const std::vector<uint8_t> tone = ToneWave();
    std::vector<uint8_t> cut(tone.begin(), tone.begin() + 30);
    std::vector<uint8_t> noFormat = tone;
    std::copy_n("junk", 4, noFormat.begin() + 12);
    MixerSound mixer;
    ASSERT_TRUE(mixer.Open());
    EXPECT_EQ(mixer.Decode(tone), "");
    for (const auto& [what, bytes] :
         {std::pair{"empty", std::vector<uint8_t>()}, {"cut in its header", cut}, {"without a format", noFormat}})
        EXPECT_NE(mixer.Decode(bytes), "") << what;
}

// What the mixer is given is a WAVE file whose chunks lie within it and whose samples, played at the
// device's rate, fit in memory; the check reads only the headers.
// With no sound device the game says so once, in one line of its own, and plays on silently: neither
// the audio library's report of its search nor a line a sound is shown.
TEST_F(TempFolderTest, WithNoSoundDeviceTheGameSaysSoOnceAndPlaysOnSilently) {
    MakeFile("empty.conf", "");
    CreateFolders(Root() + "/EFF");
    WriteFileAtomic(Root() + "/EFF/1CLICK.wav", ToneWave());
    const struct {
        const char* what;
        const char* driver;
        const char* alsaConfig;  // nullptr: left as it is
    } cases[] = {
        // ALSA with a configuration that knows no device at all: it reports each step it fails.
        {"ALSA without a device", "alsa", "empty.conf"},
        {"no such audio driver", "no-such-driver", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        if (c.alsaConfig) setenv("ALSA_CONFIG_PATH", (Root() + "/" + c.alsaConfig).c_str(), 1);
        testing::internal::CaptureStderr();
        {
            MixerSound mixer;
            for (int i = 0; i < 3; ++i) mixer.Play("\\EFF\\1CLICK.wav", ResolvePath(AppFolder() + "\\EFF\\1CLICK.wav"));
            EXPECT_FALSE(mixer.Playing());
        }
        const std::string said = testing::internal::GetCapturedStderr();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("ALSA_CONFIG_PATH");
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("there is no sound device"), std::string::npos) << said;
        EXPECT_NE(said.find("without sound"), std::string::npos) << said;
    }
}

TEST(SoundFiles, AWaveIsCheckedAgainstWhatItsHeadersAskForBeforeItIsDecoded) {
    std::vector<uint8_t> padded = ToneWave();
    // An odd-sized chunk before the samples is padded to an even length, as the format has it.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    padded.insert(padded.begin() + 12, std::begin(list), std::end(list));
    std::vector<uint8_t> avi = ToneWave();
    std::copy_n("AVI ", 4, avi.begin() + 8);
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* problem;  // "" when the mixer may decode it
    } cases[] = {
        {"a second at 22.05 kHz", ToneWave(), ""},
        {"an odd-sized chunk before the samples", padded, ""},
        {"a minute of 8-bit samples at 8 kHz", ToneWave(8000, 8000 * 60, 8), ""},
        {"samples cut short of their length", WithChunkLength(ToneWave(), "data", 44101),
         "its \"data\" chunk claims 44101 bytes, more than the 44100 bytes left in the file"},
        {"a format chunk past the end", WithChunkLength(ToneWave(), "fmt ", 0x7FFFFFFF),
         "its \"fmt \" chunk claims 2147483647 bytes"},
        {"no RIFF file", std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}, "it is not a WAVE sound"},
        {"a RIFF file of another kind", avi, "it is not a WAVE sound"},
        {"empty", {}, "it is not a WAVE sound"},
        {"one sample a second", ToneWave(1, 600, 8), "its 600 samples at 1 a second would take 105840000 bytes played"},
        {"ADPCM at 2 Hz", ToneWave(2, 100000, 8, 2), "samples at 2 a second would take"},
        {"seven minutes at 44.1 kHz", ToneWave(44100, 44100 * 60 * 7), "more than the 67108864 a sound may take"},
    };
    for (const Case& c : cases) {
        const std::string problem = SoundFileProblem(c.bytes, 44100);
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}
