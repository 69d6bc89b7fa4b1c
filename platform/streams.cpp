/*
 * Writes bytes in full and turns failures into an exit status. write_all loops until nothing is
 * left, and write_output makes its failure an exception. report_failure_of catches any
 * std::exception at the outermost level, so a program need not check its own writes.
 */
#include "platform/streams.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace trelvane {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno == EAGAIN) {
      pollfd output{.fd = fd, .events = POLLOUT};
      poll(&output, 1, -1);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

void write_output(std::string_view bytes) {
  if (!write_all(STDOUT_FILENO, bytes)) {
    throw std::system_error(errno, std::generic_category(), "cannot write to standard output");
  }
}

std::string_view line_end_for(int fd) {
  // ONLCR works only together with OPOST, so both must be set. Where tcgetattr fails, as for a
  // file or -1, the CR is written out.
  constexpr tcflag_t SUPPLIES_CR = OPOST | ONLCR;
  termios settings{};
  const bool supplied =
      tcgetattr(fd, &settings) == 0 && (settings.c_oflag & SUPPLIES_CR) == SUPPLIES_CR;
  return supplied ? "\n" : "\r\n";
}

int report_failure_of(std::string_view name, const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& failure) {
    write_all(STDERR_FILENO, std::string(name) + ": " + failure.what() + "\n");
    return EXIT_FAILURE;
  }
}

}  // namespace trelvane
