// The station screen of the current country: its picture, type, profit, capacity and strengths and the
// units kept there; in transfer mode also the units travelling with the agency, moved one at a time
// between the escort and the station.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "trade/station_rules.h"

class TF_BAZA : public platform::TForm {
public:
    TF_BAZA();

    platform::TSpeedButton sbtTransferUnits{"sbtTransferUnits"};
    platform::TSpeedButton sbtImproveBase{"sbtImproveBase"};
    platform::TSpeedButton sbtClose{"sbtClose"};
    platform::TButton btMINIMIZE{"btMINIMIZE"};
    platform::TPanel Pn2{"Pn2"};
    platform::TImage Im2{"Im2"};
    platform::TPanel pnTRANS{"pnTRANS"};
    platform::TImage imTRANSram{"imTRANSram"};
    platform::TImage IMtrans{"IMtrans"};
    platform::TButton btMOVE{"btMOVE"};
    platform::TPanel pn0{"pn0"};
    platform::TImage im0{"im0"};
    platform::TPanel Pn1{"Pn1"};
    platform::TImage IM1{"IM1"};
    platform::TButton BTgore{"BTgore"};
    platform::TButton BTdole{"BTdole"};
    // Up and Down of the station's cells, shown while it keeps more units than the ten places in view.
    platform::TButton btStationUp{"btStationUp"};
    platform::TButton btStationDown{"btStationDown"};

    // Loads the station of the current country and fills the cells; run before each showing.
    void PrepareStationScreen();
    const StationCells& Cells() const { return cells_; }
    int SelectedEscortCell() const { return selectedEscort_; }
    int SelectedStationCell() const { return selectedStation_; }
    bool TransferMode() const { return transferMode_; }
    int ScrollRow() const { return scrollRow_; }
    int StationScrollRow() const { return stationScrollRow_; }

    void LayoutStationPanels();
    void DrawStationInfo();
    void DrawStationCells();
    void ShowTransferUnit(uint16_t slot);
    void MarkEscortCell(int index);
    void MarkStationCell(int index);
    void UnmarkEscortCell(int index);
    void UnmarkStationCell(int index);
    void MoveUnitToStation();
    void MoveUnitToEscort();
    void DrawEmptyCell(int x, int y, int panel, bool unavailable);
    void ClearTransferPanel();

private:
    void FormActivate();
    void FormPaint();
    void BTgoreClick();
    void BTdoleClick();
    void btStationUpClick();
    void btStationDownClick();
    void IM1MouseDown(int x, int y);
    void Im2MouseDown(int x, int y);
    void btMOVEClick();
    void sbtTransferUnitsClick();
    void sbtImproveBaseClick();
    void sbtCloseClick();
    void btMINIMIZEClick();
    void DrawCard(platform::TImage& image, int x, int y, uint16_t slot);
    void DrawTransferArrows();
    void Frame(platform::TImage& image, int cellIndex, platform::TColor colour);
    // The click of Up (direction 1: the image moves down) or Down (-1) of the escort or station cells:
    // while it can, the scroll row changes by one and the image moves a row in three steps.
    void ScrollCells(platform::TImage& image, int& row, int direction, int lastCell, int visibleRows);

    StationCells cells_;
    uint8_t stationSlot_ = 0;
    StationTypeCode type_ = 0;
    int capacity_ = 0;  // the places of the station's type among the ten drawn
    int listed_ = 0;    // the station cells in use: its places, and any unit kept beyond them
    int scrollRow_ = 0;
    int stationScrollRow_ = 0;
    int selectedEscort_ = 0;
    int selectedStation_ = 0;
    bool transferMode_ = false;
    // The unit the transfer panel shows and its arrows (1 towards the station, 2 towards the escort),
    // drawn again by every paint; 0 when the panel is empty.
    uint16_t transferSlot_ = 0;
    uint8_t transferArrows_ = 0;
};
