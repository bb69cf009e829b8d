#include "util/message_box.h"

#include "util/routine_fixture.h"

namespace util {
namespace {

using MessageBoxTest = RoutineFixture;

std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "ninechars ";
  return text;
}

TEST_F(MessageBoxTest, PublishesItsConstantsOnlyWhenAsked) {
  screen_.answers = {mbrno};
  Expect({{"MessageBox('Sure?', 4, 'Title')", 7}});
  EXPECT_EQ(runtime_.variables().Find("mbrno"), nullptr);

  Set("mbColorScheme", "5");
  Evaluate("MessageBox('DEFINE CONSTANTS')");
  Expect({{"mbxyesno + mbxques + mbxthird + mbrno", 555}, {"mbColorScheme", "5"}});
  EXPECT_EQ(screen_.messages.size(), 1U);
}

TEST_F(MessageBoxTest, NumbersTheAnswersByTheirButtons) {
  struct Row {
    int buttons, system_type, system_answer, answer;
  };
  for (const Row row : {Row{0, 64, mbrok, 1}, Row{1, 33, mbrcancel, 2}, Row{2, 34, mbrignore, 3},
                        Row{3, 35, mbrno, 2}, Row{3, 35, mbrcancel, 3}, Row{4, 36, 0, 0},
                        Row{5, 37, mbrretry, 1}, Row{260, 292, mbrno, mbrno}}) {
    screen_.answers = {row.system_answer};
    Expect({{"MSGBOX('Well?', " + std::to_string(row.buttons) + ")", row.answer}});
    EXPECT_EQ(screen_.messages.back().type, row.system_type);
  }
  EXPECT_EQ(screen_.messages.back().title, "Note:");
}

TEST_F(MessageBoxTest, LaysOutFreeCaptions) {
  screen_.answers = {2};
  Expect({{"MSGBOX('Keep it?', \"\\<Save;Don't Save;Cancel\", 'Quit')", 2}});
  const runtime::ButtonBox wide_row = screen_.button_boxes.back();
  EXPECT_EQ(std::tie(wide_row.width, wide_row.height, wide_row.message_box.width),
            std::make_tuple(320, 68, 296));
  EXPECT_EQ(std::tie(wide_row.buttons[1].box.left, wide_row.buttons[1].box.top),
            std::make_tuple(110, 40));

  MSGBOX(runtime_, Words(16), "");  // Six lines at 30 characters, so four at 40.
  const runtime::ButtonBox wide_text = screen_.button_boxes.back();
  EXPECT_EQ(std::tie(wide_text.width, wide_text.height), std::make_tuple(8 * 39 + 24, 18 * 4 + 50));
  EXPECT_EQ(wide_text.buttons.at(0).caption, "OK");
  EXPECT_THROW(MSGBOX(runtime_, "?", "1;2;3;4;5;6"), runtime::Error);
}

TEST(MsgBox2, WrapsWiderAsTheTextGrows) {
  EXPECT_EQ(MsgBox2(Words(20)).find('\r'), 39U);
  EXPECT_EQ(MsgBox2(Words(21)).find('\r'), 49U);
  EXPECT_EQ(MsgBox2(Words(61)).find('\r'), 79U);
  EXPECT_EQ(MsgBox2("a\r\n\r\n " + std::string(45, 'x')),
            "a\r\r " + std::string(39, 'x') + "\rxxxxxx");
}

}  // namespace
}  // namespace util
