/*
 * Shows one coded message at a time from GameState.MessageRecord, so that record has to be filled
 * before the dialog is shown. The constructor places every control once; each activation then
 * refills the captions, picks the buttons and clears the answer. The choice of buttons is kept in
 * buttons_, because a close by Escape depends on it. The handlers that give an answer write it to
 * Tag before Close, and Answer reads it from there.
 */
#include "screens/coded_message.h"

#include <array>

#include "model/game_state.h"
#include "platform/backend.h"
#include "ui/data_pictures.h"
#include "ui/panel_shapes.h"
#include "ui/unit_sound.h"

namespace {

// Room for one line of the 12-pixel font.
constexpr int LineHeight = 16;

void MessageLineFont(platform::TFont& font) {
    font.Name = "Arial";
    font.PixelHeight = 12;
    font.Style = platform::fsBold;
}

}  // namespace

TF_PORraz::TF_PORraz() : TForm("F_PORraz") {
    SetClientSize(364, 253);
    BorderStyle = platform::bsNone;
    Position = platform::poScreenCenter;

    LB1.Name = "LB1", LB2.Name = "LB2", LB3.Name = "LB3", LB4.Name = "LB4", LB5.Name = "LB5", LB6.Name = "LB6";
    LB1.Place(this, 56, 35, 241, LineHeight);
    LB2.Place(this, 52, 60, 249, LineHeight);
    LB3.Place(this, 52, 87, 249, LineHeight);
    LB4.Place(this, 52, 114, 249, LineHeight);
    LB5.Place(this, 52, 139, 249, LineHeight);
    LB6.Place(this, 52, 235, 249, LineHeight);
    for (platform::TLabel* label : {&LB1, &LB2, &LB3, &LB4, &LB5, &LB6}) {
        label->Alignment = platform::taCenter;
        label->Transparent = true;
        // LB6 keeps its default font, and its caption is emptied on each activation.
        if (label != &LB6) MessageLineFont(label->Font);
    }

    BT1.Name = "BT1", bt3.Name = "bt3", BT2.Name = "BT2";
    BT1.Place(this, 48, 194, 57, 33, "YES");
    // OK stands between YES and NO; buttons_ holds one kind at a time, so it is never visible
    // together with them.
    bt3.Place(this, 149, 194, 57, 33, "OK");
    BT2.Place(this, 247, 194, 57, 33, "NO");
    BT1.OnClick = [this] { BT1Click(); };
    BT2.OnClick = [this] { BT2Click(); };
    bt3.OnClick = [this] { bt3Click(); };

    Memo1.Name = "Memo1";
    // The credits cover y 134 to 186, across the place of LB5 at y 139, so they stay hidden except
    // for the about message.
    Memo1.Place(this, 88, 134, 179, 52);
    Memo1.Color = platform::clSilver;
    Memo1.Font.Name = "Arial";
    Memo1.Font.PixelHeight = 12;
    Memo1.ReadOnly = true;
    Memo1.ScrollBars = true;
    Memo1.Lines = AboutCredits();
    Memo1.Visible = false;

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnKeyDown = [this](int key, platform::TShiftState) { FormKeyDown(key); };
}

void TF_PORraz::FormActivate() {
    const TMessageRecord& record = GameState.MessageRecord;
    Memo1.Visible = record.MessageCode == MessageAbout;
    // Tag outlives a showing, so it is cleared here; otherwise the YES of an earlier question
    // could be read as the answer to this one.
    Tag = int32_t(CodedAnswer::None);
    const CodedMessage message = ComposeMessageText(uint8_t(record.MessageCode), record.Arg1, record.Arg2);
    const std::array<platform::TLabel*, 5> lines = {&LB1, &LB2, &LB3, &LB4, &LB5};
    for (size_t i = 0; i < lines.size(); ++i) lines[i]->Caption = message.Lines[i];
    LB6.Caption.clear();
    buttons_ = message.Buttons;
    BT1.Visible = BT2.Visible = buttons_ == MessageButtons::YesNo;
    bt3.Visible = buttons_ == MessageButtons::Ok;
    // Keys go to the dialog itself (Escape), not to the list of credits.
    SetActiveControl(nullptr);

    // The background is read once a showing: a missing file is reported once, and every paint of this
    // showing draws the plain form instead.
    if (FirstActivationSinceShow()) {
        NewPictureShowing();
        hasBackground_ = LoadDataPicture(background_, "\\QLR\\SCR\\FULL\\NEBO1.JPG");
    }
}

void TF_PORraz::FormPaint() {
    // The picture goes first because it would cover the frame.
    if (hasBackground_) Canvas.Draw(0, 0, background_);
    DrawFrameCorner(Canvas, uint16_t(Width()), uint16_t(Height()));
}

void TF_PORraz::FormKeyDown(int key) {
    if (key == platform::VK_ESCAPE) CloseWithoutAnswer();
}

void TF_PORraz::CloseWithoutAnswer() {
    Tag = int32_t(buttons_ == MessageButtons::YesNo ? CodedAnswer::No : CodedAnswer::None);
    Close();
}

void TF_PORraz::BT1Click() {
    PlayUnitSound(ClickSoundCode);
    Tag = int32_t(CodedAnswer::Yes);
    Close();
}

void TF_PORraz::BT2Click() {
    PlayUnitSound(ClickSoundCode);
    Tag = int32_t(CodedAnswer::No);
    Close();
}

// Leaves Tag alone: the None set on activation already stands for OK.
void TF_PORraz::bt3Click() {
    PlayUnitSound(ClickSoundCode);
    Close();
}
