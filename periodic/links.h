// The first pass of a case: which links satisfy its condition. Each rewrites all of `link_table`.
#pragma once

#include "periodic/state.h"

namespace trelvane::periodic {

// The condition (p,s): after p generations the string reappears `shift` cells to the right.
void build_shift_links(PeriodicFinder& finder, int shift);

// The condition (1,s), for any radius.
void build_glider_links(PeriodicFinder& finder, int shift);

// One generation makes every cell `constant`.
void build_constant_links(PeriodicFinder& finder, Cell constant);

}  // namespace trelvane::periodic
