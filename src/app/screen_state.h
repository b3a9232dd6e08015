// Holds a screen's state record where only its name is known, so that the frame includes no screen.
#pragma once

#include <memory>

template <class Record>
class ScreenState {
public:
  // The record is made on first use, by the screen's own code, which knows its type.
  Record& operator*() const {
    if (!record_) {
      record_ = std::make_shared<Record>();
      empty_ = [](Record& record) { record = Record{}; };
    }
    return *record_;
  }
  Record* operator->() const { return &**this; }

  // In place, so a handler that still holds a reference is not left dangling.
  void vaciar() {
    if (record_) empty_(*record_);
  }

private:
  mutable std::shared_ptr<Record> record_;
  mutable void (*empty_)(Record&) = nullptr;
};
