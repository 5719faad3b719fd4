#pragma once

#include <string_view>

namespace fuzz {

// The generic shapes: an envelope of any JSON value, of a few record kinds covering
// every presence rule, and a bare document checked against nlohmann's parser.
void read_shapes(std::string_view bytes);

}  // namespace fuzz
