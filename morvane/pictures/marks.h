#pragma once

// What every page uses to show who or what something is: letter tiles of game types,
// letter avatars of players, the marks of computer opponents and characters, the
// online dot, the app icon and the wordmark. The sizes and letters are worked out
// here; the QML components of this folder (LetterTile, Avatar, Face, GameLogo,
// ComputerMark, CharacterMark, OnlineDot, Ringed, AppIcon, Wordmark) draw them.

#include <cstdint>
#include <string_view>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane/pictures/image.h"

class QQmlEngine;
class QJSEngine;

namespace morvane::ui {

// The 31-multiplier hash of the seed's UTF-8 bytes, wrapping in 32 bits.
std::uint32_t seed_hash(std::string_view seed);

struct LetterTile {
    int hue = 0;     // degrees, hash mod 360
    QString letter;  // the label's first character after trimming, upper-cased fully
    double size = 0;
    double radius = 0;      // 0.22 of the size
    QColor background;      // HSLA(hue, 0.45, 0.36, 1)
    QColor ink;             // #F4F1EA in both appearances
    double font_size = 0;   // half the size, also the line height
};
LetterTile letter_tile(std::string_view seed, const QString& label, double size);

// A name's first character, not trimmed, upper-cased with the full mapping.
QString avatar_letter(const QString& name);

// The monitor icon inside a computer mark and the art inside a character mark.
int computer_icon_size(double size);
int character_art_size(double size);
// 1471 x height / 303, in single precision.
float wordmark_width(float height);

// Today's art of a character (0 Wren, 1 Bramble, anything else Sorrel), the mark or
// the figure; decoded once per character, theme and kind and shared.
Image art(int character, bool mark);
// How many themed pictures have been decoded so far.
std::size_t themed_count();

// The key's text in the current language through the kit's touch rule.
QString text(std::string_view key);

// For QML (the singleton "Marks"): the same helpers, and art as images.
class Marks : public QObject {
    Q_OBJECT
public:
    static Marks* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QColor tileColor(const QString& seed) const;
    Q_INVOKABLE QString tileLetter(const QString& label) const;
    Q_INVOKABLE QString avatarLetter(const QString& name) const { return avatar_letter(name); }
    Q_INVOKABLE int computerIconSize(double size) const { return computer_icon_size(size); }
    Q_INVOKABLE int characterArtSize(double size) const { return character_art_size(size); }
    Q_INVOKABLE double wordmarkWidth(double height) const { return wordmark_width(static_cast<float>(height)); }
    Q_INVOKABLE QImage art(int character, bool mark) const;
    Q_INVOKABLE QString text(const QString& key) const;

private:
    Marks() = default;
};

// Registers Marks and Picture in the QML module Morvane; call once before QML loads.
void register_qml_types();

}  // namespace morvane::ui
