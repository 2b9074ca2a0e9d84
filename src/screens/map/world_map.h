// The world map, the game's central screen: the world or a region map coloured by political state or by
// the agency's standing, the information column and the buttons that lead to every other screen.
//
// The pictures are kept in MapPictures (map_drawing.h): the view's picture with the colouring filled into it and the
// copy the overlays go on. Every activation of the map (its showing and each return from a screen, box or dialog above
// it) draws the whole map again with its panels, and so does the journey's arrival: the cash, cargo, clock, country
// and profit never show what the game held before a dialog that closed over part of the map. Where a click lands,
// which cursor shows and which link is near are plain functions (map_pick.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "screens/map/map_drawing.h"

// Where the developer switch shows the pointer's position.
inline constexpr platform::TPoint MousePositionPlace{700, 1};

class Tf_mapa : public platform::TForm {
public:
    Tf_mapa();

    platform::TLabel lbEVR{"lbEVR"}, lbAME{"lbAME"}, lbJAM{"lbJAM"}, lbAFR{"lbAFR"}, lbMIS{"lbMIS"}, lbAZI{"lbAZI"};
    platform::TLabel lbLEAVE{"lbLEAVE"};
    platform::TPanel panelBTview{"panelBTview"};
    platform::TSpeedButton sbtSTANDARD{"sbtSTANDARD"}, sbtDetail{"sbtDetail"}, sbtMyStatus{"sbtMyStatus"};
    platform::TPanel panelDugmici{"panelDugmici"};
    platform::TSpeedButton sbtBUY{"sbtBUY"}, sbtBAZA{"sbtBAZA"}, sbtBAZEpregled{"sbtBAZEpregled"},
        sbtPRATNJA{"sbtPRATNJA"}, sbtBANKA{"sbtBANKA"};
    platform::TSpeedButton sbtLEGALatt{"sbtLEGALatt"}, sbtURBANdocAtt{"sbtURBANdocAtt"},
        sbtURBANminisAtt{"sbtURBANminisAtt"}, sbtARMYAtt{"sbtARMYAtt"};
    platform::TSpeedButton sbtHelp{"sbtHelp"}, sbtWordl{"sbtWordl"};
    platform::TSpeedButton sbtMission{"sbtMission"}, sbtStats{"sbtStats"}, sbtMenu{"sbtMenu"}, sbtSave{"sbtSave"};
    platform::TButton btMINIMIZE{"btMINIMIZE"};
    platform::TSaveDialog DLsave;
    // btNEWS, btDOLAR, btKRIMI, btKRI, btLEGatt, btLAW, btARMYatt, btARMnap, btPOL, btAVnap, btNAPbaza, btHQ,
    // stanjaZM, POVVRMEM, btPREMESTIljude, btPREMESTIgrupe, btSVI: hidden in a released game.
    std::array<platform::TButton, 17> DeveloperButtons;

    // 1 while the map takes country clicks; 0 while a journey runs.
    uint8_t MapClicksEnabled = 0;

    // Redraws the map whole and shows it.
    void DrawMap();
    // The nine action buttons and the leave notice follow ActionsAllowed.
    void UpdateCountryActions();
    // The player's attack in the current country: its battle, then the leave notice or the mission's end.
    void StartMapAttack(uint16_t attackCode);
    // The day and clock of the information column, numbers only.
    void RefreshClock();

    // The map's pictures of this showing; empty before the first activation.
    MapPictures* Pictures() { return pictures_.get(); }

private:
    // The station button's glyph: visit where the agency has a station, else establish.
    void UpdateStationButton();
    // The country panel of the information column.
    void DrawCurrentCountryPanel();
    void FormActivate();
    void FormPaint();
    void FormMouseDown(int x, int y);
    void FormMouseMove(int x, int y);
    void DrawMousePosition();
    void FormClose();
    void RegionLabelClick(uint8_t region);
    void SetRegionLabelCursors(bool on);
    void ShowView(uint8_t view);
    void SetColouring(uint8_t colouring);
    void sbtMyStatusClick();
    void sbtBUYClick();
    void sbtBAZAClick();
    void sbtBAZEpregledClick();
    void sbtPRATNJAClick();
    void sbtLEGALattClick();
    void sbtARMYAttClick();
    void sbtMenuClick();
    void sbtSaveClick();
    void PlaceDeveloperButtons();
    void DeveloperAttack(uint16_t attackCode);
    void POVVRMEMClick();
    // The result screen when the last dialog ended the mission; true when it did.
    bool EndMissionIfOver();

    std::array<platform::TLabel*, 7> regionLabels_{};
    std::unique_ptr<MapPictures> pictures_;
    platform::TBitmap column_, columnLabel_;
    platform::TPoint mouseAt_{};  // the pointer's last place on the map, shown with the developer switch
};
