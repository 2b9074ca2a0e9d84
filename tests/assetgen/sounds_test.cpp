#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "output.h"
#include "sounds.h"

namespace {
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b.at(at + i)) << (8 * i);
    return v;
}
}  // namespace

TEST(Sounds, EveryFileIsShortAudible16BitMonoPcm) {
    const auto sounds = assetgen::MakeSounds();
    std::set<std::string> names;
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.name);
        names.insert(s.name);
        const auto& w = s.wav;
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
        EXPECT_EQ(Le(w, 4, 4), w.size() - 8);
        EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(w, 20, 2), 1u);  // PCM
        EXPECT_EQ(Le(w, 22, 2), 1u);  // mono
        EXPECT_EQ(Le(w, 24, 4), uint32_t(assetgen::SampleRate));
        EXPECT_EQ(Le(w, 34, 2), 16u);
        EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
        const uint32_t dataBytes = Le(w, 40, 4);
        ASSERT_EQ(dataBytes + 44, w.size());
        const double seconds = dataBytes / 2.0 / assetgen::SampleRate;
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 2.0);
        int peak = 0;
        for (size_t i = 44; i + 1 < w.size(); i += 2) peak = std::max(peak, std::abs(int16_t(Le(w, i, 2))));
        EXPECT_GT(peak, 20000);  // loud enough to hear, normalised below full scale
        EXPECT_LT(peak, 32767);
        // Both ends fade to near silence so the sound starts and stops without a click.
        EXPECT_LT(std::abs(int16_t(Le(w, 44, 2))), 2000);
        EXPECT_LT(std::abs(int16_t(Le(w, w.size() - 2, 2))), 2000);
    }
    EXPECT_EQ(names.size(), sounds.size());
    EXPECT_EQ(names.count("1CLICK.wav"), 1u);
    EXPECT_EQ(names.count("1_MGun4.WAV"), 1u);
    EXPECT_EQ(names.count("1_Mgun3.WAV"), 1u);  // a different file from 1_MGun4
}

TEST(Sounds, SameBytesOnEveryRun) {
    const auto a = assetgen::MakeSounds();
    const auto b = assetgen::MakeSounds();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].wav, b[i].wav) << a[i].name;
}

TEST(OutputFolder, RewritesOnlyChangedFilesAndNeverTheGamesOwn) {
    const auto root = std::filesystem::temp_directory_path() / ("assetgen_out_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        assetgen::OutputFolder out(root);
        out.Write("EFF/a.wav", std::vector<uint8_t>{1, 2, 3});
        out.WriteIfMissing("BIN/BAZ/NAME.OBJ", std::vector<uint8_t>{9});
        EXPECT_EQ(out.Written(), 2);
    }
    // The player's names file changed since; a later run keeps it and skips the unchanged sound.
    { std::ofstream(root / "BIN/BAZ/NAME.OBJ", std::ios::binary) << "player"; }
    assetgen::OutputFolder again(root);
    again.Write("EFF/a.wav", std::vector<uint8_t>{1, 2, 3});
    again.WriteIfMissing("BIN/BAZ/NAME.OBJ", std::vector<uint8_t>{9});
    again.Write("help/x.htm", std::string("<p>"));
    EXPECT_EQ(again.Written(), 1);
    EXPECT_EQ(again.Unchanged(), 2);
    std::ifstream names(root / "BIN/BAZ/NAME.OBJ");
    std::string kept;
    names >> kept;
    EXPECT_EQ(kept, "player");
    EXPECT_FALSE(std::filesystem::exists(root / "EFF/a.wav.tmp"));
    // A path spelled in another case finds the same file, as the game does, and leaves it as it is.
    assetgen::OutputFolder third(root);
    third.Write("eff/A.WAV", std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(third.Written(), 0);
    EXPECT_EQ(third.Unchanged(), 1);
    std::filesystem::remove_all(root);
}
