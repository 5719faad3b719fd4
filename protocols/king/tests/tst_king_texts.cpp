// The game's wording in five languages and the names of hands, bids, trumps and cards.

#include <QRegularExpression>
#include <QTest>

#include <set>

#include "morvane-kit/text/text.h"
#include "protocols/king/src/lib/texts.h"

using namespace king;

namespace {
// Switches the global text language for one scope and puts the earlier one back at its end, so a
// failed QCOMPARE, which returns from the test early, still can't leak a language into the next
// test. Two of these in one scope unwind in reverse: a later "pt" goes back to "en" before "en"
// goes back to what stood first.
struct Language {
    // The member is filled before the body runs, so it reads the old language and not the new tag.
    explicit Language(std::string tag) : was(morvane_kit::text::language()) { morvane_kit::text::set_language(std::move(tag)); }
    ~Language() { morvane_kit::text::set_language(was); }
    std::string was;
};
// Reads the bytes as UTF-8, which the suit signs and accented letters below depend on.
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

class TestKingTexts : public QObject {
    Q_OBJECT
private slots:
    void every_key_has_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // The exact count is pinned, so adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t(75));
        // Matches lower-case letters and underscores only. A placeholder with a digit or capital
        // in its name would go unseen in both texts and so not be compared.
        const QRegularExpression holder(QStringLiteral("%\\{[a-z_]+\\}"));
        const auto holders = [&](const QString& text) {
            // A multiset ignores order, since languages place words differently, but still counts
            // repeats: a placeholder used twice in English must stand twice in the translation.
            std::multiset<QString> out;
            for (auto it = holder.globalMatch(text); it.hasNext();) out.insert(it.next().captured());
            return out;
        };
        for (const auto key : keys) {
            const QString en = q(text(key, "en"));
            for (const auto language : morvane_kit::text::LANGUAGES) {
                // The language comes first here, while text takes the key first. The optional
                // result lets a missing wording show, where text would hand back some string
                // anyway.
                const auto found = try_text(language, key);
                QVERIFY2(found && !found->empty(), key.data());
                QCOMPARE(holders(q(*found)), holders(en));
            }
        }
    }

    void lookup_falls_back_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // The region part is dropped: "pt-BR" is answered from "pt". An unsupported or empty
        // language gets English, and an unknown key comes back as itself.
        QTest::newRow("region") << "king.pass" << "pt-BR" << "Passar";
        QTest::newRow("german to english") << "king.pass" << "de" << "Pass";
        QTest::newRow("empty") << "king.pass" << "" << "Pass";
        QTest::newRow("unknown key") << "king.nothing" << "sv" << "king.nothing";
        // Placeholders come back unfilled from a plain lookup.
        QTest::newRow("swedish detail one") << "king.detail.one" << "sv" << "Given %{score} · %{count} stick";
        QTest::newRow("called pt") << "king.replay.called" << "pt" << "%{name} chamou 8 ou nulos";
    }
    void lookup_falls_back() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(q(king::text(key.toStdString(), language.toStdString())), text);
        QVERIFY(!try_text("en", "king.nothing"));
    }

    void hand_names_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("translated");  // "-" for none
        QTest::newRow("homens") << "kings_and_jacks" << false << true << "en" << "Homens" << "No kings or jacks";
        QTest::newRow("names off") << "kings_and_jacks" << false << false << "en" << "No kings or jacks" << "-";
        QTest::newRow("pt same") << "tricks" << false << true << "pt" << "Vazas" << "-";
        // The down flag wins over the rule: "positive" with down set is named "Nulos", not "Mão
        // positiva".
        QTest::newRow("nulos") << "positive" << true << true << "en" << "Nulos" << "No tricks, -75 each";
        QTest::newRow("positive pt") << "positive" << false << true << "pt" << "Mão positiva" << "-";
        // Even in Portuguese a second text appears when the traditional name and the rule's
        // wording differ. "Vazas" above has none.
        QTest::newRow("big chief pt") << "king_of_hearts" << false << true << "pt" << "King (The Big Chief)"
                                      << "Rei de copas (The Big Chief)";
        QTest::newRow("down any rule") << "hearts" << true << false << "fr" << "Pas de plis, -75 chacun" << "-";
        // The rule's text key is shown when no wording exists, and it gets no translation although
        // Portuguese names are on.
        QTest::newRow("unknown") << "sevens" << false << true << "en" << "king.rule.sevens" << "-";
    }
    void hand_names() {
        QFETCH(QString, rule);
        QFETCH(bool, down);
        QFETCH(bool, portuguese);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, translated);
        const auto got = hand_name(rule.toStdString(), down, portuguese, language.toStdString());
        QCOMPARE(q(got.name), name);
        // A dash stands for an absent translation, so one string column can hold both cases.
        QCOMPARE(got.translated ? q(*got.translated) : QStringLiteral("-"), translated);
    }

    void values_in_words() {
        const Language en("en");
        QCOMPARE(q(bid_name(3, false)), QStringLiteral("3 up"));
        QCOMPARE(q(bid_name(0, true)), QStringLiteral("0 down"));
        // U+FE0E after the suit asks for the plain text glyph instead of an emoji.
        QCOMPARE(q(trump_name("hearts")), QString::fromUtf8("\u2665\uFE0E"));
        QCOMPARE(q(trump_name("none")), QStringLiteral("No trump"));
        QCOMPARE(q(trump_name("")), QStringLiteral("No trump"));
        // Matching is case-sensitive, so "Hearts" falls to the same answer as an empty name.
        QCOMPARE(q(trump_name("Hearts")), QStringLiteral("No trump"));
        QCOMPARE(q(card_name({cards::Suit::Hearts, 12})), QString::fromUtf8("Q\u2665\uFE0E"));
        QCOMPARE(q(card_name({cards::Suit::Spades, 10})), QString::fromUtf8("10\u2660\uFE0E"));
        QCOMPARE(q(signed_text(0)), QStringLiteral("0"));
        QCOMPARE(q(signed_text(7)), QStringLiteral("+7"));
        QCOMPARE(q(signed_text(-75)), QStringLiteral("-75"));
        // The lowest 64-bit value has no positive counterpart, so code that negated it before
        // printing would overflow.
        QCOMPARE(q(signed_text(std::numeric_limits<std::int64_t>::min())), QStringLiteral("-9223372036854775808"));
        // From here to the end of the test, lookups without a language speak Portuguese.
        const Language pt("pt");
        QCOMPARE(q(trump_name("none")), QStringLiteral("Sem trunfo"));
    }

    void filling_leaves_unknown_placeholders() {
        QCOMPARE(q(morvane_kit::text::fill("%{name} bid %{bid}", {{"name", "Ann"}})), QStringLiteral("Ann bid %{bid}"));
    }
};

// These checks need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKingTexts)
#include "tst_king_texts.moc"
