// What moves on the battle screen: cards running along a path over the saved background, the blast
// frames of an attack or a capture on a card, and the blasts on a headquarters box.
#include <cstdlib>

#include "combat/battle_fields.h"
#include "model/delay.h"
#include "model/line_points.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_sound.h"

using namespace platform;
using namespace battle_layout;

namespace {

constexpr int MoveFramePauseMs = 40;
constexpr int BlastPauseMs = 100;
constexpr int SlowBlastPauseMs = 141;
constexpr int CapturePauseMs = 90;
constexpr int HQBlastPauseMs = 60;
constexpr int HQAfterPauseMs = 90;
constexpr int FramesPerBlast = 6;
constexpr int HQBoxSize = 50;
constexpr int RunStep = 25;     // attacks, advances, swaps and moves
constexpr int RunOffStep = 40;  // running off the battlefield

TRect CardRect(int x, int y) { return Bounds(x, y, FieldSize, FieldHeight); }

}  // namespace

// The card of the unit that starts to run: the field it leaves, or, for a card that starts beside a
// field, the nearest field where a unit of that id and of the running side stands.
void TF_COMBAT::RenderMovingCard(uint16_t unitId, CardPlace from, int x0, int y0) {
    using Kind = CardPlace::Kind;
    const TBattleField* best = nullptr;
    if ((from.kind == Kind::Field || from.kind == Kind::BelowField) && IsField(from.field) &&
        FieldAt(from.field).UnitId == unitId)
        best = &FieldAt(from.field);
    const uint8_t side = from.kind == Kind::ShortOfField || from.kind == Kind::BesideField ? from.side : 0;
    const bool leavesItsField = best != nullptr;
    int bestDistance = 0;
    for (uint8_t b = 1; b <= 2 && !leavesItsField; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= LaneCount; ++l) {
                const TBattleField& f = BattleFields[b][d][l];
                if (f.UnitId != unitId || (side != 0 && f.Owner != side)) continue;
                const TPoint p = FieldPlace({b, d, l});
                const int distance = std::abs(p.X - x0) + std::abs(p.Y - y0);
                if (!best || distance < bestDistance) best = &f, bestDistance = distance;
            }
    if (best) {
        RenderUnitCard(unitId, best->Strength, uint8_t(best->AgencySlot), uint8_t(best->Owner == ComputerSide ? 1 : 0),
                       0);
    } else {
        RenderUnitCard(unitId, 0, 0, 0, 0);
    }
}

void TF_COMBAT::MoveCard(uint16_t unitId, CardPlace from, CardPlace to) {
    if (!moveUnder_) return;
    const TPoint a = CardPoint(from), b = CardPoint(to);
    const int x0 = a.X, y0 = a.Y, x1 = b.X, y1 = b.Y;
    const int step = to.kind == CardPlace::Kind::OffBattlefield ? RunOffStep : RunStep;
    RenderMovingCard(unitId, from, x0, y0);
    // The picture under the card's start: kept from its last run when it stops there, the clean field
    // when it leaves a field, or the screen as it is.
    const TPoint start{x0, y0};
    bool taken = false;
    for (auto it = floating_.rbegin(); it != floating_.rend(); ++it)
        if (it->At == start) {
            moveUnder_->Canvas.Draw(0, 0, *it->Under);
            floating_.erase(std::next(it).base());
            taken = true;
            break;
        }
    if (!taken) {
        const FieldPos field = FieldAtPoint(x0 + 1, y0 + 1);
        if (IsField(field) && FieldPlace(field) == start && fieldTextures_[1]) {
            const int n = (field.block - 1) * 9 + field.depth * 3 + field.lane;
            moveUnder_->Canvas.Draw(0, 0, *fieldTextures_[size_t(n)]);
        } else {
            SaveFieldBackground(x0, y0);
        }
    }
    AnimateMoveAlongPath(x0, y0, x1, y1, step);
    FloatingCard card{{x1, y1}, std::make_unique<TBitmap>(FieldSize, FieldHeight)};
    card.Under->Canvas.Draw(0, 0, *moveUnder_);
    floating_.push_back(std::move(card));
}

void TF_COMBAT::AnimateMoveAlongPath(int x0, int y0, int x1, int y1, int step) {
    const TLinePoints points = LinePoints(uint16_t(x0), uint16_t(y0), uint16_t(x1), uint16_t(y1), uint8_t(step));
    int px = x0, py = y0;
    for (int i = 1; i <= points.Count(); ++i) {
        DrawMoveFrame(px, py, points.Point[size_t(i)].X, points.Point[size_t(i)].Y);
        px = points.Point[size_t(i)].X;
        py = points.Point[size_t(i)].Y;
    }
    DrawMoveFrame(px, py, x1, y1);
}

void TF_COMBAT::DrawMoveFrame(int prevX, int prevY, int x, int y) {
    RestoreFieldBackground(prevX, prevY);
    SaveFieldBackground(x, y);
    Canvas.Draw(x, y, CardBitmap);
    DelayMs(MoveFramePauseMs);
}

void TF_COMBAT::SaveFieldBackground(int x, int y) {
    moveUnder_->Canvas.CopyRect(CardRect(0, 0), Canvas, CardRect(x, y));
}

void TF_COMBAT::RestoreFieldBackground(int x, int y) {
    Canvas.CopyRect(CardRect(x, y), moveUnder_->Canvas, CardRect(0, 0));
}

// A card that a field draws over needs its background no more.
void TF_COMBAT::DropFloatingCardsAt(TPoint at) {
    std::erase_if(floating_, [&](const FloatingCard& c) { return c.At == at; });
}

// Cards left beside a box or a field after the last run are taken off the picture, the last first.
void TF_COMBAT::SettleFloatingCards() {
    for (auto it = floating_.rbegin(); it != floating_.rend(); ++it)
        Canvas.CopyRect(CardRect(it->At.X, it->At.Y), it->Under->Canvas, CardRect(0, 0));
    floating_.clear();
}

void TF_COMBAT::BlastFrames(FieldPos target, uint8_t blastKind, int pauseMs) {
    const TBattleField& f = FieldAt(target);
    const TPoint p = FieldPlace(target);
    for (int frame = 1; frame <= FramesPerBlast; ++frame) {
        RenderUnitCard(f.UnitId, f.Strength, uint8_t(f.AgencySlot), uint8_t(f.Owner == ComputerSide ? 1 : 0), 0);
        BlastImages.Draw(CardBitmap.Canvas, 15, 20, blastKind * FramesPerBlast + frame - 1);
        Canvas.Draw(p.X, p.Y, CardBitmap);
        DelayMs(pauseMs);
    }
}

void TF_COMBAT::AnimateBlast(FieldPos, FieldPos defender, uint8_t blastKind, bool slow) {
    BlastFrames(defender, blastKind, slow ? SlowBlastPauseMs : BlastPauseMs);
}

void TF_COMBAT::AnimateCaptureAttempt(FieldPos attacker, FieldPos target, uint8_t blastKind) {
    PlayUnitSound(FieldAt(attacker).UnitId);
    BlastFrames(target, blastKind, CapturePauseMs);
    DrawCardAt(target);
}

void TF_COMBAT::AnimateHQStrike(FieldPos striker, uint8_t struckSide, uint8_t blastKind) {
    const TPoint box{SideBoxX(struckSide) + 1, BoxTop + 1};
    TBitmap work(HQBoxSize, HQBoxSize);
    work.Canvas.CopyRect(Rect(0, 0, HQBoxSize, HQBoxSize), Canvas, Bounds(box.X, box.Y, HQBoxSize, HQBoxSize));
    PlayUnitSound(FieldAt(striker).UnitId);
    for (int frame = 1; frame <= FramesPerBlast; ++frame) {
        BlastImages.Draw(work.Canvas, 10, 10, blastKind * FramesPerBlast + frame - 1);
        Canvas.Draw(box.X, box.Y, work);
        DelayMs(HQBlastPauseMs);
    }
    DrawSideBox(struckSide);
    DelayMs(HQAfterPauseMs);
    // The striking card goes back to its field: the place beside the box shows what it covered.
    SettleFloatingCards();
}
