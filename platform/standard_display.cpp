#include "platform/standard_display.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "platform/streams.h"
#include "platform/terminal_surface.h"
#include "platform/window.h"

namespace trelvane {
namespace {

bool input_is_pipe_or_file() {
  struct stat input {};
  // Some shells make their pipes of sockets.
  return fstat(STDIN_FILENO, &input) == 0 &&
         (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode) || S_ISREG(input.st_mode));
}

std::unique_ptr<Surface> open_surface(std::string_view name) {
  if (!input_is_pipe_or_file()) {
    if (auto window = open_window(name)) return window;
  }
  return open_terminal();
}

}  // namespace

int run_on_display(std::string_view name, void (*program)(Display&)) {
  return report_failure_of(name, [name, program] {
    const std::unique_ptr<Surface> surface = open_surface(name);
    Display display(*surface);
    try {
      program(display);
      display.show();
    } catch (const UserLeft&) {
      // As good an end as any; what was shown stays.
    }
    return EXIT_SUCCESS;
  });
}

}  // namespace trelvane
