/*
 * Shows a Dialog model as a modal Qt window and keeps the two in step. The constructor builds a
 * widget for each control and, where its state can change, a refresher that copies the model back
 * into the widget. User input goes the other way: a signal stores the new value in the control,
 * act() runs its action, and then the window either closes or refreshes every widget. Widgets and
 * callbacks refer to the model's controls directly, so model.rows must not be resized or rebuilt
 * while the window is open.
 */
#include "platform/linux/dialog_view.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/linux/qt.h"

namespace platform {
namespace {

class Picture final : public QWidget {
public:
  explicit Picture(const Control& control) : control_(control) {
    // DialogView's constructor looks for this name to learn whether the dialog has a picture.
    setObjectName("picture");
    setMinimumSize(control.minimum.w, control.minimum.h);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (control_.image.empty()) return;
    const QImage image = viewOf(control_.image);
    // Shrinks to fit but does not enlarge. A 400x300 image in a 200x200 widget is shown as
    // 200x150, starting at (0, 25); in an 800x600 widget it keeps its size and starts at (200,
    // 150).
    const QImage shown = image.scaled(size().boundedTo(image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
  }

private:
  const Control& control_;
};

// The layouts take ownership of the widgets made here.
class DialogView final : public QDialog {
public:
  DialogView(Dialog& model, QWidget* owner) : QDialog(owner), model_(model) {
    setWindowTitle(toQt(model.title));
    setMinimumSize(model.minimum.w, model.minimum.h);
    auto* column = new QVBoxLayout(this);
    for (auto& controls : model.rows) {
      auto* row = new QHBoxLayout;
      column->addLayout(row);
      for (Control& control : controls) add(*row, control);
    }
    // Without a picture to take up the spare height, a stretch before the last row pushes that row
    // to the bottom.
    if (findChild<QWidget*>("picture") == nullptr) column->insertStretch(column->count() - 1, 1);
    showModel();
  }

protected:
  void keyPressEvent(QKeyEvent*) override {}  // Qt's own would close on Escape

private:
  void add(QBoxLayout& row, Control& control) {
    switch (control.kind) {
      case Control::Kind::label: row.addWidget(makeLabel(control)); break;
      case Control::Kind::edit: row.addWidget(makeEdit(control), 1); break;
      case Control::Kind::choice: row.addWidget(makeChoice(control)); break;
      case Control::Kind::checkBox: row.addWidget(makeCheckBox(control)); break;
      case Control::Kind::button: row.addWidget(makeButton(control)); break;
      case Control::Kind::picture: row.addWidget(new Picture(control)); break;
      case Control::Kind::spacer: row.addStretch(); break;
    }
  }

  QWidget* makeLabel(Control& control) {
    auto* label = new QLabel;
    // Otherwise Qt would guess the format, and text that looks like markup would be rendered as
    // such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    refreshers_.emplace_back([label, &control] { label->setText(toQt(control.text)); });
    return label;
  }

  QWidget* makeEdit(Control& control) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(toQt(control.placeholder));
    // textEdited comes only from the user's typing, not from setText(), so a refresh does not run
    // the action again.
    connect(edit, &QLineEdit::textEdited, [this, &control](const QString& text) {
      control.text = text.toStdString();
      act(control);
    });
    refreshers_.emplace_back([edit, &control] {
      // Setting the same text would still move the cursor to the end, which would disturb typing
      // in the middle.
      if (edit->text() != toQt(control.text)) edit->setText(toQt(control.text));
    });
    return edit;
  }

  QWidget* makeChoice(Control& control) {
    auto* choice = new QComboBox;
    for (const std::string& item : control.items) choice->addItem(toQt(item));
    // Like textEdited, activated is not sent when the program sets the index.
    connect(choice, &QComboBox::activated, [this, &control](int index) {
      control.selected = index;
      act(control);
    });
    refreshers_.emplace_back([choice, &control] { choice->setCurrentIndex(control.selected); });
    return choice;
  }

  QWidget* makeCheckBox(Control& control) {
    auto* box = new QCheckBox(toQt(control.text));
    connect(box, &QCheckBox::clicked, [this, &control](bool checked) {
      control.checked = checked;
      act(control);
    });
    refreshers_.emplace_back([box, &control] { box->setChecked(control.checked); });
    return box;
  }

  QWidget* makeButton(Control& control) {
    auto* button = new QPushButton(toQt(control.text));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in a text field
    // could then press one.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, [this, &control] { act(control); });
    return button;
  }

  void act(const Control& control) {
    // The handlers store the new value before calling act(), so the action already sees it.
    if (control.action) control.action();
    if (model_.closed) return accept();
    showModel();
  }

  void showModel() {
    // Everything is refreshed, as an action may change controls other than its own.
    for (const auto& refresh : refreshers_) refresh();
    // Pictures have no refresher; they read the model when painted.
    update();
  }

  Dialog& model_;
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace

void runDialog(Dialog& dialog, QWidget* owner) {
  DialogView(dialog, owner).exec();
}

}  // namespace platform
