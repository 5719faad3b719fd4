#pragma once

// The settings page's account cards: the plan card, the privacy section and the
// account deletion card. Each reads the shell on every redraw and hands its buttons
// to the shell.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::settings_page {

class PlanCard : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString offer READ offer NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool paying READ paying NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* buttons READ buttons CONSTANT)
public:
    explicit PlanCard(shell::Shell& shell, QObject* parent = nullptr);
    // Shown with a paid plan, or while payments are open to the player.
    bool shown() const;
    QString title() const;
    QString kind() const;
    QString state() const;
    QString offer() const;
    QString message() const;
    bool paying() const;
    morvane_kit::ui::KeyedListModel* buttons() { return &buttons_; }
    Q_INVOKABLE void press(int action);

private:
    void rebuild();
    QPointer<shell::Shell> shell_;
    morvane_kit::ui::KeyedListModel buttons_;
};

class PrivacySection : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(QStringList promises READ promises NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(bool emailsOn READ emails_on NOTIFY changed)
public:
    explicit PrivacySection(shell::Shell& shell, QObject* parent = nullptr);
    bool shown() const;
    QVariantMap words() const;
    QStringList promises() const;
    // Headings and stored lines in the server's order; the game e-mails line is a switch.
    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    bool downloading() const;
    bool emails_on() const;
    Q_INVOKABLE void download();
    Q_INVOKABLE void blocked();
    Q_INVOKABLE void openLink(const QString& id);
    Q_INVOKABLE void setGameEmails(bool on);

private:
    void rebuild();
    QPointer<shell::Shell> shell_;
    morvane_kit::ui::KeyedListModel rows_;
};

class DeletionCard : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool open READ is_open NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(QStringList goes READ goes NOTIFY changed)
    Q_PROPERTY(bool renewsWarning READ renews_warning NOTIFY changed)
    Q_PROPERTY(QString typed READ typed NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ can_confirm NOTIFY changed)
public:
    explicit DeletionCard(shell::Shell& shell, QObject* parent = nullptr);
    bool shown() const;
    bool is_open() const;
    QVariantMap words() const;
    // What goes: the profile, and the paid time while a plan is held.
    QStringList goes() const;
    // A plan the App Store bills goes on after a deletion.
    bool renews_warning() const;
    QString typed() const;
    QString error() const;
    bool busy() const;
    bool can_confirm() const;
    Q_INVOKABLE void openCard();
    Q_INVOKABLE void keep();
    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void confirm();

private:
    QPointer<shell::Shell> shell_;
};

}  // namespace morvane::settings_page
