// The game's 30 forms, created once at start-up in this order and kept for the whole run. The first,
// the main menu, is the application's main form: closing it ends the program.
#pragma once

class TF_MENI;
class TF_SCEN;
class TF_igrac;
class Tf_mapa;
class TF_BUY;
class TF_UVOD;
class TF2_SERVIS;
class TF_pratnja;
class TF_COMBAT;
class TF_BAZA;
class TF_kupisebi;
class TF_NEWS;
class TF_PUT;
class TF_DOLAR;
class TF_BaKu;
class TF_LET;
class TF_SPY;
class TF_poruka;
class TF0_KARA;
class TF_POR_ost;
class TF_PORraz;
class TF_HQ;
class TF_Baza3;
class TF_ALL;
class TF_noviDan;
class TF_pobeda;
class TF_SKOR;
class TF_QHELP;
class TFSUBMIT;
class TF_misija;

extern TF_MENI* F_MENI;          // main menu
extern TF_SCEN* F_SCEN;          // mission choice
extern TF_igrac* F_igrac;        // boss character and names
extern Tf_mapa* f_mapa;          // world map
extern TF_BUY* F_BUY;            // trade screen
extern TF_UVOD* F_UVOD;          // intro slides
extern TF2_SERVIS* F2_SERVIS;    // developer lists
extern TF_pratnja* F_pratnja;    // escort screen
extern TF_COMBAT* F_COMBAT;      // battle screen
extern TF_BAZA* F_BAZA;          // station screen
extern TF_kupisebi* F_kupisebi;  // buying a unit for the agency
extern TF_NEWS* F_NEWS;          // developer news list
extern TF_PUT* F_PUT;            // travel dialog
extern TF_DOLAR* F_DOLAR;        // banknotes of a sale's profit
extern TF_BaKu* F_BaKu;          // station purchase
extern TF_LET* F_LET;            // flight animation
extern TF_SPY* F_SPY;            // developer viewer
extern TF_poruka* F_poruka;      // encounter dialog
extern TF0_KARA* F0_KARA;        // display check
extern TF_POR_ost* F_POR_ost;    // tagged message dialog, never shown
extern TF_PORraz* F_PORraz;      // coded message dialog
extern TF_HQ* F_HQ;              // world statistics and tenders
extern TF_Baza3* F_Baza3;        // stations overview
extern TF_ALL* F_ALL;            // developer catalogue viewer
extern TF_noviDan* F_noviDan;    // daily report
extern TF_pobeda* F_pobeda;      // result screen
extern TF_SKOR* F_SKOR;          // score tables
extern TF_QHELP* F_QHELP;        // quick help pictures
extern TFSUBMIT* FSUBMIT;        // score submission
extern TF_misija* F_misija;      // mission briefing

// Creates the 30 forms in the order above on the running application (the first becomes its main
// form). Throws std::logic_error when they exist already.
void CreateForms();
// Destroys them in the reverse order and clears the variables; the application must still run.
void DestroyForms();
