// The boss character screen: a sliding strip of the characters' portraits, the player's and the
// agency's names with a list of ready agency names, and "Confirm", which makes the chosen character
// the agency's boss, keeps the names for the next game and goes on to the briefing and the map.
//
// The set-up forms of a new game (this one and the mission list) run their set-up once per showing (ActivateOnReturn
// off): a box that closes over them (a missing picture, a names file that cannot be written) keeps the mission, the
// character and the names typed. The names file never stops "Confirm": a missing or short file gives the default
// names, a failed write is told once and the game goes on with the names typed. The name fields take typed text as
// Windows-1252 (Utf8ToWin1252), leaving out what has no Windows-1252 form.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF_igrac : public platform::TForm {
public:
    TF_igrac();

    platform::TLabel lbIme{"lbIme"}, lbIMEfirme{"lbIMEfirme"};
    platform::TEdit edIMEigraca{"edIMEigraca"}, edIMEfirme{"edIMEfirme"};
    platform::TComboBox cnIMEkompanije{"cnIMEkompanije"};
    platform::TSpeedButton sbtLEVO{"sbtLEVO"}, sbtDesno{"sbtDesno"}, sbtIzabraoIgraca{"sbtIzabraoIgraca"};
    platform::TButton btMINIMIZE{"btMINIMIZE"};

    // Entry 0 the count, entries 1..count the characters' unit ids.
    std::array<uint16_t, 21> CharacterList{};
    // The list index just before the first portrait shown; the strip shows the next five.
    uint8_t FirstCharacter = 0;
    // The list index of the chosen character; 0 none.
    uint8_t ChosenCharacter = 0;
    platform::TBitmap StripBitmap;

    void InitCharacterList();
    void DrawCharacterStrip();
    void SlideCharacterStrip(int direction);
    void HighlightCharacter(bool on);
    void LoadNameFile();
    // False when the file could not be written; the player has been told.
    bool SaveNameFile();

private:
    void FormActivate();
    void FormPaint();
    void FormMouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
    void FormClose();
    void sbtLEVOClick();
    void sbtDesnoClick();
    void cnIMEkompanijeChange();
    void sbtIzabraoIgracaClick();
    void btMINIMIZEClick();

    // Draws a character's portrait centred in the box whose corner is (x, y) of the canvas; with report,
    // a missing picture is told once per showing of the screen.
    void DrawPortrait(platform::TCanvas& canvas, int x, int y, uint16_t unitId, bool report);
    std::set<std::string> reportedPictures_;
};
