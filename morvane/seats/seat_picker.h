#pragma once

// The choice of one seat of the new-game form: its candidate rows, always listed open
// seat first, then computers, then people, and which of them is chosen. Its menu lists
// the rows under three titled headings with a search field; the trigger shows the
// chosen row's picture and name, or the seat's placeholder.

#include <optional>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/picked.h"
#include "morvane/seats/seat_row.h"

namespace morvane_kit {
class Context;
}

namespace morvane::seats {

class SeatPicker : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the new-game form")
    Q_PROPERTY(bool hasChoice READ has_choice NOTIFY changed)
    Q_PROPERTY(QString chosenName READ chosen_name NOTIFY changed)
    Q_PROPERTY(QString chosenPicture READ chosen_picture NOTIFY changed)
    Q_PROPERTY(bool chosenIsCharacter READ chosen_is_character NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString elementId READ element_id NOTIFY changed)
    Q_PROPERTY(QString aiTag READ ai_tag NOTIFY changed)
    Q_PROPERTY(QString clearTip READ clear_tip NOTIFY changed)
public:
    // A new seat with nothing chosen.
    SeatPicker(std::vector<SeatRow> rows, morvane_kit::Context& context, QObject* parent = nullptr);

    // New candidates. A choice stays with its candidate (moved when it moved, emptied
    // when it is gone); an offer never chooses.
    void offer(std::vector<SeatRow> rows);
    // Chooses the first row with that label, or empties the seat when there is none.
    void choose(const QString& label);
    // Chooses the first row that is the same candidate, or empties the seat.
    void choose_same(const SeatRow& row);
    // The menu's choice: an index past the options empties the seat.
    Q_INVOKABLE void chooseIndex(int index);
    // The clear button.
    Q_INVOKABLE void empty();

    const std::vector<SeatRow>& options() const { return choice_.options; }
    std::optional<std::size_t> picked() const { return choice_.picked; }
    const SeatRow* chosen() const { return choice_.chosen(); }

    // What the seat's menu lists.
    morvane_kit::dropdown::Menu menu() const;
    // A new open menu for a trigger of the given width; owned by this picker.
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* open(double anchor_width);

    void set_shown(QString element_id, QString placeholder);

    bool has_choice() const { return chosen() != nullptr; }
    QString chosen_name() const;
    QString chosen_picture() const;
    bool chosen_is_character() const;
    QString placeholder() const { return placeholder_; }
    QString element_id() const { return element_id_; }
    QString ai_tag() const;
    QString clear_tip() const;

signals:
    void pickedChanged();
    // The "Who are they?" link over the computers.
    void whoAreThey();

private:
    void pick(std::optional<std::size_t> index);

    morvane_kit::dropdown::Choice<SeatRow> choice_;
    morvane_kit::Context& context_;
    QString placeholder_;
    QString element_id_;
};

}  // namespace morvane::seats
