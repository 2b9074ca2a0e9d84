// The overview of every station of the agency: type, country, daily profit, strengths and the units
// kept there, one row a station.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The row height of the overview: 26 pixels for at most 18 stations, else 22.
int StationsOverviewRowHeight(int stationCount);
// Rows the overview lists at most.
inline constexpr int StationsOverviewRows = 22;

class TF_Baza3 : public platform::TForm {
public:
    TF_Baza3();

    platform::TButton btMINIMIZE{"btMINIMIZE"};
    platform::TButton btClose{"btClose"};

    void ListStationsWorldwide();

private:
    void FormPaint();
    void btMINIMIZEClick();
    void btCloseClick();
};
