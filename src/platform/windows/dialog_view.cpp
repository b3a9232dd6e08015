/*
 * Shows a `Dialog` model as a modal window of native controls. A control's notification reaches
 * `command`, which stores the user's change in the model, runs that control's action and then
 * writes the model back to the controls and lays them out again. `children_` keeps the controls in
 * row order, and both the control ids and the layout count on that order. Controls are created
 * first, then given their font, and only then measured and shown, because the heights depend on
 * the font.
 */
#include "platform/windows/dialog_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/windows/gdi_canvas.h"
#include "platform/windows/native_window.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using Kind = Control::Kind;

// Logical pixels.
constexpr int margin = 10;
constexpr int spacing = 6;
constexpr int controlHeight = 24;
constexpr int buttonWidth = 80;

constexpr int firstControlId = 100;  // above IDOK and IDCANCEL, which Enter and Escape send

struct NativeKind {
  const wchar_t* className;
  DWORD style;
};

NativeKind nativeKind(Kind kind) {
  switch (kind) {
    case Kind::edit: return {WC_EDITW, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL};
    case Kind::choice: return {WC_COMBOBOXW, WS_TABSTOP | CBS_DROPDOWNLIST};
    case Kind::checkBox: return {WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX};
    case Kind::button: return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON};
    case Kind::picture: return {WC_STATICW, SS_OWNERDRAW};
    // Labels wrap as an edit control does, to match the flags `textSize` measures them with.
    default: return {WC_STATICW, SS_NOPREFIX | SS_EDITCONTROL};
  }
}

std::wstring textOf(HWND control) {
  // One more than the length, for the terminator that `GetWindowTextW` writes; the resize then
  // cuts the string to what was really copied.
  std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
  return text;
}

// Shrinks the image to fit but never enlarges it. A 300x600 image in a 200x150 box first gets
// width 200 and height 400, which is too high, so it becomes 75x150.
void paintPicture(const Image& image, const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (image.empty()) return;
  const Rect box{0, 0, item.rcItem.right, item.rcItem.bottom};
  Size shown{std::min(image.width, box.w), 0};
  shown.h = MulDiv(image.height, shown.w, image.width);
  if (shown.h > box.h) shown = {MulDiv(image.width, box.h, image.height), box.h};
  stretchImage(item.hDC, image, box.centred(shown), HALFTONE);
}

class DialogView {
public:
  DialogView(Dialog& model, HWND owner)
      : model_(model),
        owner_(owner),
        window_(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, owner, model.minimum,
                std::bind_front(&DialogView::receive, this)) {}

  HWND handle() const { return window_.handle(); }

  void run() {
    SetWindowTextW(handle(), widen(model_.title).c_str());
    for (auto& row : model_.rows) {
      for (Control& control : row) add(control);
    }
    applyFont();
    open();

    // Zeroed, so that the test for WM_QUIT below also holds when the loop never ran.
    MSG message{};
    while (!model_.closed && GetMessageW(&message, nullptr, 0, 0) > 0) {
      // This handles Tab and the other dialog keys and dispatches the message itself, so a message
      // it took must not be dispatched again.
      if (IsDialogMessageW(handle(), &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    EnableWindow(owner_, TRUE);  // before this window goes, or another program's would come to the front
    // `GetMessageW` took the quit message off the queue; it is posted again so that the outer loop
    // ends too.
    if (message.message == WM_QUIT) PostQuitMessage(0);
  }

private:
  struct Child {
    // Points into the model's rows, so rows and controls must not be added or removed while the
    // dialog is shown.
    Control* control;
    HWND handle;
  };

  int px(int logical) const { return window_.scale().toDevice(logical); }

  void add(Control& control) {
    const NativeKind kind = nativeKind(control.kind);
    // The first control gets 100, the next 101, so an id less `firstControlId` is the index in
    // `children_`.
    const auto id = reinterpret_cast<HMENU>(firstControlId + children_.size());
    const HWND child = CreateWindowExW(0, kind.className, L"", WS_CHILD | WS_VISIBLE | kind.style, 0, 0, 0, 0, handle(),
                                       id, nullptr, nullptr);
    for (const std::string& item : control.items) ComboBox_AddString(child, widen(item).c_str());
    if (control.kind == Kind::edit) Edit_SetCueBannerText(child, widen(control.placeholder).c_str());
    children_.push_back({&control, child});
  }

  void applyFont() {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, window_.scale().dpi());
    OwnedFont font(CreateFontIndirectW(&metrics.lfMessageFont));
    for (const Child& child : children_) SetWindowFont(child.handle, font.get(), TRUE);
    // The old font is freed only here, once the controls have stopped using it.
    font_ = std::move(font);
  }

  // Over its owner, and as high as its rows need.
  void open() {
    // Labels wrap to the client width, so the window is first placed at its minimum size and
    // measured there. If the rows lack 30 pixels, `spareHeight` is -30 and the height grows by 30;
    // a surplus changes nothing.
    Size size = window_.scale().toDevice(model_.minimum);
    window_.place(boundsOf(owner_).centred(size));
    size.h += std::max(-spareHeight(), 0);
    Rect bounds = boundsOf(owner_).centred(size);
    // A dialog higher than its owner would otherwise start above the owner's top edge.
    bounds.y = std::max(bounds.y, boundsOf(owner_).y);
    window_.place(bounds);

    showModel();
    // With no control to start from, this gives the first one that Tab can reach. It comes after
    // `showModel`, so that an edit control already has its text when all of it is selected.
    focused_ = GetNextDlgTabItem(handle(), nullptr, FALSE);
    if (SendMessageW(focused_, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) Edit_SetSel(focused_, 0, -1);
    EnableWindow(owner_, FALSE);
    ShowWindow(handle(), SW_SHOW);
    SetFocus(focused_);
  }

  // Back from a message box or another program, the system gives the keyboard to the window, not to its control.
  void rememberFocus() {
    if (IsChild(handle(), GetFocus())) focused_ = GetFocus();
  }

  Size textSize(const Control& control, int room) const {
    const Surface scratch({1, 1});
    SelectObject(scratch.dc(), font_.get());
    RECT box{0, 0, room, 0};
    DrawTextW(scratch.dc(), widen(control.text).c_str(), -1, &box,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    return {box.right, box.bottom};
  }

  int rowWidth() const { return window_.clientSize().w - 2 * px(margin); }

  // 0 for the controls that share their row's free width.
  int fixedWidth(const Control& control) const {
    if (control.kind != Kind::button && control.kind != Kind::checkBox) return 0;
    // A button or check box is as wide as its text plus 24 logical pixels, and at least
    // `buttonWidth`. The result is above 0, which `layOutRow` needs to tell it from a flexible
    // control.
    return std::max(textSize(control, rowWidth()).w + px(24), px(buttonWidth));
  }

  int rowHeight(const std::vector<Control>& row) const {
    int height = 0;
    for (const Control& control : row) {
      const int own = control.kind == Kind::label ? textSize(control, rowWidth()).h : px(controlHeight);
      height = std::max({height, own, px(control.minimum.h)});
    }
    return height;
  }

  int spareHeight() const {
    // Each row below subtracts a spacing, one more than there are gaps, so one is added first.
    // With unscaled pixels, a client height of 200 and two rows of 24 leave 200 - 20 + 6 - 30 - 30
    // = 126.
    int spare = window_.clientSize().h - 2 * px(margin) + px(spacing);
    for (const auto& row : model_.rows) spare -= rowHeight(row) + px(spacing);
    return spare;
  }

  // Fixed widths are taken off first and the rest is shared equally. In 400 unscaled pixels, an
  // edit beside an 80 wide button gets 406 - 6 - 86 = 314. The division is reached only for a
  // flexible control, so `flexible` is then at least 1.
  void layOutRow(std::span<const Child> row, Rect place) const {
    int spare = place.w + px(spacing);
    int flexible = 0;
    for (const Child& child : row) {
      const int width = fixedWidth(*child.control);
      spare -= width + px(spacing);
      if (width == 0) ++flexible;
    }
    for (const Child& child : row) {
      const int fixed = fixedWidth(*child.control);
      const int width = fixed > 0 ? fixed : spare / flexible;
      const int height = child.control->kind == Kind::choice ? 8 * place.h : place.h;  // with its open list
      MoveWindow(child.handle, place.x, place.y, width, height, FALSE);
      place.x += width + px(spacing);
    }
  }

  // The spare height goes to the picture, or else above the last row.
  void layOut() const {
    int spare = spareHeight();
    int top = px(margin);
    std::span<const Child> rest = children_;
    for (const auto& row : model_.rows) {
      int height = rowHeight(row);
      // The exchange leaves 0 behind, so one picture row takes all the spare height and the last
      // row is not pushed down as well. Only a picture that comes first in its row counts.
      if (row.front().kind == Kind::picture) height += std::exchange(spare, 0);
      if (&row == &model_.rows.back()) top += spare;
      layOutRow(rest.first(row.size()), {px(margin), top, rowWidth(), height});
      rest = rest.subspan(row.size());
      top += height + px(spacing);
    }
    // The controls were moved without repainting, so everything is redrawn once here.
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }

  void showModel() {
    // Without this flag, setting a text would come back through `command` and run the control's
    // action in the middle of the refresh.
    refreshing_ = true;
    for (const auto& [control, child] : children_) {
      const std::wstring text = widen(control->text);
      if (control->kind == Kind::choice) {
        // Text is written only when it differs, because setting it would throw away the caret
        // position in the field being typed in.
        ComboBox_SetCurSel(child, control->selected);
      } else if (textOf(child) != text) {
        SetWindowTextW(child, text.c_str());
      }
      if (control->kind == Kind::checkBox) Button_SetCheck(child, control->checked);
    }
    refreshing_ = false;
    // A new text can change how high a label is, so the rows are placed again.
    layOut();
  }

  // Stores what the user changed. Answers false for a notification that is no change and no press.
  static bool readChange(const Child& child, UINT notification) {
    Control& control = *child.control;
    if (control.kind == Kind::edit && notification == EN_CHANGE) {
      control.text = narrow(textOf(child.handle));
    } else if (control.kind == Kind::choice && notification == CBN_SELCHANGE) {
      control.selected = ComboBox_GetCurSel(child.handle);
    } else if (control.kind == Kind::checkBox && notification == BN_CLICKED) {
      control.checked = Button_GetCheck(child.handle) == BST_CHECKED;
    } else {
      return control.kind == Kind::button && notification == BN_CLICKED;
    }
    return true;
  }

  void command(int id, UINT notification) {
    // Ids below `firstControlId` wrap to a huge index and fail the range check: IDCANCEL is 2, and
    // 2 - 100 = -98 as an unsigned number is far beyond the last child.
    const auto index = static_cast<std::size_t>(id - firstControlId);
    if (refreshing_ || index >= children_.size() || !readChange(children_[index], notification)) return;
    // The action may open a box that takes the keyboard, so the focus is noted before it runs.
    rememberFocus();
    if (const auto& action = children_[index].control->action) {
      action();
      showModel();
    }
  }

  // An empty answer hands the message back to `NativeWindow`.
  std::optional<LRESULT> receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      // Only sets the flag that ends the loop in `run`; the window itself must last until its
      // owner is enabled again.
      case WM_CLOSE: model_.closed = true; return 0;
      case WM_ACTIVATE: rememberFocus(); return std::nullopt;
      case WM_SETFOCUS: SetFocus(focused_); return 0;
      case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam)); return 0;
      case WM_DPICHANGED: applyFont(); [[fallthrough]];
      case WM_SIZE: layOut(); return 0;
      case WM_DRAWITEM:
        paintPicture(children_.at(wParam - firstControlId).control->image, *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      default: return std::nullopt;
    }
  }

  Dialog& model_;
  HWND owner_;
  OwnedFont font_;
  std::vector<Child> children_;
  HWND focused_ = nullptr;
  bool refreshing_ = false;  // setting a control's text notifies like typing does
  // Declared last, so the window is created after, and destroyed before, the state that `receive`
  // works on and the font its controls use.
  NativeWindow window_;
};

}  // namespace

void runDialog(Dialog& dialog, HWND& owner) {
  DialogView view(dialog, owner);
  if (view.handle() == nullptr) return;
  const HWND former = std::exchange(owner, view.handle());
  view.run();
  // Put back before `view` is destroyed on return, so `owner` is not left naming a window that is
  // gone.
  owner = former;
}

}  // namespace platform
