/*
 * Looks a key up through text_now and hands the result on as a QString.
 */
#include "protocols/reversi/src/view/wording.h"

#include "protocols/reversi/src/lib/texts.h"

namespace reversi::view {

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

}  // namespace reversi::view
