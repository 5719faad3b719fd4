#pragma once

// The dashboard's prompt cards that ask the player for one decision each: keep or
// choose the name others see, add a passkey, and get e-mails about games with
// strangers. (The what's-new card is update::WhatsNewCard.) Which card shows is worked
// out from the shell at each read; every button goes to the shell.

#include <optional>
#include <span>
#include <string>

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/types/game.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-kit/base/view_model.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::prompt_cards {

namespace types = morvane_api::types;

// The name card's body: a plain one, or one naming the game that waits for the name.
QString name_body(const shell::Shell& shell);

// Which game e-mails offer shows, if any.
enum class EmailsOffer : std::uint8_t { Seat, Turn };
struct EmailsFacts {
    std::optional<bool> game_emails;  // none until the server told
    bool answered = false;            // "app"/"game_emails_offered" is true
    bool hosting = false;             // an own open game waits for others
    bool with_strangers = false;      // a game in play began as an open game
};
std::optional<EmailsOffer> emails_offer(const EmailsFacts& facts);
EmailsFacts emails_facts(const shell::Shell& shell);

class PromptCards : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool nameShown READ name_shown NOTIFY changed)
    Q_PROPERTY(bool keepBusy READ keep_busy NOTIFY changed)
    Q_PROPERTY(QVariantMap nameWords READ name_words NOTIFY changed)
    Q_PROPERTY(bool passkeyShown READ passkey_shown NOTIFY changed)
    Q_PROPERTY(bool passkeyAdding READ passkey_adding NOTIFY changed)
    Q_PROPERTY(QString passkeyError READ passkey_error NOTIFY changed)
    Q_PROPERTY(QVariantMap passkeyWords READ passkey_words NOTIFY changed)
    Q_PROPERTY(bool emailsShown READ emails_shown NOTIFY changed)
    Q_PROPERTY(QVariantMap emailsWords READ emails_words NOTIFY changed)
public:
    explicit PromptCards(shell::Shell& shell, QObject* parent = nullptr);

    bool name_shown() const;
    bool keep_busy() const;
    QVariantMap name_words() const;
    bool passkey_shown() const;
    bool passkey_adding() const;
    QString passkey_error() const;
    QVariantMap passkey_words() const;
    bool emails_shown() const { return emails_offer(emails_facts(*shell_)).has_value(); }
    QVariantMap emails_words() const;

    Q_INVOKABLE void keepName();
    Q_INVOKABLE void chooseName();
    Q_INVOKABLE void addPasskey();
    Q_INVOKABLE void passkeyNotNow();
    Q_INVOKABLE void emailsYes();
    Q_INVOKABLE void emailsNo();

private:
    shell::Shell* shell_;
};

}  // namespace morvane::prompt_cards
