// Runs the real application without a window, against the stand-in service over real loopback HTTP, and works it
// as a user would. Whatever a user could not do, such as pressing what is hidden or covered, throws.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "standin/standin.h"
#include "support/fake_window.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

inline constexpr Size usualWindow{1400, 900};
inline constexpr Size smallestWindow{1080, 680};

struct DriverOptions {
  DateTime now = sampleMoment;
  std::string autoLogin;  // an account to sign in from the environment
};

class Driver {
public:
  static constexpr std::string_view password = "sólo para pruebas";

  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  Sandbox sandbox;
  standin::Service service;
  App app;
  FakeWindow* window = nullptr;
  Size size = usualWindow;

  // Through the sign-in form.
  void signIn(std::string_view email = standin::ownerEmail);
  // Through the sidebar.
  void go(std::string_view route);

  void press(std::string_view id);
  void rightPress(std::string_view id);
  void pressAt(Point point, platform::MouseButton button = platform::MouseButton::left);
  void hover(std::string_view id);
  void type(std::string_view text);
  void key(Key key);
  // Over the middle of the window, unless a point is given.
  bool wheel(Wheel direction, std::optional<Point> pointer = {});

  // Presses a text field, deletes what it holds and types `text`.
  void retype(std::string_view id, std::string_view text);
  // Opens a dropdown and presses the option that shows `label`.
  void choose(std::string_view id, std::string_view label);
  // Turns the wheel until the zone can be pressed.
  void scrollTo(std::string_view id);

  // Lets the waiting background tasks run to their end, and delivers what they post.
  void runTasks();

  // Each of these paints first.
  bool canPress(std::string_view id);
  std::vector<std::string> zoneIds(std::string_view prefix = {});
  const std::vector<PaintedText>& painted();
  std::vector<std::string> texts();
  bool shows(std::string_view fragment);

  const std::string& status() const { return app.ui.msg; }

  // "METHOD /path?query" of each request since the last call.
  std::vector<std::string> takeRequests();
  // The last request since then whose line starts that way.
  standin::Request lastRequest(std::string_view start) const;

  // The frame as the program's own canvas paints it.
  void paintOn(platform::Canvas& canvas);
  Image picture();
  void savePng(std::string_view path);

  // When CORVANDEX_PICTURES names a folder, leaves the frame there at the usual and at the smallest size.
  void photograph(std::string_view name);

private:
  std::optional<Point> pressablePoint(std::string_view id);
  Point pointOf(std::string_view id);

  platform::WindowEvents events_;
  RecordingCanvas recording_;
};
