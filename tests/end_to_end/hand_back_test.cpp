// However a program stops, the terminal is as it was found.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/process.h"

namespace trelvane::test {
namespace {

void expect_handed_back(PseudoTerminal& terminal) {
  EXPECT_TRUE(terminal.has_its_first_settings());
  EXPECT_TRUE(terminal.screen.cursor_visible());
  const Position cursor = terminal.screen.cursor();
  // Stands for the prompt of a shell and goes straight to the emulator. It must be alone in its
  // row, which means that the cursor was left in the first column of a blank line, with empty rows
  // below and no colour left over.
  terminal.screen.receive("$");
  const Lines text = terminal.screen.text();
  EXPECT_EQ(text[cursor.row], "$");
  EXPECT_EQ(Lines(text.begin() + cursor.row + 1, text.end()), Lines(text.size() - cursor.row - 1));
  EXPECT_EQ(terminal.screen.colour_at(cursor), -1);
}

TEST(HandBack, AtASignalByWhichTheProgramThenDies) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    // A program's name, the text that shows it is ready, the keys that set it to work, and the
    // text that shows it is in the middle of it.
    for (const auto& [name, ready, keys, busy] :
         {std::array{"evolve-k2r1", "any key to continue", " g", "^^^"},
          {"cycles-k2r1", "b(binary)", "w30\r", "press any key"}}) {
      SCOPED_TRACE(testing::Message() << name << ", signal " << signal);
      PseudoTerminal terminal;
      terminal.start({path_of(name)});
      ASSERT_TRUE(terminal.until_it_shows(ready));
      terminal.type(keys);
      ASSERT_TRUE(terminal.until_it_shows(busy));
      // Without changed settings at this point, the check for restored ones would prove nothing.
      EXPECT_FALSE(terminal.has_its_first_settings());
      if (signal == SIGINT) {
        // Ctrl-C takes the way through the terminal that a user's would, and the other signals are
        // sent to the process.
        terminal.type("\x03");
      } else {
        terminal.process->signal(signal);
      }
      // A negative status means death by that signal: restoring the terminal must not turn it into
      // an ordinary exit.
      EXPECT_EQ(terminal.status(), -signal);
      expect_handed_back(terminal);
    }
  }
}

TEST(HandBack, AfterAFailedWriteAndAClosedPipe) {
  // Writing to /dev/full fails for want of space. In the second command `head` leaves after one
  // byte, and the pipe has no reader.
  for (const char* command : {"\"$0\" >/dev/full", "\"$0\" | head -c 1 >/dev/null"}) {
    PseudoTerminal terminal;
    // Rule 204 keeps each cell as it is, so its listing is long, and the blanks turn its pages.
    terminal.type("w204\r" + repeated(" ", 2000) + "\r");
    terminal.start({"sh", "-c", command, path_of("cycles-k2r1")});
    // The value is left open, since a pipeline reports the status of its last command, `head`.
    EXPECT_TRUE(terminal.status().has_value());
    expect_handed_back(terminal);
  }
}

TEST(HandBack, AtCtrlZUntilFg) {
  PseudoTerminal terminal;
  // A shell with job control, which goes on when its job stops and leaves the terminal alone.
  terminal.start(
      {"sh", "-mc", "\"$0\"; echo suspended; read line; fg", path_of("evolve-k3r2-tot")});
  ASSERT_TRUE(terminal.until_it_shows("any key to continue"));
  terminal.type(" g");
  ASSERT_TRUE(terminal.until_it_shows("y/n/cr"));
  // Kept for comparison, because the program has to draw this picture again when it resumes.
  const Lines picture = terminal.screen.text();

  terminal.type("\x1A");
  ASSERT_TRUE(terminal.until_it_shows("suspended"));
  // The terminal must be in order while the program is merely stopped, not just after its end.
  expect_handed_back(terminal);

  // Enter ends the shell's `read`, and `fg` then resumes the program.
  terminal.type("\r");
  EXPECT_TRUE(terminal.until([&] { return terminal.screen.text() == picture; }));
  terminal.type("n");
  EXPECT_EQ(terminal.status(), 0);
  expect_handed_back(terminal);
}

}  // namespace
}  // namespace trelvane::test
