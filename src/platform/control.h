// The base of every control and of the two things that hold controls: forms and panels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace platform {

class TControl;
class TForm;

using TMouseEvent = std::function<void(TMouseButton, TShiftState, int x, int y)>;
using TMouseMoveEvent = std::function<void(TShiftState, int x, int y)>;
using TNotifyEvent = std::function<void()>;

enum class TAlignment : uint8_t { taLeftJustify, taCenter, taRightJustify };
using enum TAlignment;

// A form or a panel: holds child controls placed in its client coordinates.
class TContainer {
public:
    TContainer() = default;
    TContainer(const TContainer&) = delete;
    TContainer& operator=(const TContainer&) = delete;
    virtual ~TContainer();

    // In creation order.
    const std::vector<TControl*>& Children() const { return children_; }
    virtual TForm* OwnerForm() = 0;
    // The top-left of the client area on the screen.
    virtual TPoint ScreenOrigin() const = 0;
    // The part of the screen the children may draw into.
    virtual TRect ScreenClip() const = 0;
    virtual TColor ParentColor() const = 0;
    // Searches this container and the panels inside it.
    TControl* FindControl(const std::string& name) const;

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

class TControl {
public:
    TControl() = default;
    explicit TControl(std::string name) : Name(std::move(name)) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Hint;
    TCursor Cursor = crDefault;
    int32_t Tag = 0;
    TFont Font;
    TColor Color = clBtnFace;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Puts the control into a form or panel at the given bounds (in the parent's client coordinates).
    void Place(TContainer* parent, int left, int top, int width, int height);
    virtual void SetBounds(int left, int top, int width, int height);
    TContainer* Parent() const { return parent_; }
    TForm* Form() const { return parent_ ? parent_->OwnerForm() : nullptr; }

    // The bounds in the parent's client coordinates (a self-sizing label measures its caption).
    virtual TRect BoundsRect() const { return Bounds(Left, Top, Width, Height); }
    TPoint ScreenOrigin() const;
    TRect ScreenRect() const;
    // Visible itself and every panel above it visible.
    bool Showing() const;

    // Windowed controls (buttons, edits, panels, grids ...) are drawn above the graphic ones of their parent.
    virtual bool Windowed() const { return false; }
    virtual bool Focusable() const { return false; }
    bool Focused() const;
    void SetFocus();

    // Draws the control onto the screen; the canvas is in control coordinates, clipped to the control
    // and its parents.
    virtual void Paint(TCanvas& canvas) = 0;
    // Draws what needs the control's own handlers (grids); runs in the paint phase of a loop, never during a pause.
    virtual void Render() {}

    // Input in control coordinates. The defaults call the handlers; a left release inside clicks.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void KeyDown(int /*key*/, TShiftState /*shift*/) {}
    virtual void TextInput(const std::string& /*utf8*/) {}
    virtual void Wheel(int /*delta*/) {}
    virtual void FocusChanged(bool /*focused*/) {}

    // The pointer enters or leaves the control (flat speed buttons raise their frame).
    void SetHot(bool hot) { hot_ = hot; }
    bool Hot() const { return hot_; }
    // A left button went down on the control and is still held.
    bool Pressed() const { return pressed_; }

protected:
    friend class Application;
    friend class TContainer;
    TContainer* parent_ = nullptr;
    bool hot_ = false;
    bool pressed_ = false;
    bool pressedInside_ = false;
};

// A canvas drawing onto the screen surface in a control's or form's coordinates.
TCanvas ScreenCanvas(Surface& screen, TPoint origin, const TRect& screenClip);

// Draws the classic 3-D frame of buttons and panels inside r: raised (light top-left) or sunken.
void DrawBevel(TCanvas& canvas, const TRect& r, bool raised, int depth = 1);

}  // namespace platform
