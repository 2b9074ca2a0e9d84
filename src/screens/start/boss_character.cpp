/*
 * Lets the player pick a boss from a sliding strip of portraits and name himself and the agency,
 * then starts the game with them. FormActivate resets the choice, builds the list and reads the
 * saved names; FormPaint draws the screen again from that state. FirstCharacter is how many
 * characters are scrolled off at the left, so strip position p shows CharacterList[FirstCharacter
 * + p], and ChosenCharacter is an index in the same list, 0 for none. The arrows slide the strip
 * and drop the choice, and Confirm adds the unit, saves the names and goes through the briefing to
 * the map.
 */
#include "screens/start/boss_character.h"

#include <algorithm>
#include <string>

#include "game_files/names_file.h"
#include "model/agency.h"
#include "model/delay.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/settings.h"
#include "model/unit_sounds.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform_base/paths.h"
#include "screens/navigator.h"
#include "screens/start/boss_strip_layout.h"
#include "ui/data_pictures.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

const char* const ReadyAgencyNames[] = {
    "Black Intelligence", "SpyCom", "Agency, Inc.",     "MI-7 Inc.", "Spy Solutions", "Guardan Co.", "Secret Service",
    "Black Hawk Inc.",    "BND",    "Red Intelligence", "Spy Tech",  "KGB Co.",       "ArmCom",      "NSA Corporation",
    "MOSSAD Co.",         ""};

constexpr int StepMarkerTops[] = {15, 235, 440};

void NameFont(TFont& font) {
    font.Name = "Arial";
    font.PixelHeight = 13;
    font.Style = fsBold;
    font.Color = clYellow;
}

}  // namespace

TF_igrac::TF_igrac() : TForm("F_igrac") {
    SetClientSize(792, 532);
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    // Coming back from a box or from the briefing keeps the choice and the names typed so far.
    ActivateOnReturn = false;

    lbIme.Caption = "Enter your name";
    lbIMEfirme.Caption = "Enter company name";
    for (TLabel* label : {&lbIme, &lbIMEfirme}) {
        label->Font.Name = "Arial";
        label->Font.PixelHeight = 11;
        label->Font.Style = fsBold;
        label->Font.Color = clYellow;
        label->Transparent = true;
    }
    lbIme.Place(this, 48, 270);
    lbIMEfirme.Place(this, 47, 342);

    edIMEigraca.Place(this, 45, 284, 169, 24);
    edIMEfirme.Place(this, 45, 356, 169, 24);
    for (TEdit* edit : {&edIMEigraca, &edIMEfirme}) {
        edit->Color = clBlack;
        NameFont(edit->Font);
        edit->MaxLength = int(NameCapacity);
    }

    cnIMEkompanije.Place(this, 241, 356, 165, 24);
    cnIMEkompanije.Color = clBlack;
    NameFont(cnIMEkompanije.Font);
    cnIMEkompanije.ItemHeight = 16;
    cnIMEkompanije.Items.assign(std::begin(ReadyAgencyNames), std::end(ReadyAgencyNames));
    cnIMEkompanije.SetText("Select from list");
    cnIMEkompanije.OnChange = [this] { cnIMEkompanijeChange(); };

    sbtLEVO.Place(this, 286, 196, 81, 19, "<<");
    sbtDesno.Place(this, 369, 196, 81, 19, ">>");
    for (TSpeedButton* button : {&sbtLEVO, &sbtDesno}) {
        button->Font.Name = "Arial";
        button->Font.PixelHeight = 16;
        button->Font.Style = fsBold;
    }
    sbtLEVO.OnClick = [this] { sbtLEVOClick(); };
    sbtDesno.OnClick = [this] { sbtDesnoClick(); };
    sbtIzabraoIgraca.Place(this, 552, 540, 137, 20, "Confirm");
    sbtIzabraoIgraca.Font.Name = "Arial";
    sbtIzabraoIgraca.Font.PixelHeight = 13;
    sbtIzabraoIgraca.Font.Style = fsBold;
    sbtIzabraoIgraca.OnClick = [this] { sbtIzabraoIgracaClick(); };
    btMINIMIZE.Place(this, 774, 2, 25, 18, "_");
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    OnClose = [this] { FormClose(); };
}

void TF_igrac::FormActivate() {
    FirstCharacter = 0;
    ChosenCharacter = 0;
    InitCharacterList();
    // FormClose shrinks this bitmap to nothing, so it needs its size again before an arrow can
    // slide the strip.
    StripBitmap.SetSize(SlideWidth, SlideHeight);
    edIMEigraca.MaxLength = int(NameCapacity);
    edIMEfirme.MaxLength = int(NameCapacity);
    reportedPictures_.clear();
    NewPictureShowing();
    LoadNameFile();
}

void TF_igrac::InitCharacterList() {
    CharacterList.fill(0);
    // Element 0 holds the count, so the list has room for one character fewer than its size;
    // entries past the count stay 0 and draw as empty black squares.
    const int count = std::min<int>(CharacterCount, int(CharacterList.size()) - 1);
    for (int i = 1; i <= count; ++i) CharacterList[size_t(i)] = uint16_t(i);
    CharacterList[0] = uint16_t(count);
}

void TF_igrac::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\cupa.JPG");
    DrawImageCredit(5, 587, Canvas, clNavy, clGray, 4);
    DrawDataPicture(Canvas, 665, 198, "\\QLR\\SCR\\LABEL\\igrLAM1.BMP", 1, true);
    TBitmap frame;
    if (LoadDataPicture(frame, "\\QLR\\SCR\\ramIGR2.bmp")) {
        frame.Transparent = true;
        frame.SetTransparentColor(clWhite);
        Canvas.Draw(0, 55, frame);
    }
    DrawDataPicture(Canvas, 0, 397, "\\QLR\\SCR\\LABEL\\igrLAM2.BMP");
    DrawDataPicture(Canvas, CardPanelLeft, CardPanelTop, "\\QLR\\SCR\\LABEL\\RAMigr.BMP", 1, true);
    DrawCharacterStrip();
    HighlightCharacter(true);

    // The second caption is cut at 23 characters; its fixed part takes 17, so up to six characters
    // of AgencyWord remain.
    const std::string captions[] = {" Select Character",
                                    std::string(" Choose Name and " + std::string(AgencyWord)).substr(0, 23),
                                    " Confirm Selection"};
    Canvas.Font = Font;
    Canvas.Font.Style = fsBold;
    for (int i = 0; i < 3; ++i) {
        const int y = StepMarkerTops[i];
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({12, y + 2, 32, y + 22});
        Canvas.Brush.Color = clSilver;
        Canvas.FillRect({10, y, 30, y + 20});
        Canvas.Brush.Style = bsClear;
        const std::string digit(1, char('1' + i));
        Canvas.Font.Size = ScaledFontSize(Settings.FontScale, 14);
        Canvas.Font.Color = clYellow;
        Canvas.TextOut(15, y - 1, digit);
        Canvas.Font.Color = clBlack;
        Canvas.TextOut(14, y - 2, digit);
        Canvas.Font.Size = ScaledFontSize(Settings.FontScale, 12);
        Canvas.Font.Color = clBlack;
        Canvas.TextOut(36, y + 1, captions[i]);
        Canvas.Font.Color = clYellow;
        Canvas.TextOut(35, y, captions[i]);
    }
}

// The black square is drawn before anything can fail, so id 0, a missing picture and one that does
// not load each leave an empty cell and not the portrait that was there.
void TF_igrac::DrawPortrait(TCanvas& canvas, int x, int y, uint16_t unitId, bool report) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBlack;
    canvas.FillRect(Bounds(x, y, PortraitSize, PortraitSize));
    if (unitId == 0) return;
    if (!UnitPictureExists(unitId)) {
        std::string path = AppFolder() + UnitPicturePath(unitId);
        path.resize(path.size() - std::string_view(".bin").size());
        // The path shown has lost the four characters of its extension. The report flag is tested
        // before the insert, so a silent call does not use up the one report a picture gets in a
        // showing.
        if (report && reportedPictures_.insert(path).second) ShowMessage("No pic for " + ShownPath(path));
        return;
    }
    TBitmap picture;
    if (!LoadDataPicture(picture, UnitPicturePath(unitId))) return;
    canvas.Draw(x + CentredOffset(picture.Width()), y + CentredOffset(picture.Height()), picture);
}

void TF_igrac::DrawCharacterStrip() {
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clGray;
    Canvas.FillRect(Bounds(StripLeft, StripTop, StripWidth, StripHeight));
    for (int p = 1; p <= StripPositions; ++p) {
        const TPoint at = PortraitPlace(p);
        DrawPortrait(Canvas, at.X, at.Y, CharacterList[size_t(FirstCharacter + p)], true);
    }
}

// Composes the old strip and the entering portrait side by side off the screen, then shows three
// windows of it in turn. It works from FirstCharacter as it was before the step, so callers change
// that afterwards: with FirstCharacter 3, direction 1 brings in entry 3, which is position 1 once
// FirstCharacter is 2.
void TF_igrac::SlideCharacterStrip(int direction) {
    TCanvas& strip = StripBitmap.Canvas;
    strip.Brush.Style = bsSolid;
    strip.Brush.Color = clGray;
    strip.FillRect({0, 0, 750, StripHeight});
    // Direction 1 shifts the old strip right by one portrait and its gap, which frees the left end
    // for the entering one; the other direction leaves it at 0 and draws the newcomer past its
    // right end.
    const int copyTo = direction == 1 ? PortraitSize + PortraitGap : 0;
    strip.CopyRect(Bounds(copyTo, 0, StripWidth, StripHeight), Canvas,
                   Bounds(StripLeft, StripTop, StripWidth, StripHeight));
    const size_t entering = direction == 1 ? FirstCharacter : size_t(FirstCharacter) + StripPositions + 1;
    const int enteringX = direction == 1 ? PortraitInset : StripWidth + PortraitInset;
    if (entering < CharacterList.size() && CharacterList[entering] != 0) {
        // The slide reports nothing: the next paint of the strip does.
        DrawPortrait(strip, enteringX, PortraitTop, CharacterList[entering], false);
    }
    for (int n = 3; n >= 1; --n) {
        Canvas.CopyRect(Bounds(StripLeft, StripTop, StripWidth, StripHeight), strip,
                        Bounds(SlideSourceLeft(direction, n), 0, StripWidth, StripHeight));
        DelayMs(50);
    }
}

void TF_igrac::HighlightCharacter(bool on) {
    if (ChosenCharacter == 0) return;
    // The place comes from the current FirstCharacter, so a frame must be taken off before
    // FirstCharacter or ChosenCharacter changes; afterwards the grey would go round the wrong
    // portrait.
    const TPoint at = PortraitPlace(ChosenCharacter - FirstCharacter);
    Canvas.Pen.Width = 3;
    Canvas.Pen.Color = on ? clRed : clGray;
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(at.X - 3, at.Y - 3, at.X + PortraitSize + 3, at.Y + PortraitSize + 3);
    Canvas.Pen.Width = 1;
    const uint16_t unitId = CharacterList[ChosenCharacter];
    RenderUnitCard(unitId, 0, 0, 0, 1);
    Canvas.Draw(CardPanelLeft + 80, CardPanelTop + 48, CardBitmap);
    DrawPlayerPanel(CardPanelLeft + 165, CardPanelTop + 48, unitId, 0, Canvas);
}

void TF_igrac::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
    const int p = StripPositionAt(x, y);
    if (p == 0) return;
    PlayUnitSound(ClickSoundCode);
    if (ChosenCharacter != 0) HighlightCharacter(false);
    ChosenCharacter = uint8_t(FirstCharacter + p);
    HighlightCharacter(true);
}

void TF_igrac::sbtLEVOClick() {
    if (FirstCharacter == 0) return;
    PlayUnitSound(ClickSoundCode);
    // The frame must be gone before the slide, which copies the strip from the screen and would
    // carry the red with it. The choice is cleared as well, so Confirm does nothing until another
    // portrait is clicked.
    HighlightCharacter(false);
    ChosenCharacter = 0;
    SlideCharacterStrip(1);
    --FirstCharacter;
}

void TF_igrac::sbtDesnoClick() {
    // Stops when the last character is in the last position: with ten characters and five
    // positions, FirstCharacter would go no further than 5.
    if (FirstCharacter + StripPositions >= CharacterList[0]) return;
    PlayUnitSound(ClickSoundCode);
    HighlightCharacter(false);
    ChosenCharacter = 0;
    SlideCharacterStrip(2);
    ++FirstCharacter;
}

void TF_igrac::cnIMEkompanijeChange() {
    const int item = cnIMEkompanije.ItemIndex();
    // An index below 0 means no item is picked, and the name is emptied rather than read from
    // outside the list.
    edIMEfirme.Text = item >= 0 ? cnIMEkompanije.Items[size_t(item)] : std::string();
}

// A names file that is there but cannot be used is told once a showing, as a failed write of it is.
void TF_igrac::LoadNameFile() {
    // The :: reaches the file function, since this method has the same name. The edits are filled
    // even on a refusal, which is told afterwards.
    const LoadedNames loaded = ::LoadNameFile();
    edIMEigraca.Text = loaded.names.PlayerName.str();
    edIMEfirme.Text = loaded.names.AgencyName.str();
    if (loaded.read.IsRefused()) ShowMessage(loaded.read.Text);
}

bool TF_igrac::SaveNameFile() {
    const ActionResult saved = ::SaveNameFile({edIMEigraca.Text, edIMEfirme.Text});
    if (saved.IsRefused()) ShowMessage(saved.Text);
    return saved.IsDone();
}

void TF_igrac::sbtIzabraoIgracaClick() {
    if (ChosenCharacter == 0) return;
    PlayUnitSound(ClickSoundCode);
    // The boss and both names are in the game's data before the briefing opens. The briefing is
    // modal, so this form hides and the map opens only once it has closed; the map is shown
    // modelessly, so this handler can return.
    AddAgencyUnit(CharacterList[ChosenCharacter], BossSlotMode, 0);
    GameState.PlayerName = edIMEigraca.Text;
    GameState.AgencyName = edIMEfirme.Text;
    // A names file that cannot be written costs the next game its names, never this game.
    SaveNameFile();
    ShowMissionBriefing();
    Hide();
    Close();
    ShowWorldMap(false);
}

void TF_igrac::FormClose() { StripBitmap.SetSize(0, 0); }

void TF_igrac::btMINIMIZEClick() { App().Minimize(); }
