/*
 * Produces what a Linux desktop needs to show the program in its menus and software centres: a
 * desktop entry, an AppStream description and the icon in several sizes. The texts come from one
 * table of languages, which both entry and metainfo walk, each with its own escaping. write puts
 * everything below a share folder, in a fixed order, and stops writing at the first error. The
 * files refer to each other by the names in service, so the entry's icon, the description's
 * launchable and the file names on disk have to agree.
 */
#include "morvane/start/desktop_files.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "morvane/start/folders.h"
#include "morvane/start/service.h"
#include "morvane/update/version.h"
#include "morvane/update/whats_new.h"

namespace morvane::desktop_files {

namespace {

using morvane_api::types::Release;

// One language's words for the desktop: the summary doubles as the entry's comment.
struct Words {
    // The code as it stands in "Name[sv]" and in xml:lang. The value "en" is compared by name and
    // gets neither, which marks its text as the untranslated one.
    std::string_view language;
    std::string_view summary;
    // Two paragraphs, and metainfo loops over exactly two: a third needs both the size here and
    // that loop changed.
    std::string_view description[2];
    // What the program is, for menus that show it beside the name.
    std::string_view generic_name;
    // Search words of the launchers, each ended by ";".
    std::string_view keywords;
};

constexpr std::string_view NAME = "Morvane";

// English first: it is the untranslated value. French keeps a no-break space before ":".
constexpr Words words[] = {
    {"en",
     "Turn-based board and card games with friends",
     {"Morvane brings twenty-five turn-based games to your desktop, from Four in a row, Chess and Go to card "
      "games and Sudoku. Play with friends, strangers or computer players at your own pace: each game waits for "
      "your move.",
      "See at a glance where it is your turn, chat in every game, with friends and in groups, and get a desktop "
      "notification when a move is yours."},
     "Turn-based Games",
     "board;card;game;turn-based;multiplayer;friends;chess;go;sudoku;"},
    {"sv",
     "Turordningsbaserade bräd- och kortspel med vänner",
     {"Morvane ger dig tjugofem turordningsbaserade spel på skrivbordet, från fyra i rad, schack och go till "
      "kortspel och sudoku. Spela med vänner, främlingar eller datorspelare i din egen takt: varje parti väntar "
      "på ditt drag.",
      "Se direkt var det är din tur, chatta i varje parti, med vänner och i grupper, och få en "
      "skrivbordsavisering när det är ditt drag."},
     "Turordningsbaserade spel",
     "brädspel;kortspel;spel;turordning;flerspelare;vänner;schack;go;sudoku;"},
    {"fr",
     "Jeux de plateau et de cartes au tour par tour entre amis",
     {"Morvane réunit sur votre bureau vingt-cinq jeux au tour par tour, du quatre en ligne, des échecs et du go "
      "aux jeux de cartes et au sudoku. Jouez avec des amis, des inconnus ou des joueurs ordinateur, à votre "
      "rythme\u00a0: chaque partie attend votre coup.",
      "Voyez d'un coup d'œil où c'est votre tour, discutez dans chaque partie, entre amis et en groupe, et "
      "recevez une notification quand c'est à vous de jouer."},
     "Jeux au tour par tour",
     "plateau;cartes;jeu;tour par tour;multijoueur;amis;échecs;go;sudoku;"},
    {"pt",
     "Jogos de tabuleiro e de cartas por turnos com amigos",
     {"O Morvane traz para o seu ambiente de trabalho vinte e cinco jogos por turnos, do quatro em linha, xadrez "
      "e go aos jogos de cartas e ao sudoku. Jogue com amigos, desconhecidos ou jogadores do computador, ao seu "
      "ritmo: cada jogo espera pela sua jogada.",
      "Veja num relance onde é a sua vez, converse em cada jogo, com amigos e em grupos, e receba uma "
      "notificação quando for a sua vez de jogar."},
     "Jogos por turnos",
     "tabuleiro;cartas;jogo;por turnos;multijogador;amigos;xadrez;go;sudoku;"},
    {"it",
     "Giochi da tavolo e di carte a turni con gli amici",
     {"Morvane porta sul tuo desktop venticinque giochi a turni, da quattro in fila, scacchi e go ai giochi di "
      "carte e al sudoku. Gioca con amici, sconosciuti o giocatori del computer, al tuo ritmo: ogni partita "
      "aspetta la tua mossa.",
      "Vedi a colpo d'occhio dove tocca a te, chatta in ogni partita, con gli amici e nei gruppi, e ricevi una "
      "notifica quando è il tuo turno."},
     "Giochi a turni",
     "tavolo;carte;gioco;a turni;multigiocatore;amici;scacchi;go;sudoku;"},
};

// Screenshots the service publishes, by file name, with their English captions.
constexpr std::pair<std::string_view, std::string_view> screenshots[] = {
    {"dashboard.png", "The games where it is your turn"},
    {"chess.png", "A game of chess"},
};

// Ends in a slash because the file name is appended as it is.
constexpr std::string_view SCREENSHOTS = "https://morvane.app/screenshots/";

// Works in one pass over the input, so an ampersand it has just written is not escaped again: a<b
// & c becomes a&lt;b &amp; c. Apostrophes stay as they are, so the result belongs between tags or
// inside double-quoted attributes, not single-quoted ones. UTF-8 letters pass through byte by
// byte.
std::string xml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A desktop entry value: a line end or a backslash would change what the line says.
std::string value(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// An Exec argument: quoted, with the characters the desktop entry format reserves inside quotes escaped.
std::string exec_argument(std::string_view path) {
    bool plain = true;
    // Anything but ASCII letters, digits and / . - _ calls for quotes, so "/usr/bin/morvane" stays
    // bare while a path with a space does not. The cast matters because isalnum is undefined for
    // the negative values that a char of a UTF-8 letter can have.
    for (char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' || c == '_'))
            plain = false;
    if (plain) return std::string(path);
    std::string out = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += "\\\\";
        // A single percent sign starts a field code such as %u, so a literal one is doubled:
        // "100%" is written as "100%%".
        if (c == '%') out += '%';
        out += c;
    }
    return value(out + "\"");
}

// Replaces the file whole, making its folder first. Gives nothing on success, else a message that
// begins with the path concerned.
std::optional<std::string> put(const std::filesystem::path& file, std::string_view bytes) {
    if (auto made = folders::make_private(file.parent_path(), 0); !made) return file.string() + ": " + made.error();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked only after close, because buffered bytes may fail to reach the disk as late as that.
    // A file that never opened shows up here too: the stream is already in its failed state and
    // the write did nothing.
    if (!out) return file.string() + ": not written";
    return std::nullopt;
}

}  // namespace

// Leaves out the releases that update::newer places after the running version, so notes prepared
// ahead for a later one do not reach the software centres. The rest keep their order.
std::vector<Release> shipped_releases() {
    std::vector<Release> releases;
    for (auto& release : whats_new::own("en"))
        if (!update::newer(release.version, service::app_version)) releases.push_back(std::move(release));
    return releases;
}

// Writes the untranslated value of a key first and its translations after it, as "Comment=" and
// then "Comment[sv]=". The result depends only on `exec` and on constants, so the same path gives
// the same text.
std::string entry(std::string_view exec) {
    // Version is that of the desktop entry format, not the program's.
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.4\n";
    text += "Name=" + std::string(NAME) + "\n";
    for (const auto& w : words)
        if (w.language != "en") text += "Name[" + std::string(w.language) + "]=" + std::string(NAME) + "\n";
    // `field` points to a member of Words, so one loop serves each translated key: with
    // generic_name it writes "GenericName=Turn-based Games", then
    // "GenericName[sv]=Turordningsbaserade spel" and so on. words[0] has to be the English row,
    // since it is taken by position while the loop skips English by its code.
    const auto translated = [&](std::string_view key, std::string_view Words::* field) {
        text += std::string(key) + "=" + value(words[0].*field) + "\n";
        for (const auto& w : words)
            if (w.language != "en")
                text += std::string(key) + "[" + std::string(w.language) + "]=" + value(w.*field) + "\n";
    };
    translated("GenericName", &Words::generic_name);
    translated("Comment", &Words::summary);
    translated("Keywords", &Words::keywords);
    // The launcher puts the opened link in place of %u, or drops it when there is none. It is
    // added after the quoting because exec_argument would double its percent sign and make it
    // plain text.
    text += "Exec=" + exec_argument(exec) + " %u\n";
    // A bare name, without folder or ending: the desktop looks it up in the icon theme, where
    // write stores the SVG and the PNGs under this same id.
    text += "Icon=" + std::string(service::desktop_id) + "\n";
    text += "Terminal=false\n";
    text += "Categories=Game;BoardGame;CardGame;\n";
    // Offers the program as the handler of its own link scheme; a link opened elsewhere then
    // arrives through the %u above.
    text += "MimeType=x-scheme-handler/morvane;\n";
    text += "StartupNotify=true\n";
    // Lets the desktop match an open window to this entry, so it has to equal the class the window
    // really carries.
    text += "StartupWMClass=" + std::string(service::window_class) + "\n";
    // Version 1.5's SingleMainWindow is an error to Debian 12's desktop-file-validate; the
    // key it grew out of says the same to the desktops that read either.
    text += "X-GNOME-SingleWindow=true\n";
    return text;
}

std::string metainfo(const std::vector<Release>& releases) {
    // Writes one element per language, with `text_of` choosing the text from the row. English
    // carries no xml:lang, which makes it the default: <summary>, then <summary xml:lang="sv">.
    const auto per_language = [](std::string& out, std::string_view indent, std::string_view tag,
                                 auto&& text_of) {
        for (const auto& w : words) {
            out += std::string(indent) + "<" + std::string(tag);
            if (w.language != "en") out += " xml:lang=\"" + std::string(w.language) + "\"";
            out += ">" + xml(text_of(w)) + "</" + std::string(tag) + ">\n";
        }
    };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<component type=\"desktop-application\">\n";
    out += "  <id>" + std::string(service::desktop_id) + "</id>\n";
    out += "  <metadata_license>CC0-1.0</metadata_license>\n";
    out += "  <name>" + std::string(NAME) + "</name>\n";
    per_language(out, "  ", "summary", [](const Words& w) { return w.summary; });
    out += "  <description>\n";
    // Goes by paragraph and then by language: the first paragraph in each language, then the
    // second, so translations of the same text stand side by side.
    for (int i = 0; i < 2; ++i) per_language(out, "    ", "p", [i](const Words& w) { return w.description[i]; });
    out += "  </description>\n";
    // Ties this description to the desktop entry, and must be the file name under which write
    // stores that entry.
    out += "  <launchable type=\"desktop-id\">" + service::desktop_file() + "</launchable>\n";
    out += "  <url type=\"homepage\">https://morvane.app/</url>\n";
    out += "  <developer_name>Morvane</developer_name>\n";
    out += "  <categories>\n    <category>Game</category>\n    <category>BoardGame</category>\n"
           "    <category>CardGame</category>\n  </categories>\n";
    out += "  <provides>\n    <binary>morvane</binary>\n  </provides>\n";
    // Players chat with each other (reports and blocks moderate it) and can buy in the app.
    out += "  <content_rating type=\"oars-1.1\">\n"
           "    <content_attribute id=\"social-chat\">moderate</content_attribute>\n"
           "    <content_attribute id=\"social-info\">mild</content_attribute>\n"
           "    <content_attribute id=\"money-purchasing\">mild</content_attribute>\n"
           "  </content_rating>\n";
    out += "  <screenshots>\n";
    bool first = true;
    for (const auto& [file, caption] : screenshots) {
        // Only the first screenshot in the table is marked as the default, so their order there
        // decides which one is shown foremost.
        out += first ? "    <screenshot type=\"default\">\n" : "    <screenshot>\n";
        out += "      <caption>" + xml(caption) + "</caption>\n";
        out += "      <image>" + std::string(SCREENSHOTS) + std::string(file) + "</image>\n";
        out += "    </screenshot>\n";
        first = false;
    }
    out += "  </screenshots>\n";
    out += "  <releases>\n";
    for (const auto& release : releases) {
        out += "    <release version=\"" + xml(release.version) + "\" date=\"" + xml(release.date) + "\"";
        // A release without notes closes its own tag and skips the rest; otherwise an empty list
        // would be left in the description.
        if (release.changes.empty()) {
            out += "/>\n";
            continue;
        }
        out += ">\n      <description>\n        <ul>\n";
        for (const auto& change : release.changes) out += "          <li>" + xml(change.text) + "</li>\n";
        out += "        </ul>\n      </description>\n    </release>\n";
    }
    out += "  </releases>\n";
    out += "</component>\n";
    return out;
}

// Gives an empty array when the SVG does not parse, the size is not positive or the encoding
// fails, so a caller has one case to test.
QByteArray icon_png(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size <= 0) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory; without this the parts the drawing leaves open
    // would show it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter, and with it the drawing, before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return png;
}

// On an error the files already written stay in place and are listed in `files`; the first error
// is the one reported.
Written write(const std::filesystem::path& share, std::string_view exec, const QByteArray& svg) {
    Written written;
    const std::string id(service::desktop_id);
    const auto add = [&](const std::filesystem::path& file, std::string_view bytes) {
        // After an error each later call does nothing, which lets the steps below run on without a
        // check of their own and keeps the first message from being overwritten.
        if (written.error) return;
        written.error = put(file, bytes);
        if (!written.error) written.files.push_back(file);
    };
    add(share / "applications" / service::desktop_file(), entry(exec));
    add(share / "metainfo" / (id + ".metainfo.xml"), metainfo(shipped_releases()));
    // The SVG is stored as given and only tried by the loop below: one that does not parse still
    // leaves the entry, the description and itself on disk before the error is set.
    add(share / "icons/hicolor/scalable/apps" / (id + ".svg"), std::string_view(svg.constData(), svg.size()));
    for (int size : icon_sizes) {
        const QByteArray png = icon_png(svg, size);
        // Has to come before `add`: the error set here makes that call return, so an empty PNG is
        // never written. An earlier error is kept.
        if (png.isEmpty() && !written.error) written.error = "the icon does not read";
        // A size of 48 would give the folder "48x48", the naming that icon themes use.
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        add(share / "icons/hicolor" / folder / "apps" / (id + ".png"), std::string_view(png.constData(), png.size()));
    }
    return written;
}

}  // namespace morvane::desktop_files
