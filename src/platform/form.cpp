/*
 * Keeps a form's size, its picture and the one rectangle waiting for paint, and hands showing,
 * closing, focus and immediate repaints to the application. A resize touches the picture only if
 * it is held or the form is visible; otherwise LendSurface makes it at first use. Invalidation
 * only collects area and paints nothing itself.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"

namespace platform {

TForm::TForm(std::string name) : TForm(std::move(name), false) {}

TForm::TForm(std::string name, bool layerForm) : Name(std::move(name)) {
    Canvas.SetSurface(&surface_, this);
    // Runs before a derived form's own constructor, so registration sees only the TForm part.
    if (Application* app = Application::Current()) app->RegisterForm(this, layerForm);
}

TForm::~TForm() {
    if (Application* app = Application::Current()) app->UnregisterForm(this);
}

void TForm::SetClientSize(int width, int height) {
    width = std::max(width, 0), height = std::max(height, 0);
    // An unchanged size keeps the picture and asks for no paint.
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    // A picture held keeps what still fits; a hidden form that holds none takes one when it is used.
    if (surface_.Width() > 0 || visible_) surface_.ResizeKeep(width, height, Color);
    if (visible_) {
        InvalidateRect(ClientRect());
        if (Application* app = Application::Current()) app->ControlChanged();
    }
}

void TForm::LendSurface() {
    // A picture already at the form's size is left alone, so repeated calls keep what was drawn.
    if (surface_.Width() != width_ || surface_.Height() != height_) surface_.Resize(width_, height_, Color);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    Left = left, Top = top;
    SetClientSize(width, height);
}

void TForm::Show() { App().ShowForm(*this); }
TModalResult TForm::ShowModal() { return App().ShowFormModal(*this); }
void TForm::Hide() { App().HideForm(*this); }
void TForm::Close() { App().CloseForm(*this); }
void TForm::BringToFront() { App().RaiseForm(*this); }
void TForm::Repaint() { App().RepaintForm(*this); }
void TForm::Invalidate() { InvalidateRect(ClientRect()); }

void TForm::InvalidateRect(const TRect& clientRect) {
    // A form never paints itself twice at once: exposes while its own OnPaint runs are dropped.
    if (!visible_ || painting_) return;
    const TRect r = Intersect(clientRect, ClientRect());
    // An empty rectangle must not reach the union below, where its corners would still stretch the
    // area.
    if (r.Empty()) return;
    if (invalid_.Empty()) {
        invalid_ = r;
    } else {
        // The bounding box of both: {0, 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60, 60}.
        invalid_ = {std::min(invalid_.Left, r.Left), std::min(invalid_.Top, r.Top), std::max(invalid_.Right, r.Right),
                    std::max(invalid_.Bottom, r.Bottom)};
    }
}

bool TForm::Active() const {
    const Application* app = Application::Current();
    return app && app->ActiveForm() == this;
}

void TForm::SetActiveControl(TControl* control) { App().SetFocus(*this, control); }

}  // namespace platform
