// The small dialog that shows one of a fixed set of coded messages (GameState.MessageRecord) and
// answers in its Tag: 1 YES, 2 NO, 0 OK or closed. A question closed without a button (Escape, the
// window's close) is answered NO; YES comes only from its button.
#pragma once

#include "model/coded_answer.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "ui/coded_message_text.h"

class TF_PORraz : public platform::TForm {
public:
    TF_PORraz();

    platform::TLabel LB1, LB2, LB3, LB4, LB5, LB6;
    platform::TButton BT1, bt3, BT2;
    platform::TMemo Memo1;

    // The answer of the last showing, as the Tag keeps it.
    CodedAnswer Answer() const { return CodedAnswer(Tag); }

    // YES, NO and OK, as their buttons answer.
    void BT1Click();
    void BT2Click();
    void bt3Click();

private:
    void FormActivate();
    void FormPaint();
    void FormKeyDown(int key);
    // A close without a button (Escape): NO for a question, OK for a message.
    void CloseWithoutAnswer();

    MessageButtons buttons_ = MessageButtons::YesNo;
    platform::TBitmap background_;
    bool hasBackground_ = false;
};

// Created at start-up, in the order of the form list.
extern TF_PORraz* F_PORraz;
