// The battle screen: two blocks of 3 x 3 fields between the headquarters boxes, the deployment tray
// under them, the hover panel, FIGHT and the turns. The screen is the player of the one battle flow:
// its timer starts the flow, the encounter step opens the encounter dialog, the deploy step and the
// step before each turn run the screen's own loop until "Finish Deploy" or FIGHT, and everything the
// flow shows (cards running, blasts, boxes, messages) is drawn here.
//
// The deploy step and the step before each turn run a nested loop of the screen (Application::RunLoopUntil), dropping
// first what was pressed while the last animation ran. Drops and moves go to the flow's Place and Move, which answer
// with an ActionResult; the screen shows a refusal's text and writes no rule of its own. battle_geometry.h turns
// fields and sides into the screen's points. A card that runs keeps the picture under it; one left beside a box or a
// field when its run ends is taken off the picture before the player's next turn, and a paint forgets it. The screen
// and the encounter dialog set themselves up once per showing: a box, the encounter dialog or the quick help closing
// above them leaves the battle as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/battle_runner.h"
#include "combat/battle_view.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

// One place of the deployment tray: a unit offered with its agency slot; both 0 once it is deployed.
struct TDeployEntry {
    uint16_t UnitId = 0;
    uint16_t Slot = 0;
};

class TF_COMBAT : public platform::TForm, public BattlePlayer {
public:
    TF_COMBAT();
    ~TF_COMBAT() override;

    platform::TLabel lbTURN{"lbTURN"}, lbDeployNatpis{"lbDeployNatpis"}, lbFINISH{"lbFINISH"},
        lbWHOISnatpis{"lbWHOISnatpis"};
    platform::TSpeedButton sbtSCRlevo{"sbtSCRlevo"}, sbtSCRdesno{"sbtSCRdesno"}, sbtKrajDeploy{"sbtKrajDeploy"},
        sbtAttack{"sbtAttack"}, sbtHelp{"sbtHelp"};
    platform::TButton BTkraj{"BTkraj"}, btPREKID{"btPREKID"};
    platform::TListBox LB1{"LB1"};
    platform::TTimer startTIMER;

    // The tray as the player sees it, and how many entries are hidden on its left.
    const std::vector<TDeployEntry>& DeployTray() const { return tray_; }
    int TrayScroll() const { return scroll_; }
    // The hover code of the field whose panel shows (block x 100 + depth x 10 + lane), 0 for none.
    int HoverCodeShown() const { return hover_; }

    // The battle flow asks the player.
    bool AcceptEncounter(bool canRefuse) override;
    void Deploy(const std::vector<uint16_t>& tray) override;
    TurnChoice BeforeTurn(uint8_t turn) override;

    // The battle flow shows.
    void DrawFieldUnit(FieldPos field) override;
    void RestoreField(FieldPos field) override;
    void OutlineField(FieldPos field) override;
    void DrawUnitCaption(FieldPos field, const std::string& name, const std::string& typeName) override;
    void AnimateBlast(FieldPos attacker, FieldPos defender, uint8_t blastKind, bool slow) override;
    void AnimateHQStrike(FieldPos striker, uint8_t struckSide, uint8_t blastKind) override;
    void AnimateCaptureAttempt(FieldPos attacker, FieldPos target, uint8_t blastKind) override;
    void MoveCard(uint16_t unitId, CardPlace from, CardPlace to) override;
    void DrawSideBox(uint8_t side) override;
    void DrawSideStrength(uint8_t side) override;
    void ShowTurn(uint8_t turn) override;
    void DrawStatusStrip() override;
    void PlaySound(uint16_t soundCode) override;
    void ShowMessage(const std::string& text) override;
    CodedAnswer ShowCodedMessage() override;

private:
    // A card left standing between fields after a run, with the picture under it.
    struct FloatingCard {
        platform::TPoint At;
        std::unique_ptr<platform::TBitmap> Under;
    };

    void FormActivate();
    void startTIMERTimer();
    void FormPaint();
    void FormMouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
    void FormMouseMove(platform::TShiftState shift, int x, int y);
    void FormMouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y);
    void sbtKrajDeployClick();
    void sbtSCRlevoClick();
    void sbtSCRdesnoClick();
    void sbtHelpClick();
    void sbtAttackClick();
    void btPREKIDClick();
    void BTkrajClick();
    void FormClose();

    // The encounter dialog, once per battle; false when the player declined.
    bool OpenEncounter();
    // Runs the screen's loop until the flag is set or the screen closes.
    void WaitForPlayer(const bool& done);

    // Drawing (battle_drawing.cpp).
    void LayoutFieldGrid();
    void DrawFieldFrame(int x, int y, int direction);
    void LoadFieldTextures();
    void DrawAllFieldUnits();
    void DrawCardAt(FieldPos field);
    void ShowHoverPanel(FieldPos field);
    void DrawHoverInfo(FieldPos field, int x, int y);
    void DrawStrengthBoxes(int x, int y, int width, int height, int gap, int count, platform::TColor colour);
    void DrawTitles();
    void ClearHoverPanel();

    // Moving cards (battle_animation.cpp).
    void AnimateMoveAlongPath(int x0, int y0, int x1, int y1, int step);
    void DrawMoveFrame(int prevX, int prevY, int x, int y);
    void SaveFieldBackground(int x, int y);
    void RestoreFieldBackground(int x, int y);
    void SettleFloatingCards();
    void DropFloatingCardsAt(platform::TPoint at);
    void RenderMovingCard(uint16_t unitId, CardPlace from, int x0, int y0);
    void BlastFrames(FieldPos target, uint8_t blastKind, int pauseMs);

    // The deployment tray (battle_tray.cpp).
    void ShowDeployControls(bool visible);
    void LayoutDeployTray();
    void BuildDeployList(const std::vector<uint16_t>& slots);
    void DrawDeployTray();
    void DrawTrayEntry(platform::TCanvas& canvas, int entry, int x, int y);
    void ScrollDeployTray(int direction);
    uint16_t DeployTrayUnitAt(int x, int y) const;
    void ClearTrayEntry(uint16_t slot);

    // The drag rectangle (battle_mouse.cpp).
    void DrawDragRectangle(platform::TPoint centre);
    void EraseDragRectangle();

    std::vector<TDeployEntry> tray_;
    int scroll_ = 0;
    std::unique_ptr<platform::TBitmap> trayWork_;
    std::array<std::unique_ptr<platform::TBitmap>, 19> fieldTextures_;  // 1..18 in the grid's record order
    std::vector<FloatingCard> floating_;
    std::unique_ptr<platform::TBitmap> moveUnder_;  // the picture under the card while it runs

    uint16_t draggedSlot_ = 0;
    bool dragging_ = false;
    platform::TPoint dragCentre_;
    bool dragDrawn_ = false;
    FieldPos pickedField_{};
    int hover_ = 0;

    bool shownUp_ = false;  // the once-per-showing set-up ran
    bool encounterOpened_ = false;
    bool texturesLoaded_ = false;
    bool deploymentSkipped_ = false;
    bool deployFinished_ = false;
    bool fightPressed_ = false;
    bool withdrawPressed_ = false;
    bool endPressed_ = false;  // the developer's End
};
