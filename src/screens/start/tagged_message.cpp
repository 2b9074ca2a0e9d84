/*
 * Unpacks a message number from the dialog's Tag and spreads its text over six labels. The texts
 * are composed afresh at each show, so the Tag must be set before the dialog is shown. The form
 * and its labels share one reaction to a click, which is to close.
 */
#include "screens/start/tagged_message.h"

#include "model/countries.h"
#include "model/unit_classes.h"

namespace {

constexpr int32_t CodeUnit = 100000000;
constexpr int32_t CountryUnit = 10000;
constexpr std::array<int, 6> LabelTop = {23, 55, 81, 112, 144, 176};

}  // namespace

std::array<std::string, 6> ComposeTagMessage(int32_t tag) {
    std::array<std::string, 6> lines;
    // The Tag is split by decimal places: 200030005 gives code 2, country 3 and station type 5.
    const int32_t code = tag / CodeUnit;
    const int32_t country = tag % CodeUnit / CountryUnit;
    const int32_t stationType = tag % CountryUnit;
    if (code == 1) {
        lines[0] = "You are dead.";
        lines[1] = "End of Mission.";
    }
    if (code == 2) {
        // A country or type outside its table gives an empty name instead of an index past the
        // end; the sentence is still written, with a gap where the name would be.
        const std::string countryName =
            country >= 1 && country <= BuiltInCountryCount ? Countries[size_t(country)].Name.str() : "";
        const std::string typeName = stationType >= StationTypeCell && stationType <= StationTypeCount
                                         ? StationTypes[size_t(stationType)].Name.str()
                                         : "";
        lines[0] = "Your " + countryName + " " + typeName + " is destroyed";
    }
    return lines;
}

TF_POR_ost::TF_POR_ost() : TForm("F_POR_ost") {
    SetBounds(264, 159, 333, 225);
    BorderStyle = platform::bsNone;
    const std::array<platform::TLabel*, 6> labels = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (size_t i = 0; i < labels.size(); ++i) {
        platform::TLabel& label = *labels[i];
        label.Name = "Label" + std::to_string(i + 1);
        label.Place(this, 40, LabelTop[i], 253, 16);
        label.Alignment = platform::taCenter;
        label.Transparent = true;
        label.Font.Name = "Arial";
        label.Font.PixelHeight = 12;
        label.Font.Style = platform::fsBold;
        // The labels lie over the form and take their own clicks, so each needs the handler too.
        label.OnClick = [this] { Close(); };
    }
    OnShow = [this] { FormShow(); };
    OnClick = [this] { Close(); };
}

void TF_POR_ost::FormShow() {
    const std::array<std::string, 6> lines = ComposeTagMessage(Tag);
    const std::array<platform::TLabel*, 6> labels = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    // All six captions are written, so lines left empty also wipe the text of an earlier show.
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->Caption = lines[i];
}
