#pragma once

// A list's items or a list view's rows collected into vectors, so that tests compare whole lists.

#include "ui/controls.h"

#include <string>
#include <vector>

namespace mm::test {

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> items_of(const ui::ItemList& list);
// Each row with the cells it holds.
Rows rows_of(const ui::ListView& view);

}  // namespace mm::test
