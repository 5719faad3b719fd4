// Setting definitions and their values, applying them to the program, changing them,
// and the rows of a quick settings panel.

#include <QtTest>

#include <filesystem>

#include "kit_fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/patch.h"
#include "morvane-kit/text/text.h"

using namespace morvane_kit;
using settings::Json;

namespace {

// The first entry is the default: it is what reads back when nothing usable is stored, and
// choosing it removes the stored value.
inline constexpr settings::ChoiceValue boards[] = {{"wood", "chess.board.wood"}, {"slate", "chess.board.slate"}};
// The last field names the game, so the value lives under games/chess and not under app.
inline constexpr settings::Choices CHESS_BOARD{"board", "settings.board_design", boards, "chess"};
// On by default and without a hint. A default of true lets the tests tell a missing value from a
// stored false.
inline constexpr settings::Toggle CHESS_LEGAL{"highlight_legal_moves", "settings.highlight_legal_moves",
                                              std::nullopt, "chess", true};

// The picture rows of the quick panel take a painter function. The tests look only at the order of
// the rows, so it draws nothing.
void paint_nothing(QPainter&, const QRectF&, std::size_t) {}

// Comparing the dumped text checks the order of the members as well as their values, and a failure
// shows both documents.
QString dumped(const Json& value) { return QString::fromStdString(value.dump()); }

// A store whose signed-in player "p" has this settings object.
settings::Store player_with(const char* section) {
    settings::Store store;
    store.player = "p";
    // Indexing creates the missing objects on the way, so an empty root is enough to start from.
    store.root["players"]["p"] = Json::parse(section);
    return store;
}

}  // namespace

class SettingsApplyTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and each row of its data. Language, letters and
    // card terms are state of the whole process, so a test that ends in Swedish would otherwise
    // change the result of the next one.
    void init() {
        text::set_language("en");
        settings::set_letters(std::nullopt);
        settings::TERMS_IN_PORTUGUESE = false;
    }

    // Anything that cannot be read as one of the choices falls back to index 0: a missing key, a
    // value of the wrong type or an unknown name. The older name "pt" for card letters is still
    // understood and reads as choice 3, whose own name is "fr".
    void reading_choices_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("which");  // 0 card letters, 1 appearance, 2 the chess board
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("an older key") << R"({"app":{"card_letters":"pt"}})" << 0 << 3 << "fr";
        QTest::newRow("the key itself") << R"({"app":{"card_letters":"sv"}})" << 0 << 2 << "sv";
        QTest::newRow("not a string") << R"({"app":{"appearance":true}})" << 1 << 0 << "system";
        QTest::newRow("no such choice") << R"({"app":{"appearance":"blue"}})" << 1 << 0 << "system";
        QTest::newRow("nothing stored") << "{}" << 1 << 0 << "system";
        // Both places hold a board here. The definition names a game, so the value under
        // games/chess counts and the one under app is ignored.
        QTest::newRow("a game's setting") << R"({"games":{"chess":{"board":"slate"}},"app":{"board":"wood"}})" << 2
                                          << 1 << "slate";
        QTest::newRow("a game's setting is not read from app") << R"({"app":{"board":"slate"}})" << 2 << 0 << "wood";
    }
    void reading_choices() {
        QFETCH(QString, section);
        QFETCH(int, which);
        QFETCH(int, index);
        QFETCH(QString, chosen);
        kit_fixture::Desk desk(player_with(section.toUtf8().constData()));
        // The order must match the numbers in the "which" column.
        const settings::Choices* definitions[] = {&settings::CARD_LETTERS, &settings::APPEARANCE, &CHESS_BOARD};
        const auto& definition = *definitions[which];
        // Index, stored name and label are three views of one choice, so all three are checked
        // against the same row.
        QCOMPARE(settings::choice(definition, desk.context), std::size_t(index));
        QCOMPARE(QString::fromUtf8(settings::chosen(definition, desk.context).data()), chosen);
        QCOMPARE(settings::chosen_label(definition, desk.context), definition.choices[index].label);
    }

    void without_a_player_everything_reads_as_default() {
        auto store = player_with(R"({"app":{"appearance":"dark","boards_grow":true}})");
        // The stored values stay in place under "p"; only the player is taken away. Reading needs
        // a player to find the section, so all three settings give their defaults, which for
        // PLAYABLE is true.
        store.player.reset();
        kit_fixture::Desk desk(std::move(store));
        QCOMPARE(settings::choice(settings::APPEARANCE, desk.context), std::size_t{0});
        QVERIFY(!settings::toggle(settings::BOARDS_GROW, desk.context));
        QVERIFY(settings::toggle(settings::PLAYABLE, desk.context));
    }

    void reading_toggles_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("grow");
        QTest::addColumn<bool>("legal");
        QTest::newRow("defaults") << "{}" << false << true;
        QTest::newRow("stored") << R"({"app":{"boards_grow":true},"games":{"chess":{"highlight_legal_moves":false}}})"
                                << true << false;
        // A number or a string is not turned into a boolean. 1 does not switch the first on and
        // "no" does not switch the second off; both keep their defaults.
        QTest::newRow("not booleans") << R"({"app":{"boards_grow":1},"games":{"chess":{"highlight_legal_moves":"no"}}})"
                                      << false << true;
    }
    void reading_toggles() {
        QFETCH(QString, section);
        QFETCH(bool, grow);
        QFETCH(bool, legal);
        kit_fixture::Desk desk(player_with(section.toUtf8().constData()));
        QCOMPARE(settings::toggle(settings::BOARDS_GROW, desk.context), grow);
        QCOMPARE(settings::toggle(CHESS_LEGAL, desk.context), legal);
    }

    // An explicit "on" or "off" decides by itself. Left at the default, movement is the opposite
    // of the desktop's wish for reduced motion.
    void moving_follows_the_choice_or_the_desktop_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("moving");
        QTest::newRow("system, not reduced") << "" << false << true;
        QTest::newRow("system, reduced") << "" << true << false;
        QTest::newRow("on while reduced") << "on" << true << true;
        QTest::newRow("off") << "off" << false << false;
    }
    void moving_follows_the_choice_or_the_desktop() {
        QFETCH(QString, stored);
        QFETCH(bool, reduced);
        QFETCH(bool, moving);
        kit_fixture::Desk desk(player_with("{}"));
        // An empty column means that the key is left out entirely, not that an empty string is
        // stored.
        if (!stored.isEmpty()) desk.edit().root["players"]["p"]["app"]["movement"] = stored.toStdString();
        desk.motion.reduce = reduced;
        QCOMPARE(settings::moving(desk.context), moving);
    }

    // The part before the separator is what counts, in either case and with "_" or "-". It has to
    // be a whole two-letter code: "eng" is not cut down to "en".
    void language_for_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::newRow("posix") << "pt_BR" << "pt";
        QTest::newRow("upper case") << "EN-us" << "en";
        QTest::newRow("bare") << "it" << "it";
        QTest::newRow("system") << "system" << "";
        QTest::newRow("three letters") << "eng" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("unsupported") << "de_DE" << "";
    }
    void language_for() {
        QFETCH(QString, tag);
        QFETCH(QString, code);
        const auto found = settings::language_for(tag.toStdString());
        // No language found becomes an empty QString, which equals the "" of the rows. The size is
        // passed along because a view need not end in a zero.
        QCOMPARE(found ? QString::fromUtf8(found->data(), found->size()) : QString(), code);
    }

    // A supported forced tag comes first, then the player's choice, then the first supported entry
    // of the system's list, and English at the end. In the first row "de_DE" is not supported, so
    // the search goes on to "sv_SE".
    void the_interface_language_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("language");
        QTest::newRow("system: the first supported") << "" << QStringList{"de_DE", "sv_SE"} << "" << "sv";
        QTest::newRow("system: none supported") << "" << QStringList{"de_DE"} << "" << "en";
        QTest::newRow("system: no languages") << "" << QStringList{} << "" << "en";
        QTest::newRow("a choice wins over the system") << "pt" << QStringList{"sv-SE"} << "" << "pt";
        QTest::newRow("forced wins over the choice") << "pt" << QStringList{"sv-SE"} << "fr-CA" << "fr";
        // Falling through leads to the system's list and not to the player's choice: "de" is not
        // supported, yet the stored "pt" is passed over and "it-IT" decides.
        QTest::newRow("an unsupported forced tag falls through") << "pt" << QStringList{"it-IT"} << "de" << "it";
    }
    void the_interface_language() {
        QFETCH(QString, stored);
        QFETCH(QStringList, system);
        QFETCH(QString, forced);
        QFETCH(QString, language);
        kit_fixture::Desk desk(player_with("{}"));
        if (!stored.isEmpty()) desk.edit().root["players"]["p"]["app"]["language"] = stored.toStdString();
        // Clears whatever list the fixture starts with, so that the row alone sets the system's
        // languages.
        desk.languages.clear();
        for (const auto& tag : system) desk.languages.push_back(tag.toStdString());
        // The forced tag is a global of the context and has to be in place before the settings are
        // applied.
        if (!forced.isEmpty()) desk.context.globals().install(settings::ForcedLanguage{forced.toStdString()});
        settings::apply(desk.context);
        QCOMPARE(QString::fromStdString(text::language()), language);
    }

    // Terms and letters each follow the app language until they have a value of their own, and
    // neither follows the other. With terms in Portuguese and the app in English, the letters stay
    // English.
    void card_terms_and_letters_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("letters");
        QTest::newRow("follow the language") << R"({"app":{"language":"it"}})" << "it" << "it";
        QTest::newRow("terms in portuguese") << R"({"app":{"card_terms":"pt"}})" << "pt" << "en";
        QTest::newRow("swedish letters") << R"({"app":{"language":"it","card_letters":"sv"}})" << "it" << "sv";
        QTest::newRow("the older key of french letters") << R"({"app":{"card_letters":"pt"}})" << "en" << "fr";
    }
    void card_terms_and_letters() {
        QFETCH(QString, section);
        QFETCH(QString, terms);
        QFETCH(QString, letters);
        kit_fixture::Desk desk(player_with(section.toUtf8().constData()));
        settings::apply(desk.context);
        QCOMPARE(QString::fromStdString(settings::term_locale()), terms);
        QCOMPARE(QString::fromStdString(settings::letters_language()), letters);
    }

    void card_terms_go_back_to_the_app_language() {
        kit_fixture::Desk desk(player_with(R"({"app":{"card_terms":"pt"}})"));
        settings::apply(desk.context);
        QCOMPARE(settings::term_locale(), std::string("pt"));
        // No call to apply() follows, because set_choice applies the settings itself. Index 0 is
        // the default, so the terms return to the app language, here English.
        settings::set_choice(settings::CARD_TERMS, 0, desk.context);
        QCOMPARE(settings::term_locale(), std::string("en"));
    }

    void appearance_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("forced");  // -1 none, else a Mode
        QTest::addColumn<bool>("system_dark");
        QTest::addColumn<int>("request");  // -1 none, else a Mode
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << "dark" << -1 << false << int(Mode::Dark) << true;
        QTest::newRow("forced light wins") << "dark" << int(Mode::Light) << true << int(Mode::Light) << false;
        // Following the system means asking for no mode at all. The request is empty, and only the
        // theme takes up what the desktop reports.
        QTest::newRow("system dark") << "" << -1 << true << -1 << true;
        QTest::newRow("system light") << "system" << -1 << false << -1 << false;
        QTest::newRow("light on a dark desktop") << "light" << -1 << true << int(Mode::Light) << false;
    }
    void appearance() {
        QFETCH(QString, stored);
        QFETCH(int, forced);
        QFETCH(bool, system_dark);
        QFETCH(int, request);
        QFETCH(bool, dark);
        kit_fixture::Desk desk(player_with("{}"));
        if (!stored.isEmpty()) desk.edit().root["players"]["p"]["app"]["appearance"] = stored.toStdString();
        if (forced >= 0) desk.context.globals().install(settings::ForcedAppearance{Mode(forced)});
        desk.appearance.system_dark = system_dark;

        settings::apply(desk.context);
        const auto wanted = request < 0 ? std::nullopt : std::optional(Mode(request));
        // Exactly one request must have been made. An empty one counts as well: the rows that
        // follow the system expect a list holding one nullopt, not an empty list.
        QCOMPARE(desk.appearance.requests, std::vector{wanted});
        QCOMPARE(desk.context.globals().get<settings::Chrome>().request, wanted);
        const auto& theme = desk.context.globals().get<settings::Theme>();
        QCOMPARE(theme.dark, dark);
        // The backdrop is black in both modes, with more cover on a dark theme: 0.6 against 0.35.
        QCOMPARE(theme.backdrop, QColor::fromRgbF(0, 0, 0, dark ? 0.6f : 0.35f));

        // Applying again without a change does not ask the desktop again.
        settings::apply(desk.context);
        QCOMPARE(desk.appearance.requests.size(), std::size_t{1});
    }

    void the_theme_is_written_only_when_it_changes() {
        kit_fixture::Desk desk(player_with("{}"));
        int writes = 0;
        // Counts how often the global is written. The result is held to the end of the test so
        // that the watch lasts as long as the checks.
        auto watched = desk.context.globals().observe<settings::Theme>(&desk.context, [&] { ++writes; });
        desk.appearance.system_dark = true;
        settings::apply(desk.context);
        // Lets the event loop run until the count is reached, so a notification that is delivered
        // later is counted too.
        QTRY_COMPARE(writes, 1);
        settings::apply(desk.context);
        // Gives a late notification time to arrive. Without the wait, the check that nothing was
        // written could pass too early.
        QTest::qWait(10);
        QCOMPARE(writes, 1);
        desk.appearance.system_dark = false;
        settings::apply(desk.context);
        QTRY_COMPARE(writes, 2);
        QVERIFY(!desk.context.globals().get<settings::Theme>().dark);
    }

    void set_player_stores_applies_and_redraws() {
        kit_fixture::Desk desk;
        // Puts the settings of "ann" in the store while nobody is signed in, so that signing in is
        // what brings them into use.
        desk.edit().root = Json::parse(R"({"players":{"ann":{"app":{"language":"sv"}}}})");
        // The spy must exist before the change, or it would miss the signal.
        QSignalSpy redraws(&desk.context, &Context::invalidated);
        settings::set_player("ann", desk.context);
        QCOMPARE(desk.store().player, std::optional<std::string>("ann"));
        QCOMPARE(desk.store().last_player(), std::optional<std::string>("ann"));
        QCOMPARE(text::language(), std::string("sv"));
        // wait() succeeds only for a signal that arrives while it runs. The redraw therefore has
        // to come from the event loop, after set_player has returned.
        QVERIFY(redraws.wait(1000));

        // Signing out clears the current player but keeps the name of the last one, ready for the
        // next start. With no section to read, the language goes back to English.
        settings::set_player(std::nullopt, desk.context);
        QVERIFY(!desk.store().player);
        QCOMPARE(settings::last_player(desk.context), std::optional<std::string>("ann"));
        QCOMPARE(text::language(), std::string("en"));
    }

    // Index 7 is beyond the three choices and is treated like the default. Both cases must remove
    // the value that was stored before.
    void set_choice_never_stores_the_default_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the first") << 0 << "none";
        QTest::newRow("past the last") << 7 << "none";
        QTest::newRow("the last") << 2 << "\"dark\"";
    }
    void set_choice_never_stores_the_default() {
        QFETCH(int, index);
        QFETCH(QString, stored);
        // Starts from a stored "light", so that "none" proves a removal and not just a missing
        // write.
        kit_fixture::Desk desk(player_with(R"({"app":{"appearance":"light"}})"));
        settings::set_choice(settings::APPEARANCE, std::size_t(index), desk.context);
        const Json* value = desk.store().stored({"app", "appearance"});
        // A stored string is dumped with its quotes, so the bare word none cannot be mistaken for
        // a value.
        QCOMPARE(value ? dumped(*value) : QString("none"), stored);
        // The theme has already changed at this point, which shows that set_choice applies the
        // settings as well as storing them.
        QCOMPARE(desk.context.globals().get<settings::Theme>().dark, stored == "\"dark\"");
    }

    void choosing_dark_then_the_default_again() {
        kit_fixture::Desk desk(player_with("{}"));
        // Drops the empty section that player_with made, so the dumps below show just what
        // set_choice writes.
        desk.edit().root = Json::object();
        settings::set_choice(settings::APPEARANCE, 2, desk.context);
        // The pending patch is recorded before the player's settings are stored.
        QCOMPARE(dumped(desk.store().root),
                 QString(R"({"pending":{"p":{"app":{"appearance":"dark"}}},"players":{"p":{"app":{"appearance":"dark"}}}})"));
        settings::set_choice(settings::APPEARANCE, 0, desk.context);
        // Going back to the default leaves a null in the pending patch, which in a merge patch
        // means remove, so the server learns of it too. Locally the value goes, and the objects it
        // leaves empty go with it, up to "players".
        QCOMPARE(dumped(desk.store().root), QString(R"({"pending":{"p":{"app":{"appearance":null}}}})"));
    }

    void set_choice_without_a_player_still_applies_and_redraws() {
        kit_fixture::Desk desk;
        QSignalSpy redraws(&desk.context, &Context::invalidated);
        settings::set_choice(settings::APPEARANCE, 2, desk.context);
        // With no player there is no section to write to, and the root is not even turned into an
        // object.
        QVERIFY(desk.store().root.is_null());
        // The global is there because the settings were applied, although nothing was stored.
        QVERIFY(desk.context.globals().find<settings::Chrome>());
        QVERIFY(redraws.wait(1000));
    }

    void set_toggle_stores_only_what_differs_from_the_default() {
        // Swedish is stored but not applied. If a toggle applied the settings, the language
        // checked below would turn to "sv".
        kit_fixture::Desk desk(player_with(R"({"app":{"language":"sv"}})"));
        QSignalSpy redraws(&desk.context, &Context::invalidated);
        // True is the default of this toggle, so the call leaves no key behind. The false that
        // follows differs from it and is stored.
        settings::set_toggle(settings::PLAYABLE, true, desk.context);
        QVERIFY(!desk.store().stored({"app", "show_playable"}));
        settings::set_toggle(settings::PLAYABLE, false, desk.context);
        QCOMPARE(*desk.store().stored({"app", "show_playable"}), Json(false));
        settings::set_toggle(CHESS_LEGAL, false, desk.context);
        QCOMPARE(*desk.store().stored({"games", "chess", "highlight_legal_moves"}), Json(false));
        QCOMPARE(text::language(), std::string("en"));  // a toggle does not apply the settings
        QVERIFY(redraws.wait(1000));
    }

    void set_stored_records_and_redraws() {
        kit_fixture::Desk desk(player_with("{}"));
        QSignalSpy redraws(&desk.context, &Context::invalidated);
        // Takes a bare path instead of a definition, for values that are not a choice or a toggle.
        // The value goes into the player's settings and, under the same path, into the pending
        // patch.
        settings::set_stored({"games", "tile-rummy", "zoom"}, Json(3), desk.context);
        QCOMPARE(settings::stored({"games", "tile-rummy", "zoom"}, desk.context), std::optional(Json(3)));
        QCOMPARE(dumped(*desk.store().pending("p")), QString(R"({"games":{"tile-rummy":{"zoom":3}}})"));
        QVERIFY(redraws.wait(1000));
        settings::set_stored({"games", "tile-rummy", "zoom"}, std::nullopt, desk.context);
        // Removing the one value also removes the objects it leaves empty, so even "games" is
        // gone.
        QVERIFY(!settings::stored({"games"}, desk.context));
    }

    void the_server_exchange_applies_and_redraws() {
        kit_fixture::Desk desk(player_with("{}"));
        QSignalSpy redraws(&desk.context, &Context::invalidated);
        // Carries the player, the document of the server and its revision. The new document takes
        // effect at once, without a separate call to apply().
        settings::fetched("p", Json::parse(R"({"app":{"language":"fr"}})"), 3, desk.context);
        QCOMPARE(text::language(), std::string("fr"));
        QCOMPARE(desk.store().revision("p"), std::optional<std::uint64_t>(3));
        QVERIFY(redraws.wait(1000));
        // Here the second argument is the patch that went out, empty in this case, and the third
        // is the answer of the server. The answer is applied just as a fetched document is.
        settings::sent("p", Json::object(), Json::parse(R"({"app":{"language":"it"}})"), 4, desk.context);
        QCOMPARE(text::language(), std::string("it"));
    }

    void settings_survive_a_restart_and_reach_the_server() {
        QTemporaryDir dir;
        // The folder "morvane" does not exist yet in the fresh directory. Loading has to cope with
        // a missing file, and saving has to create the folder.
        const auto file = std::filesystem::path(dir.path().toStdString()) / "morvane" / "settings.json";
        Json patch;
        {
            // Each block plays one run of the program. Its desk is gone before the next one loads
            // the same file, so what the next run sees has come from the disk.
            kit_fixture::Desk desk(settings::Store::load(file));
            settings::set_player("ann", desk.context);
            settings::set_choice(settings::APPEARANCE, 2, desk.context);
            settings::set_choice(settings::LANGUAGE, 2, desk.context);
            settings::set_toggle(settings::BOARDS_GROW, true, desk.context);
            settings::set_toggle(CHESS_LEGAL, true, desk.context);  // the default: nothing stored
            // Takes a copy, since the patch inside the store goes away with this desk.
            patch = *desk.store().pending("ann");
        }
        {
            kit_fixture::Desk desk(settings::Store::load(file));
            QVERIFY(!desk.store().player);  // nobody is signed in after a start
            // The remembered name signs the player in again, and that also applies the stored
            // language, checked two lines further on.
            settings::set_player(settings::last_player(desk.context), desk.context);
            QCOMPARE(settings::chosen(settings::APPEARANCE, desk.context), std::string_view("dark"));
            QCOMPARE(text::language(), std::string("sv"));
            QVERIFY(settings::toggle(settings::BOARDS_GROW, desk.context));
            // Changes that have not reached the server must outlive a restart, or they would be
            // lost to other computers.
            QCOMPARE(dumped(*desk.store().pending("ann")), dumped(patch));
            QCOMPARE(dumped(patch), QString(R"({"app":{"appearance":"dark","language":"sv","boards_grow":true}})"));

            // The server takes the patch and answers its document, which holds a value
            // from another computer.
            Json document = Json::parse(R"({"app":{"times":"relative"}})");
            // Stands in for the server by merging the patch into its own document.
            settings::merge_patch(document, patch);
            // The patch handed back is the whole of what was pending and nothing has changed
            // since, so no pending patch remains.
            settings::sent("ann", patch, document, 12, desk.context);
            QVERIFY(!desk.store().pending("ann"));
            QCOMPARE(settings::chosen(settings::TIMES, desk.context), std::string_view("relative"));
        }
        // The third start reads the root directly, without signing in, to see just what was saved.
        kit_fixture::Desk desk(settings::Store::load(file));
        QCOMPARE(desk.store().revision("ann"), std::optional<std::uint64_t>(12));
        QVERIFY(!desk.store().pending("ann"));
        // "times" comes first because the patch was merged into the document of the server. The
        // local settings were replaced by that answer; merging the answer into them would have put
        // "times" last.
        QCOMPARE(dumped(*settings::at(desk.store().root, {"players", "ann"})),
                 QString(R"({"app":{"times":"relative","appearance":"dark","language":"sv","boards_grow":true}})"));
    }

    void the_quick_panel_orders_its_rows() {
        // The switch is given before the board pictures on purpose. The panel has to move the
        // pictures ahead of it.
        const settings::Setting main[] = {settings::Setting::switch_(CHESS_LEGAL),
                                          settings::Setting::board_pictures(CHESS_BOARD, paint_nothing)};
        const settings::Setting second[] = {settings::Setting::card_pictures(settings::CARD_BACK, paint_nothing)};
        // Passing true asks for the board theme row, and the text is the reason for showing that
        // row dimmed. One row for the theme, two from main and one from second make four.
        const auto rows = settings::quick(main, second, true, QString("Wood covers the table"));
        QCOMPARE(rows.size(), std::size_t{4});
        // Compares addresses, so the row must point at the kit's own definition and not at a copy.
        // A row counts as shared when its setting belongs to no game, as with the board theme and
        // the card back.
        QVERIFY(rows[0].setting.choices == &settings::BOARD_THEME && rows[0].shared);
        QCOMPARE(rows[0].dimmed, std::optional<QString>("Wood covers the table"));
        QVERIFY(rows[1].setting.kind == settings::Setting::Kind::BoardPictures && !rows[1].shared && !rows[1].dimmed);
        QVERIFY(rows[2].setting.toggle == &CHESS_LEGAL && !rows[2].shared);
        QVERIFY(rows[3].setting.choices == &settings::CARD_BACK && rows[3].shared);

        // With false there is no theme row, and the second list is empty, so the two rows of main
        // are left, pictures first.
        const auto without = settings::quick(main, {}, false, std::nullopt);
        QCOMPARE(without.size(), std::size_t{2});
        QVERIFY(without[0].setting.kind == settings::Setting::Kind::BoardPictures);
    }

    void choice_controls_mark_the_current_choice() {
        kit_fixture::Desk desk(player_with(R"({"app":{"times":"relative"}})"));
        const auto items = settings::choice_items(settings::TIMES, desk.context);
        QCOMPARE(items.size(), std::size_t{3});
        // "relative" is the third of the choices. Exactly one item may be marked, so the other two
        // are checked as well.
        QVERIFY(!items[0].current && !items[1].current && items[2].current);
        // The label is still the key of a text, not the translated words.
        QCOMPARE(items[1].label, std::string_view("settings.times.clock_12"));
        // The index is the one that set_choice takes, so an item can be handed on as it is.
        QCOMPARE(items[2].index, std::size_t{2});
    }

    void every_shared_label_is_a_kit_text() {
        // A new setting shared by all games has to be added to this list by hand to have its texts
        // checked.
        const settings::Choices* choices[] = {&settings::LANGUAGE,   &settings::APPEARANCE, &settings::BOARD_THEME,
                                              &settings::TIMES,      &settings::MOVEMENT,   &settings::CARD_TERMS,
                                              &settings::CARD_BACK,  &settings::CARD_LETTERS};
        for (const auto* definition : choices) {
            QVERIFY(text::lookup(definition->label, "en"));
            // The message names the missing key, as the loop would otherwise not show which option
            // failed.
            for (const auto& option : definition->choices) QVERIFY2(text::lookup(option.label, "en"), option.label.data());
        }
        for (const auto* toggle : {&settings::BOARDS_GROW, &settings::PLAYABLE}) {
            QVERIFY(text::lookup(toggle->label, "en"));
            // Both toggles listed here have a hint, so it is read without a check. One without a
            // hint, such as the chess toggle above, could not join this loop as it stands.
            QVERIFY(text::lookup(*toggle->hint, "en"));
        }
        // Choice 3 is the one that the older name "pt" also leads to, so its label has to name
        // both languages.
        QCOMPARE(QString::fromUtf8(text::lookup(settings::CARD_LETTERS.choices[3].label, "en")->data()),
                 QString("French and Portuguese (A R D V)"));
    }
};

// Runs with a core application and no window system. The tests wait for signals, so they need an
// event loop, but they open no windows.
QTEST_GUILESS_MAIN(SettingsApplyTest)
#include "tst_settings_apply.moc"
