/*
 * Collects a nick-name, a contact and three comment lines and hands them to the mail program with
 * the score tables attached. SEND builds the message from the edit fields and starts it through
 * MailWatch, whose failure event brings up the error box. The headings and hints are painted by
 * the form itself, so their coordinates in Texts must be kept in step with the controls placed in
 * the constructor.
 */
#include "screens/files/score_submission.h"

#include "game_files/score_table.h"
#include "model/missions.h"
#include "platform/application.h"
#include "screens/files/score_tables.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"

using namespace platform;

namespace {

// The form's texts: drawn yellow over a navy copy two pixels below and right.
struct SubmitText {
    int x, y, size;
    bool bold;
    const char* text;
};

// The hints at x 300 stand right of the fields, which end at 40 + 250 = 290; those at 236 stand
// right of the SEND button, which ends at 220.
constexpr SubmitText Texts[] = {
    {40, 16, 22, true, "SCORE SUBMISSION"},
    {40, 52, 12, true, "to the"},
    {40, 70, 16, true, "KVRN Official Web Pages"},
    {40, 96, 9, false, "Score pages of this game"},
    {40, 130, 10, true, "Enter your nick-name"},
    {300, 152, 9, false, "This name will appear on KVRN web score page"},
    {40, 184, 10, true, "Enter your contact e-mail (optional)"},
    {300, 206, 9, false, "If you want to contact with other players"},
    {40, 240, 10, true, "Submit:"},
    {300, 310, 9, false, "Choose the score table you want to send"},
    {40, 346, 10, true, "Add comment:"},
    {40, 444, 9, false, "Comment regarding the score or the game"},
    {236, 484, 9, false, "KVRN team will check your score and"},
    {236, 500, 9, false, "publish your results on KVRN web pages"},
};

constexpr const char* HelpLine =
    " Problems with sending mail? Check that your desktop has a default e-mail program set up ";

}  // namespace

MailMessage ScoreSubmissionMail(std::string_view nick, std::string_view contact, std::string_view c1,
                                std::string_view c2, std::string_view c3) {
    MailMessage mail;
    mail.To = std::string(ScoreMailRecipient);
    mail.Subject = "KVRD Score Submission";
    // An empty field still leaves its label: nick Ana with nothing else typed gives "NICK NAME:Ana
    // EMAIL: c1: c2: c3:".
    mail.Body = " ALL Score Tables included:NICK NAME:" + std::string(nick) + " EMAIL:" + std::string(contact) +
                " c1:" + std::string(c1) + " c2:" + std::string(c2) + " c3:" + std::string(c3);
    // The condition fetches the mission and also ends the loop, at the first list index that gives
    // mission 0.
    for (int i = 1; const int mission = MissionFromListIndex(i); ++i)
        mail.Attachments.push_back(ScoreTablePath(Missions[std::size_t(mission)].ScoreTable));
    return mail;
}

TFSUBMIT::TFSUBMIT() : TForm("FSUBMIT") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(800, 600);

    edNAME.Place(this, 40, 150, 250, 21);
    edMAIL.Place(this, 40, 204, 250, 21);
    CB1.Place(this, 40, 262, 250, 20);
    CB1.Caption = "ALL MISSION SCORE TABLES";
    CB1.Checked = true;
    // CB1 stays ticked and, like CB2 and CBLISTA below, cannot be changed by the player: the mail
    // attaches the tables of all listed missions and reads none of these three controls.
    CB1.Enabled = false;
    CB2.Place(this, 40, 284, 250, 20);
    CB2.Caption = "ONE MISSION SCORE TABLE";
    CB2.Enabled = false;
    CBLISTA.Place(this, 40, 308, 250, 21);
    CBLISTA.Style = csDropDownList;
    CBLISTA.Enabled = false;
    ED1.Place(this, 40, 366, 500, 21);
    ED2.Place(this, 40, 392, 500, 21);
    ED3.Place(this, 40, 418, 500, 21);
    btSEND.Place(this, 40, 482, 180, 32, "SEND (VIA E-MAIL)");
    btCANCEL.Place(this, 40, 524, 86, 25, "CLEAR");
    btBACK.Place(this, 134, 524, 86, 25, "BACK");
    SetActiveControl(&edNAME);

    btSEND.OnClick = [this] { btSENDClick(); };
    btCANCEL.OnClick = [this] { ClearSubmitForm(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    MailWatch.OnFailed = [this] { MailFailed(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
}

void TFSUBMIT::FormActivate() {
    if (FirstActivationSinceShow()) NewPictureShowing();
    // The list is refilled at every activation, not only the first of a showing, and goes back to
    // its first line.
    CBLISTA.Items = ScoreTableListLines();
    CBLISTA.SetItemIndex(0);
}

void TFSUBMIT::FormPaint() {
    // The picture goes down first, so that the texts land on top of it.
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\cupa.JPG");
    for (const SubmitText& t : Texts) {
        SetPanelFont(Canvas, "ARIAL", t.size, t.bold ? fsBold : 0, clYellow);
        ShadowedText(Canvas, t.x, t.y, t.text, clYellow, clNavy, 2, 2);
    }
    SetPanelFont(Canvas, "ARIAL", 9, fsBold, clNavy);
    // The bar is measured with the canvas font, so the font is set before this; otherwise the
    // yellow area would be sized for the last of the texts above, which is not bold.
    FillArea(Canvas, {8, 564, 8 + Canvas.TextWidth(HelpLine), 564 + Canvas.TextHeight()}, clYellow);
    PlainText(Canvas, 8, 564, HelpLine);
}

// The mail program runs on its own; its end is watched, and a program that could not start or
// ended with a failure is told.
void TFSUBMIT::btSENDClick() {
    // The fields are read when the watch calls this function, which uses the form through its
    // pointer.
    MailWatch.Watch(
        [this] { return SendMail(ScoreSubmissionMail(edNAME.Text, edMAIL.Text, ED1.Text, ED2.Text, ED3.Text)); });
}

void TFSUBMIT::MailFailed() {
    App().MessageBox("Error while trying to send email", "Error", TBoxIcon::Error, TBoxButtons::OK);
}

void TFSUBMIT::ClearSubmitForm() {
    for (TEdit* edit : {&edNAME, &edMAIL, &ED1, &ED2, &ED3}) edit->Text.clear();
    CB1.Checked = true;
    CB2.Checked = true;
    Invalidate();
}

void TFSUBMIT::btBACKClick() { Close(); }
