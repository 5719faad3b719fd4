/*
 * Gives QML the state of a setup form as properties and takes the player's input back through
 * invokable methods. Every property that can change shares the one changed signal, so a single
 * notice makes the bindings read all of them again. The lists are models held inside the panel and
 * exposed as constant pointers: a view binds to each once, and only the rows in it change. Nothing
 * outside can set a value, since the class has getters but no setters. The shell is watched, not
 * owned, and may go before the panel does.
 */
#pragma once

// What the new-game setup shows under the picked game type, in order: the start with
// anyone, the seats, the kept-out notice, the computer strength, the AI character,
// the marked seat, the start options, the house rules and the AI month note. Every
// block is derived from the shell on each redraw; the controls call the shell.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane::shell {
// Declared only: a reference and a QPointer need no more here, so files that include this header
// don't pull in the shell's own.
class Shell;
}

namespace morvane::new_game {

class NewGamePanel : public morvane_kit::ViewModel {
    Q_OBJECT
    // Its view is NewGamePanel.qml, which takes the name.
    QML_NAMED_ELEMENT(NewGameSetup)
    QML_UNCREATABLE("Made by the shell's pages")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* members READ members CONSTANT)
    Q_PROPERTY(bool anyoneShown READ anyone_shown NOTIFY changed)
    Q_PROPERTY(QString playAnyoneText READ play_anyone_text NOTIFY changed)
    Q_PROPERTY(QString orChooseText READ or_choose_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* seats READ seats CONSTANT)
    Q_PROPERTY(QString keptOut READ kept_out NOTIFY changed)
    Q_PROPERTY(QString anyoneExplained READ anyone_explained NOTIFY changed)
    Q_PROPERTY(QString strengthTitle READ strength_title NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* strengths READ strengths CONSTANT)
    Q_PROPERTY(QString aiName READ ai_name NOTIFY changed)
    Q_PROPERTY(int aiCharacter READ ai_character NOTIFY changed)
    Q_PROPERTY(QStringList aiLines READ ai_lines NOTIFY changed)
    Q_PROPERTY(QString markHeading READ mark_heading NOTIFY changed)
    Q_PROPERTY(QString markNote READ mark_note NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* marks READ marks CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* options READ options CONSTANT)
    Q_PROPERTY(QString houseTitle READ house_title NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* houseRules READ house_rules CONSTANT)
    Q_PROPERTY(QStringList monthNotes READ month_notes NOTIFY changed)
    Q_PROPERTY(bool starting READ starting NOTIFY changed)
    Q_PROPERTY(QString startText READ start_text NOTIFY changed)
public:
    // Takes the shell by reference, so there is one at construction, but keeps only a QPointer to
    // it. The panel doesn't extend the shell's life.
    explicit NewGamePanel(shell::Shell& shell, QObject* parent = nullptr);

    // Reads false on a new panel until the class sets the field, so a view bound early starts out
    // hidden.
    bool shown() const { return shown_; }
    // The members of a group start, each with its tick box.
    morvane_kit::ui::KeyedListModel* members() { return &members_; }
    bool anyone_shown() const { return anyone_shown_; }
    // No field of the panel holds this text, and the same goes for or_choose_text(), starting()
    // and start_text(). Their bindings still re-read only on changed, so whatever they depend on
    // has to be followed by that signal.
    QString play_anyone_text() const;
    QString or_choose_text() const;
    morvane_kit::ui::KeyedListModel* seats() { return &seats_; }
    QString kept_out() const { return kept_out_; }
    QString anyone_explained() const { return anyone_explained_; }
    QString strength_title() const { return strength_title_; }
    morvane_kit::ui::KeyedListModel* strengths() { return &strengths_; }
    QString ai_name() const { return ai_name_; }
    int ai_character() const { return ai_character_; }
    QStringList ai_lines() const { return ai_lines_; }
    QString mark_heading() const { return mark_heading_; }
    QString mark_note() const { return mark_note_; }
    morvane_kit::ui::KeyedListModel* marks() { return &marks_; }
    morvane_kit::ui::KeyedListModel* options() { return &options_; }
    QString house_title() const { return house_title_; }
    morvane_kit::ui::KeyedListModel* house_rules() { return &house_rules_; }
    QStringList month_notes() const { return month_notes_; }
    bool starting() const;
    QString start_text() const;

    Q_INVOKABLE void tickMember(const QString& id);
    Q_INVOKABLE void playAnyone();
    Q_INVOKABLE void chooseStrength(const QString& key);
    // Takes a position where the other choices take a key, so the number means something only
    // against the marks as they stand at the moment of the call.
    Q_INVOKABLE void chooseMark(int index);
    Q_INVOKABLE void toggleOption(const QString& key);
    // The number arrives as text, so it can be empty, out of range or no number at all; a caller
    // in QML is not bound to check it first.
    Q_INVOKABLE void typeNumber(const QString& key, const QString& text);
    Q_INVOKABLE void pickHouseRule(const QString& key, int choice);
    Q_INVOKABLE void toggleHouseRule(const QString& key);
    Q_INVOKABLE void keepHouseRule(bool always);
    Q_INVOKABLE void startSelected();

private:
    // Private here though it overrides a virtual of the base: holders of a NewGamePanel can't call
    // it, while a call through the base class still lands in it.
    void settle() override;

    // Turns null by itself when the shell is destroyed, so test it before use, also in the getters
    // a view may still read during shutdown.
    QPointer<shell::Shell> shell_;
    bool shown_ = false;
    bool anyone_shown_ = false;
    QString kept_out_;
    QString anyone_explained_;
    QString strength_title_;
    QString ai_name_;
    int ai_character_ = -1;  // none
    QStringList ai_lines_;
    QString mark_heading_;
    QString mark_note_;
    QString house_title_;
    QStringList month_notes_;
    // The six models are values, so their addresses hold for as long as the panel lives, which is
    // what the CONSTANT properties promise. Change their rows in place; turning one into a pointer
    // that gets replaced would leave views on the old model.
    morvane_kit::ui::KeyedListModel members_;
    morvane_kit::ui::KeyedListModel seats_;
    morvane_kit::ui::KeyedListModel strengths_;
    morvane_kit::ui::KeyedListModel marks_;
    morvane_kit::ui::KeyedListModel options_;
    morvane_kit::ui::KeyedListModel house_rules_;
};

}  // namespace morvane::new_game
