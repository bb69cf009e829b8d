#pragma once

// Descriptions of the windows that a Screen puts up.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/keyboard.h"

namespace runtime {

struct ScreenFont {
  std::string name;
  int points = 0;
};

// In pixels at 96 dots per inch.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A modal message above a row of buttons. "\<" in a caption marks the access key that follows.
struct ButtonBox {
  struct Button {
    std::string caption;
    Box box;
  };

  std::string title;
  int width = 0;
  int height = 0;
  std::string message;
  Box message_box;
  std::vector<Button> buttons;
};

// A grid that asks for its rows only as they come into view.
struct BrowseView {
  struct Column {
    std::string heading;
    int characters = 0;
    bool right_aligned = false;
  };

  std::string title;
  std::vector<Column> columns;
  int row_count = 0;
  std::function<std::vector<std::string>(int row)> row;  // From 0; one text for each column.
};

// A list drawn at the right of the main window, when that is wide enough.
struct Panel {
  std::string title;
  int columns_from_right = 0;
  std::vector<std::string> lines;
};

// The one-line window in which a developer types statements. Destroying it takes the window and
// its panels away.
class ConsoleWindow {
 public:
  static constexpr std::size_t kLineLength = 128;

  struct Input {
    Key key;  // ENTER, ESC, UP, DOWN, PGUP, PGDN, or a blank typed at the end of the line.
    std::string line;
  };

  virtual ~ConsoleWindow() = default;

  virtual void ShowPanels(std::vector<Panel> panels) = 0;
  // Lets the user edit `line` until one of the keys above. Nothing when the window was closed.
  virtual std::optional<Input> Edit(std::string_view line) = 0;

  // The row of the window in which the caret stands, from 1, and the rows of text that the window
  // has room for now. A long line wraps, and the user may resize the window.
  virtual int InputRow() const = 0;
  virtual int Rows() const = 0;
};

}  // namespace runtime
