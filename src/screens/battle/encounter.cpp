/*
 * Runs the dialog shown before a battle: it puts the question, shows the text of the answer and
 * closes, leaving the outcome in Tag and deploymentSkipped_. Activation resets the state and
 * composes the question. A choice button moves mode_ to Accepted or Declined, which hides the
 * buttons, and a click on the form or a line then closes it. FormPaint applies the answer again
 * from mode_, so the answer functions must bear being repeated.
 */
#include "screens/battle/encounter.h"

#include <array>

#include "model/combat_setup.h"
#include "model/settings.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "ui/data_pictures.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

constexpr int FormWidth = 356;
constexpr int FormHeight = 240;
constexpr int LineLeft = 5;
constexpr int LineWidth = 345;
constexpr int LineHeight = 18;
constexpr std::array<int, EncounterLineCount> LineTops = {28, 55, 82, 109, 136};

}  // namespace

TF_poruka::TF_poruka() : TForm("F_poruka") {
    SetClientSize(FormWidth, FormHeight);
    BorderStyle = bsNone;
    Position = poScreenCenter;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { CloseEncounterDialog(); };

    // The order matters: the index picks both the top in LineTops and, in ShowEncounterText, the
    // line of the text.
    TLabel* lines[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (int i = 0; i < EncounterLineCount; ++i) {
        TLabel& l = *lines[i];
        l.Place(this, LineLeft, LineTops[size_t(i)], LineWidth, LineHeight);
        l.Alignment = taCenter;
        l.Transparent = true;
        l.Font.Name = "Arial";
        l.Font.Style = fsBold;
        l.OnClick = [this] { CloseEncounterDialog(); };
    }
    bt1.Place(this, 36, 187, 73, 33, "YES");
    bt2.Place(this, 252, 186, 73, 33, "NO");
    BT3.Place(this, 148, 186, 65, 33, "OK");
    bt1.OnClick = [this] { bt1Click(); };
    bt2.OnClick = [this] { bt2Click(); };
    BT3.OnClick = [this] { BT3Click(); };
}

// The dialog is set up once per showing: a warning box closing above it activates it again, and
// that must neither reopen the choice nor forget the answer given.
void TF_poruka::FormActivate() {
    if (!FirstActivationSinceShow()) return;
    NewPictureShowing();
    Tag = 1;
    // Values left from an earlier showing would paint the old answer over the new question, or
    // make the closing click report a refusal that was not given.
    declined_ = false;
    warned_ = false;
    deploymentSkipped_ = false;
    mode_ = Mode::Shown;
    ShowEncounterText(ComposeEncounterText());
    ColourEncounterText();
}

void TF_poruka::FormPaint() {
    if (mode_ == Mode::Accepted) AcceptEncounter();
    if (mode_ == Mode::Declined) DeclineEncounter();
    TBitmap picture;
    // The border is drawn after the picture, which would cover it; if the picture can't be loaded,
    // the border is still drawn.
    if (LoadDataPicture(picture, EncounterPicturePath())) Canvas.Draw(0, 0, picture);
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    Canvas.MoveTo(0, Height());
    Canvas.LineTo(0, 0);
    Canvas.LineTo(Width(), 0);
    Canvas.Pen.Width = 3;
    Canvas.MoveTo(0, Height() - 2);
    Canvas.LineTo(Width() - 1, Height() - 2);
    Canvas.LineTo(Width() - 1, 0);
    Canvas.Pen.Width = 1;
}

void TF_poruka::bt1Click() {
    PlayUnitSound(ClickSoundCode);
    AcceptEncounter();
    Repaint();
}

void TF_poruka::bt2Click() {
    PlayUnitSound(ClickSoundCode);
    DeclineEncounter();
    Repaint();
}

void TF_poruka::BT3Click() {
    // With only OK on offer there is nothing to decide, so an empty deployment list brings a
    // notice instead of a question. Tag keeps its 1 and the battle follows.
    if (CombatSetup.DeployableCount == 0) {
        ShowMessage(NoUnitsNotice);
        deploymentSkipped_ = true;
    }
    Close();
}

void TF_poruka::CloseEncounterDialog() {
    // While the choice is open a click on the text does nothing.
    if (bt1.Visible || bt2.Visible) return;
    if (declined_) Tag = DeclinedTag;
    Close();
}

void TF_poruka::AcceptEncounter() {
    if (!warned_ && CombatSetup.DeployableCount == 0) {
        warned_ = true;
        // Any answer but Yes returns before mode_ changes, so the question and its buttons stay up
        // and the player can choose again.
        if (App().MessageBox(NoUnitsQuestion(), App().Title, TBoxIcon::Warning, TBoxButtons::YesNo) != mrYes) return;
        deploymentSkipped_ = true;
    }
    mode_ = Mode::Accepted;
    ShowEncounterText(AcceptedEncounterText());
}

// What the decline costs (the tax, the bribe, a group sent away) is settled by the battle once the
// dialog has closed, so a repaint here only shows the text again.
void TF_poruka::DeclineEncounter() {
    mode_ = Mode::Declined;
    declined_ = true;
    ShowEncounterText(DeclinedEncounterText());
}

void TF_poruka::ShowEncounterText(const EncounterText& text) {
    TLabel* lines[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (int i = 0; i < EncounterLineCount; ++i) {
        lines[i]->Caption = text.Lines[size_t(i)];
        // Index 3 is the fourth line, the one with a size of its own; the declined text uses it
        // for a smaller click hint.
        lines[i]->Font.Size = ScaledFontSize(Settings.FontScale, i == 3 ? text.Line4FontSize : text.FontSize);
    }
    bt1.Caption = text.Bt1Caption;
    bt2.Caption = text.Bt2Caption;
    // CloseEncounterDialog reads this visibility to tell whether the choice is still open, so
    // hiding the buttons is also what lets a click close the dialog.
    bt1.Visible = bt2.Visible = text.ChoiceShown;
    BT3.Visible = text.OkShown;
    App().ControlChanged();
}

void TF_poruka::ColourEncounterText() {
    const TColor colour = EncounterTextYellow() ? clYellow : clBlack;
    for (TLabel* l : {&LB1, &LB2, &LB3, &LB4, &lb5}) l->Font.Color = colour;
}
