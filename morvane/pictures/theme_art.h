#pragma once

// The art of the three computer characters: for each character and theme a small
// mark (256 px, the head) and a large figure (512 px, the whole character), drawn as
// SVG for this program and compiled in as resources.

#include <QByteArray>

#include "morvane/pictures/theme.h"

namespace morvane::theme_art {

inline constexpr int MARK_SIZE = 256;
inline constexpr int FIGURE_SIZE = 512;

// The SVG document of a character (0 Wren, 1 Bramble, anything else Sorrel) in a
// theme's dress (0 and values above 13 dress for Christmas). Built once per
// combination and kept.
const QByteArray& bytes(int character, int theme, bool mark);

// The character without any theme's dress: the built-in marks and figures.
const QByteArray& plain(int character, bool mark);

}  // namespace morvane::theme_art
