// The main menu, the program's main window: a new game, a saved game, the score tables, help, About
// and Exit, over the menu picture with its gallery of nine units and a strip of unit pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/form.h"

// Where gallery unit k (1..9) goes: a 3 x 3 grid with a pitch of 53, filled column by column.
platform::TPoint MenuGalleryPlace(int x, int y, int k);
// The strip's unit of box i (0..40): the first catalogue unit from 12 i + 50 on whose picture file
// exists, up to the last catalogue unit; 0 when there is none and the box stays out.
uint16_t StripUnit(int box, const std::function<bool(uint16_t)>& hasPicture);
constexpr int StripBoxes = 41;
// The developer's report of the catalogue units whose picture file is missing: their count, then a line
// for each of the first 20 (number, name, file), "..." for the rest; empty when every picture is there.
std::string MissingPictureReport(const std::function<bool(uint16_t)>& hasPicture);
constexpr int MissingPictureLines = 20;

class TF_MENI : public platform::TForm {
public:
    TF_MENI();

    platform::TLabel lbTitleShadow{"lbTitleShadow"}, lbTitle{"lbTitle"};
    platform::TLabel lbEditionShadow{"lbEditionShadow"}, lbEdition{"lbEdition"};
    platform::TLabel lbMakerShadow{"lbMakerShadow"}, lbMaker{"lbMaker"};
    platform::TSpeedButton sbtNEW{"sbtNEW"}, sbtLOAD{"sbtLOAD"}, sbtScore{"sbtScore"}, sbtHelp{"sbtHelp"},
        sbtABOUT{"sbtABOUT"}, sbtEXIT{"sbtEXIT"}, sbtFamous{"sbtFamous"};
    platform::TButton BTNAPRAVIZAPIS{"BTNAPRAVIZAPIS"};
    platform::TOpenDialog DLload;

    // The menu's picture: the background, the gallery, the logo, the version and the strip.
    void FormPaint();
    void DrawMenuGallery(int x, int y);
    void DrawUnitStrip();

private:
    void FormActivate();
    void FormClose();
    void sbtNEWClick();
    void sbtLOADClick();
    void sbtScoreClick();
    void sbtHelpClick();
    void sbtABOUTClick();
    void sbtEXITClick();
    void sbtFamousClick();
    void BTNAPRAVIZAPISClick();
};
