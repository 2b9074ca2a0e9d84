/*
 * Checks which sound file each unit's type code plays and that the backend is handed the full path
 * to it. Playback goes to a recorder instead of a real sound device, so a test plays a code and
 * then reads back the requests it caused. The unit catalogue, application folder and backend are
 * global, which is why the fixture sets them before each test and restores the folder and backend
 * afterwards. Silence is checked twice over: the file name is empty and no request arrives.
 */
#include "ui/unit_sound.h"

#include <gtest/gtest.h>

#include <string>

#include "model/unit_classes.h"
#include "model/units.h"
#include "platform/sound.h"
#include "platform_base/paths.h"

namespace {

class UnitSounds : public ::testing::Test {
protected:
    void SetUp() override {
        InitUnitClasses();
        InitUnitCatalogue();
        previousFolder_ = platform::AppFolder();
        platform::SetAppFolder("/games/agency");
        platform::SetSoundBackend(&recorder_);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and is destroyed after this call, so the backend
        // must stop pointing at it first.
        platform::SetSoundBackend(nullptr);
        platform::SetAppFolder(previousFolder_);
    }
    // The first catalogue unit of the type code.
    static uint16_t UnitOfType(int typeCode) {
        // Ids start at 1, which leaves 0 free to mean that no unit has the type code. Slots whose
        // Id is 0 are skipped.
        for (int id = 1; id <= HighestUnitId; ++id)
            if (UnitCatalogue[size_t(id)].Id != 0 && UnitTypeCode(UnitCatalogue[size_t(id)]) == typeCode)
                return uint16_t(id);
        return 0;
    }

    platform::SoundRecorder recorder_;
    std::string previousFolder_;
};

}  // namespace

TEST_F(UnitSounds, EachTypeCodePlaysItsFile) {
    struct Case {
        int typeCode;
        const char* file;
    };
    // Every type code the catalogue uses; the empty string is silence.
    const Case cases[] = {
        {11, ""},
        {12, ""},
        {14, ""},
        {16, ""},
        {21, "1_rafal.WAV"},
        {24, "1_art26.WAV"},
        {25, "1_art25.WAV"},
        {26, "1_art30.WAV"},
        {32, "1_jet.WAV"},
        {34, "1_MGun4.WAV"},
        {35, "1_jetF.WAV"},
        {36, "1_jetF.WAV"},
        {41, "1_kiss.WAV"},
        {43, "1_LAW.WAV"},
        {44, ""},
        {51, "1_crimi.WAV"},
        {52, "1_crimi.WAV"},
        {53, "1_Mgun3.WAV"},
        {54, "1_Mgun1.WAV"},
        {55, "1_Mgun1.WAV"},
        {56, "1_Mgun2.WAV"},
        {57, "1_agent.WAV"},
        {58, "1_art05.WAV"},
        {59, "1_art05.WAV"},
        {61, ""},
        {62, ""},
        {71, ""},
        {72, ""},
        {73, ""},
        {75, ""},
        {76, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type code " + std::to_string(c.typeCode));
        const uint16_t unit = UnitOfType(c.typeCode);
        // Stops the test at the first type code without a unit, because unit 0 would look like a
        // silent one.
        ASSERT_NE(unit, 0);
        // Requests pile up across the loop, so clearing them makes the count of one below belong
        // to this case alone.
        recorder_.Requests.clear();
        PlayUnitSound(unit);
        EXPECT_EQ(UnitSoundFile(unit), c.file);
        if (*c.file) {
            ASSERT_EQ(recorder_.Requests.size(), 1u);
            EXPECT_EQ(recorder_.Requests[0].Requested, std::string("/games/agency\\EFF\\") + c.file);
        } else {
            EXPECT_TRUE(recorder_.Requests.empty());
            EXPECT_EQ(UnitSoundPath(unit), "/games/agency\\EFF\\");  // the folder itself: nothing to play
        }
    }
}

TEST_F(UnitSounds, TypeCodesWithoutUnitsKeepTheirFiles) {
    // No built-in unit has these sub-types, but a unit given one plays the table's file.
    const std::pair<uint8_t, const char*> cases[] = {
        {22, "1_art20.WAV"}, {23, "1_art26.WAV"}, {31, "1_jet.WAV"}, {33, "1_jet.WAV"},
        {37, "1_jetB.WAV"},  {42, "1_kiss.WAV"},  {63, ""},          {74, ""},
    };
    for (const auto& [typeCode, file] : cases) {
        // The tens digit is the class and the units digit the sub-type, so 37 becomes class 3,
        // sub-type 7.
        UnitCatalogue[600].Class = uint8_t(typeCode / 10);
        UnitCatalogue[600].SubType = uint8_t(typeCode % 10);
        // Without the cast the uint8_t would be printed as a character.
        EXPECT_EQ(UnitSoundFile(600), file) << int(typeCode);
    }
}

TEST_F(UnitSounds, ClickAndCodesThatNameNoUnit) {
    PlayUnitSound(ClickSoundCode);
    ASSERT_EQ(recorder_.Requests.size(), 1u);
    EXPECT_EQ(recorder_.Requests[0].Requested, "/games/agency\\EFF\\1CLICK.wav");
    // The click does not depend on the catalogue.
    UnitCatalogue.fill(EmptyUnitRecord);
    EXPECT_EQ(UnitSoundFile(ClickSoundCode), "1CLICK.wav");

    recorder_.Requests.clear();
    for (const uint16_t code :
         {uint16_t(0), uint16_t(14), uint16_t(1001), uint16_t(59999), uint16_t(60001), uint16_t(65535)}) {
        // The requests are not cleared between codes, so the single check after the loop covers
        // all six.
        PlayUnitSound(code);
        EXPECT_EQ(UnitSoundFile(code), "") << code;
    }
    EXPECT_TRUE(recorder_.Requests.empty());
}

TEST_F(UnitSounds, LongApplicationFolderKeepsTheWholePath) {
    const std::string folder = "/" + std::string(200, 'a');
    platform::SetAppFolder(folder);
    PlayUnitSound(UnitOfType(32));
    ASSERT_EQ(recorder_.Requests.size(), 1u);
    EXPECT_EQ(recorder_.Requests[0].Requested, folder + "\\EFF\\1_jet.WAV");
}
