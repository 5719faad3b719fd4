#pragma once

// The view models behind the update screen, the header's update button and the
// dashboard's what's-new card. Each redraws on every change of the update state and
// forwards its buttons to it.

#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "morvane-api/types/release_notes.h"
#include "morvane-kit/base/view_model.h"
#include "morvane/update/screen.h"
#include "morvane/update/update_state.h"

namespace morvane_kit {
class Context;
}

namespace morvane::update {

// Releases as QML rows, as every release list draws them (game_type_info::releases).
QVariantList release_rows(const std::vector<morvane_api::types::Release>& releases);

class UpdateScreenView : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QStringList gameTypes READ game_types NOTIFY changed)
    Q_PROPERTY(QString marker READ marker NOTIFY changed)
    Q_PROPERTY(QString stepText READ step_text NOTIFY changed)
    Q_PROPERTY(bool progressShown READ progress_shown NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString buttonId READ button_id NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ button_label NOTIFY changed)
    Q_PROPERTY(bool backShown READ back_shown NOTIFY changed)
    Q_PROPERTY(QString backLabel READ back_label NOTIFY changed)
    Q_PROPERTY(QString comingTitle READ coming_title NOTIFY changed)
    Q_PROPERTY(QVariantList coming READ coming NOTIFY changed)
public:
    explicit UpdateScreenView(Update& update, QObject* parent = nullptr);

    void set_game_types(std::vector<QString> names);
    void set_app_outdated(bool outdated);
    // The app's release notes from the server, once loaded.
    void set_server_notes(std::optional<std::vector<morvane_api::types::Release>> notes);

    // Worked out again on every read, so it always shows the current state.
    ScreenLook look() const;
    QString title() const { return look().title; }
    QString reason() const { return look().reason; }
    QStringList game_types() const { return look().game_types; }
    QString marker() const { return look().marker; }
    QString step_text() const { return look().step_text; }
    bool progress_shown() const { return look().progress.has_value(); }
    double progress() const { return look().progress.value_or(0); }
    QString button_id() const { const auto b = look().button; return b ? b->id : QString(); }
    QString button_label() const { const auto b = look().button; return b ? b->label : QString(); }
    bool back_shown() const { return look().back.has_value(); }
    QString back_label() const { const auto b = look().back; return b ? b->label : QString(); }
    QString coming_title() const;
    QVariantList coming() const;

    Q_INVOKABLE void pressButton();
    Q_INVOKABLE void pressBack();

private:
    void rebuild();

    QPointer<Update> update_;
    std::vector<QString> game_types_;
    bool app_outdated_ = false;
    std::optional<std::vector<morvane_api::types::Release>> notes_;
};

// The one update button of the header: games that need a newer app first, else an
// offer, else none.
class UpdateHeaderView : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString buttonId READ button_id NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
public:
    explicit UpdateHeaderView(Update& update, QObject* parent = nullptr);

    void set_needing(std::size_t count);
    void set_compact(bool compact);

    std::optional<HeaderLook> look() const;
    bool shown() const { return look().has_value(); }
    QString button_id() const { const auto l = look(); return l ? l->id : QString(); }
    QString label() const { const auto l = look(); return l ? l->label : QString(); }
    bool compact() const { return compact_; }
    QString badge() const { const auto l = look(); return l ? l->badge : QString(); }

    Q_INVOKABLE void press();

private:
    void rebuild();

    QPointer<Update> update_;
    std::size_t needing_ = 0;
    bool compact_ = false;
};

// The dashboard's card with the notes the player has not seen yet.
class WhatsNewCard : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList releases READ releases NOTIFY changed)
    Q_PROPERTY(QString doneLabel READ done_label NOTIFY changed)
public:
    explicit WhatsNewCard(morvane_kit::Context& context, QObject* parent = nullptr);

    bool shown() const { return !releases_.isEmpty(); }
    QString title() const;
    QVariantList releases() const { return releases_; }
    QString done_label() const;

    // Reads the notes and the seen version again (after a change of language or settings).
    void refresh();
    Q_INVOKABLE void done();

private:
    morvane_kit::Context* context_;
    QVariantList releases_;
};

// Registers the three view types in the QML module Morvane (made from C++ only).
void register_qml_types();

}  // namespace morvane::update
