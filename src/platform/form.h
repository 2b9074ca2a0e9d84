// A form: a rectangle of the 800 x 600 screen with its own persistent picture, its controls and its handlers.
// Forms live for the whole run; Close and Hide only take them off the screen. The picture is held while the form
// is visible: a hidden form keeps its size and lets its pixels go, since the first paint after every Show erases
// the whole picture before anything of it is shown. A game has a few dozen screens and shows a few at once, so
// keeping every picture would hold some 45 MB that nothing shows. Drawing into a hidden form, or reading it,
// takes its picture again, filled with its colour. A visible form under one that covers the whole screen lets
// its picture go too: its paints wait until it is uncovered (the cover hidden, or the form raised), and it is
// then painted whole, as the cover's hiding paints it anyway.
//
// The canvas draws into the form's persistent 24-bit surface at once; the controls are drawn over it at composition
// (so canvas read-backs never hold controls), graphic controls (label, speed button, image) below windowed ones,
// hit-testing the other way round; a press on a disabled or hidden control goes to the form. Mouse capture runs from
// press to release; keys and text go to the focused control of the active form. A modal form that knows what a close
// means sets its OnCloseRequest (the coded message answers a question NO); every other close request during a modal
// loop is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/surface.h"

namespace platform {

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

enum class TBorderStyle : uint8_t { bsNone, bsSingle };
using enum TBorderStyle;
enum class TPosition : uint8_t { poDesigned, poScreenCenter };
using enum TPosition;
enum class TWindowState : uint8_t { wsNormal, wsMaximized };
using enum TWindowState;

class TForm : public TContainer, private TSurfaceLender {
public:
    // Registers the form with the running application; the first form created is the main form.
    explicit TForm(std::string name = {});
    ~TForm() override;

    std::string Name;
    std::string Caption;
    int Left = 0, Top = 0;
    TColor Color = clBtnFace;
    int32_t Tag = 0;
    // Setting it while the form runs modally ends its loop with that answer.
    TModalResult ModalResult = mrNone;
    // Forms are drawn without a frame; a bordered form keeps its client size.
    TBorderStyle BorderStyle = bsNone;
    // Applied at each Show: centred on the screen, or maximised to the whole screen.
    TPosition Position = poDesigned;
    TWindowState WindowState = wsNormal;
    TCursor Cursor = crDefault;
    TFont Font;
    // False: becoming active again because a form, box or dialog above it closed runs no OnActivate.
    bool ActivateOnReturn = true;

    // Draws into the form's picture at once, inside or outside OnPaint. Its font starts as the form's Font and
    // its brush as the form's Color at the first showing.
    TCanvas Canvas;

    TNotifyEvent OnShow, OnActivate, OnDeactivate, OnClose, OnHide, OnPaint, OnClick;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // Keys the form gets when no control has the focus (the layer's boxes use it; game forms take no keys).
    std::function<void(int key, TShiftState shift)> OnKeyDown;

    void SetClientSize(int width, int height);
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return Bounds(Left, Top, Width(), Height()); }
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }

    // Raises the form, makes it visible and active; OnShow (once per showing) and OnActivate run inside.
    void Show();
    // As Show, then runs a loop until the form closes or hides; the forms visible before take no input meanwhile.
    // Throws std::logic_error when the form is already visible.
    TModalResult ShowModal();
    void Hide();
    // A modeless form: OnClose at once, then hidden. A modal one: its loop ends when the running handler
    // returns, then OnClose, then hidden. Closing the main form ends the program.
    void Close();
    void BringToFront();
    // Erases the form to Color and runs OnPaint now.
    void Repaint();
    // Asks for a paint at the next idle moment.
    void Invalidate();
    void InvalidateRect(const TRect& clientRect);

    bool Visible() const { return visible_; }
    // As the screens write it: true shows the form (modelessly), false hides it.
    void SetVisible(bool visible) { visible ? Show() : Hide(); }
    // False while a modal form opened after this one was shown runs.
    bool Enabled() const { return disableCount_ == 0; }
    bool Active() const;
    bool Modal() const { return modalDepth_ > 0; }
    // True during the first activation after each Show or ShowModal.
    bool FirstActivationSinceShow() const { return activations_ == 1; }

    TControl* ActiveControl() const { return focus_; }
    void SetActiveControl(TControl* control);

    // The picture as drawn by the canvas, without controls.
    Surface& Pixels() {
        LendSurface();
        return surface_;
    }
    const Surface& Pixels() const {
        const_cast<TForm*>(this)->LendSurface();
        return surface_;
    }

    TForm* OwnerForm() override { return this; }
    TPoint ScreenOrigin() const override { return {Left, Top}; }
    TRect ScreenClip() const override { return BoundsRect(); }
    TColor ParentColor() const override { return Color; }

protected:
    // The layer's own boxes and dialogs: never the main form.
    TForm(std::string name, bool layerForm);

private:
    friend class Application;

    // Takes the picture at the form's size, filled with its colour, unless it holds it.
    void LendSurface() override;

    int width_ = 0, height_ = 0;
    Surface surface_;
    bool visible_ = false;
    int disableCount_ = 0;
    int modalDepth_ = 0;
    bool closeRequested_ = false;
    bool painting_ = false;
    bool needsFirstPaint_ = false;
    // Let its picture go while another form covered the screen above it; paints whole when uncovered.
    bool coveredLetGo_ = false;
    TRect invalid_;
    int activations_ = 0;
    bool shownBefore_ = false;
    TControl* focus_ = nullptr;
    // The picture's stamp when the screen was last composed from it.
    uint64_t composedStamp_ = 0;
};

}  // namespace platform
