#pragma once

#include "morvane-api/json/reader.h"

namespace morvane_api::json {

// Equality of JSON values as the server means it: an integer never equals a number
// written with a fraction or an exponent (1 and 1.0 differ), and objects are equal when
// their members are, whatever their order.
bool same_json(const Json& a, const Json& b);

}  // namespace morvane_api::json
