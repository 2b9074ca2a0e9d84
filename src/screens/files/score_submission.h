// The score submission: a mail with every score table attached, handed to the desktop's mail
// program, with the player's nick-name, contact address and three comment lines in its body.
//
// The mail is a plain function (ScoreSubmissionMail: the subject, the typed texts as they stand, each mission's table
// by ScoreTablePath), handed to SendMail as one argument vector; the form watches the mail program (HandOffWatch) and
// tells a program that could not start or failed.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/hand_off_watch.h"

// Where the submission goes; empty, so the mail program asks for the address.
inline constexpr std::string_view ScoreMailRecipient = "";

// The mail of a submission: the subject, the body of the typed texts (Windows-1252, as typed) and
// every defined mission's score table, in catalogue order, by the path its writer uses.
platform::MailMessage ScoreSubmissionMail(std::string_view nick, std::string_view contact, std::string_view c1,
                                          std::string_view c2, std::string_view c3);

class TFSUBMIT : public platform::TForm {
public:
    TFSUBMIT();

    platform::TEdit edNAME{"edNAME"}, edMAIL{"edMAIL"};
    platform::TCheckBox CB1{"CB1"}, CB2{"CB2"};
    platform::TComboBox CBLISTA{"CBLISTA"};
    platform::TEdit ED1{"ED1"}, ED2{"ED2"}, ED3{"ED3"};
    platform::TButton btSEND{"btSEND"}, btCANCEL{"btCANCEL"}, btBACK{"btBACK"};
    // Watches the mail program started by SEND until it ends.
    platform::HandOffWatch MailWatch;

private:
    void FormActivate();
    void FormPaint();
    void btSENDClick();
    void ClearSubmitForm();
    void btBACKClick();
    void MailFailed();
};
