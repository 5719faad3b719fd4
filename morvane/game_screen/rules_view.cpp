#include "morvane/game_screen/rules_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QUrl>

#include <cmark.h>

#include "morvane/start/service.h"

namespace morvane::rules {

namespace {

void escape(QString& out, const char* text) {
    if (!text) return;
    out += QString::fromUtf8(text).toHtmlEscaped();
}

// Only https addresses stay links; the rest (javascript:, data:, file:, relative ones)
// show as their text.
std::optional<QString> link_target(const char* url) {
    if (!url) return std::nullopt;
    const QUrl parsed(QString::fromUtf8(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().compare("https", Qt::CaseInsensitive) != 0 || parsed.host().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(parsed.toEncoded()).toHtmlEscaped();
}

// A parent list that is tight draws its items' paragraphs without paragraph gaps.
bool in_tight_list(cmark_node* paragraph) {
    cmark_node* item = cmark_node_parent(paragraph);
    if (!item || cmark_node_get_type(item) != CMARK_NODE_ITEM) return false;
    cmark_node* list = cmark_node_parent(item);
    return list && cmark_node_get_list_tight(list);
}

// Raw HTML shows as the text it is, line by line.
void literal_lines(QString& out, const char* text) {
    QString lines = QString::fromUtf8(text ? text : "");
    while (lines.endsWith('\n')) lines.chop(1);
    out += lines.toHtmlEscaped().replace('\n', QStringLiteral("<br/>"));
}

struct Free {
    void operator()(cmark_node* node) const { cmark_node_free(node); }
    void operator()(cmark_iter* iter) const { cmark_iter_free(iter); }
};

}  // namespace

QString view(std::string_view markdown) {
    // Raw HTML stays off: no CMARK_OPT_UNSAFE. Broken UTF-8 becomes U+FFFD.
    const std::unique_ptr<cmark_node, Free> root(
        cmark_parse_document(markdown.data(), markdown.size(), CMARK_OPT_SAFE | CMARK_OPT_VALIDATE_UTF8));
    if (!root) return {};
    const std::unique_ptr<cmark_iter, Free> iter(cmark_iter_new(root.get()));

    QString out;
    // An address is drawn as a link only outside another link or an image.
    int anchors = 0;
    int images = 0;
    // Which links opened an anchor, so the matching exit closes it.
    std::vector<bool> opened;
    cmark_event_type event;
    while ((event = cmark_iter_next(iter.get())) != CMARK_EVENT_DONE) {
        cmark_node* node = cmark_iter_get_node(iter.get());
        const bool enter = event == CMARK_EVENT_ENTER;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_DOCUMENT: break;
        case CMARK_NODE_BLOCK_QUOTE: out += enter ? "<blockquote>" : "</blockquote>"; break;
        case CMARK_NODE_LIST: {
            const bool ordered = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
            if (!enter) {
                out += ordered ? "</ol>" : "</ul>";
            } else if (!ordered) {
                out += "<ul>";
            } else {
                const int start = cmark_node_get_list_start(node);
                out += start == 1 ? QStringLiteral("<ol>") : QStringLiteral("<ol start=\"%1\">").arg(start);
            }
            break;
        }
        case CMARK_NODE_ITEM: out += enter ? "<li>" : "</li>"; break;
        case CMARK_NODE_CODE_BLOCK:
            out += "<pre>";
            literal_lines(out, cmark_node_get_literal(node));
            out += "</pre>";
            break;
        case CMARK_NODE_HTML_BLOCK:
            out += "<p>";
            literal_lines(out, cmark_node_get_literal(node));
            out += "</p>";
            break;
        case CMARK_NODE_PARAGRAPH:
            if (!in_tight_list(node)) out += enter ? "<p>" : "</p>";
            else if (!enter && cmark_node_next(node)) out += "<br/>";
            break;
        case CMARK_NODE_HEADING: {
            // Headings stay below the panel's own title: a top heading is h3, the rest h4.
            const int level = cmark_node_get_heading_level(node) == 1 ? 3 : 4;
            out += QString(enter ? "<h%1>" : "</h%1>").arg(level);
            break;
        }
        case CMARK_NODE_THEMATIC_BREAK: out += "<hr/>"; break;
        case CMARK_NODE_TEXT: escape(out, cmark_node_get_literal(node)); break;
        case CMARK_NODE_SOFTBREAK: out += " "; break;
        case CMARK_NODE_LINEBREAK: out += "<br/>"; break;
        case CMARK_NODE_CODE:
            out += "<code>";
            escape(out, cmark_node_get_literal(node));
            out += "</code>";
            break;
        case CMARK_NODE_HTML_INLINE: escape(out, cmark_node_get_literal(node)); break;
        case CMARK_NODE_EMPH: out += enter ? "<i>" : "</i>"; break;
        case CMARK_NODE_STRONG: out += enter ? "<b>" : "</b>"; break;
        case CMARK_NODE_LINK:
            if (enter) {
                const auto target = anchors == 0 && images == 0 ? link_target(cmark_node_get_url(node)) : std::nullopt;
                opened.push_back(target.has_value());
                if (target) {
                    ++anchors;
                    out += "<a href=\"" + *target + "\">";
                }
            } else {
                if (!opened.empty() && opened.back()) {
                    --anchors;
                    out += "</a>";
                }
                if (!opened.empty()) opened.pop_back();
            }
            break;
        // An image is never fetched: its description shows as text.
        case CMARK_NODE_IMAGE: images += enter ? 1 : -1; break;
        default: break;
        }
    }
    return out;
}

bool follow(const QString& address) { return service::open_server_address(address.toStdString()); }

}  // namespace morvane::rules
