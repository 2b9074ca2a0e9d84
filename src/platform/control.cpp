/*
 * Links controls and their containers by plain pointers in both directions and derives screen
 * position, visibility and focus from those links. Place and the two destructors keep both ends in
 * step, whichever side goes first. Mouse input is passed to the handlers, and helpers prepare a
 * screen canvas and draw bevels.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

TContainer::~TContainer() {
    // The children are not owned: they are only detached, and live on without a parent.
    for (TControl* c : children_) c->parent_ = nullptr;
}

TControl* TContainer::FindControl(const std::string& name) const {
    for (TControl* c : children_) {
        if (c->Name == name) return c;
    }
    // Runs only after all direct children have been compared, so a direct child wins over a nested
    // one of the same name.
    for (TControl* c : children_) {
        if (auto* inner = dynamic_cast<TContainer*>(c)) {
            if (TControl* found = inner->FindControl(name)) return found;
        }
    }
    return nullptr;
}

TControl::~TControl() {
    if (parent_) std::erase(parent_->children_, this);
    if (Application* app = Application::Current()) app->ForgetControl(this);
}

void TControl::Place(TContainer* parent, int left, int top, int width, int height) {
    // Placing a control again in the same parent keeps its place in the child list; a new parent
    // appends it.
    if (parent_ != parent) {
        if (parent_) std::erase(parent_->children_, this);
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
    }
    SetBounds(left, top, width, height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Left = left, Top = top, Width = width, Height = height;
}

TPoint TControl::ScreenOrigin() const {
    const TPoint p = parent_ ? parent_->ScreenOrigin() : TPoint{};
    const TRect r = BoundsRect();
    return {p.X + r.Left, p.Y + r.Top};
}

TRect TControl::ScreenRect() const {
    const TPoint o = ScreenOrigin();
    const TRect r = BoundsRect();
    return Bounds(o.X, o.Y, r.Width(), r.Height());
}

bool TControl::Showing() const {
    // The cast gives null at a container that is not itself a control, which ends the climb.
    for (const TControl* c = this; c; c = dynamic_cast<const TControl*>(c->parent_)) {
        if (!c->Visible) return false;
    }
    const TForm* form = parent_ ? const_cast<TContainer*>(parent_)->OwnerForm() : nullptr;
    return form && form->Visible();
}

bool TControl::Focused() const {
    const TForm* form = Form();
    return form && form->ActiveControl() == this;
}

void TControl::SetFocus() {
    if (TForm* form = Form()) form->SetActiveControl(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
    const TRect r = BoundsRect();
    // The bounds are checked because a release may come from outside the control. OnMouseUp has
    // already run by then.
    if (button == mbLeft && x >= 0 && y >= 0 && x < r.Width() && y < r.Height()) Click();
}

void TControl::Click() {
    if (OnClick) OnClick();
}

TCanvas ScreenCanvas(Surface& screen, TPoint origin, const TRect& screenClip) {
    TCanvas canvas(&screen);
    canvas.SetOrigin(origin.X, origin.Y);
    // SurfaceClip adds the origin again, so it is taken off here.
    canvas.SetClipRect(screenClip.Offset(-origin.X, -origin.Y));
    return canvas;
}

void DrawBevel(TCanvas& canvas, const TRect& r, bool raised, int depth) {
    const TColor light = raised ? clWhite : clGray;
    const TColor dark = raised ? clGray : clWhite;
    TRect b = r;
    for (int i = 0; i < depth; ++i) {
        canvas.Pen.Color = light;
        canvas.MoveTo(b.Left, b.Bottom - 1);
        canvas.LineTo(b.Left, b.Top);
        canvas.LineTo(b.Right - 1, b.Top);
        // A raised bevel of depth 2 has a black outer and a grey inner edge at the lower right.
        canvas.Pen.Color = i == 0 && depth > 1 ? (raised ? clBlack : clGray) : dark;
        canvas.MoveTo(b.Right - 1, b.Top);
        canvas.LineTo(b.Right - 1, b.Bottom - 1);
        // Runs to Left - 1 because LineTo omits its end point; the corner pixel at Left thus turns
        // dark.
        canvas.LineTo(b.Left - 1, b.Bottom - 1);
        b = {b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1};
    }
}

}  // namespace platform
