// Writing to the standard streams, and ending a program whose output was lost.
#pragma once

#include <functional>
#include <string_view>

namespace trelvane {

// Writes all of `bytes`; false, with errno set, if that fails.
bool write_all(int fd, std::string_view bytes);

// Writes all of `bytes` to standard output, or throws std::system_error.
void write_output(std::string_view bytes);

// What to write to `fd` for CR LF to arrive: a terminal usually supplies the CR itself.
std::string_view line_end_for(int fd);

// Returns the exit status of `program`. If it throws, says why in one line and returns 1.
int report_failure_of(std::string_view name, const std::function<int()>& program);

}  // namespace trelvane
