#include "morvane-kit/ui/settings_rows.h"

#include <QPainter>
#include <QRectF>
#include <QSet>
#include <QVariantList>

#include "morvane-kit/base/context.h"

namespace morvane_kit::settings_view {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString key_of(std::string_view key, const std::optional<std::string_view>& game) {
    return game ? q(*game) + "." + q(key) : q(key);
}

// Card pictures are drawn as one card; board pictures as a board design tile.
QSizeF preview_size(Setting::Kind kind) {
    return kind == Setting::Kind::CardPictures ? QSizeF(44, 62) : QSizeF(64, 44);
}

const char* kind_name(Row::Kind kind) {
    switch (kind) {
        case Row::Kind::Buttons: return "buttons";
        case Row::Kind::Pictures: return "pictures";
        case Row::Kind::List: return "list";
        case Row::Kind::Switch: return "switch";
        case Row::Kind::Heading: return "heading";
    }
    return "heading";
}

QVariantMap values(const Row& row) {
    QVariantList choices;
    int current = -1;
    for (const auto& c : row.choices) {
        choices.append(QVariantMap{{"index", static_cast<int>(c.index)}, {"label", c.label}, {"current", c.current}});
        if (c.current) current = static_cast<int>(c.index);
    }
    return {{"kind", kind_name(row.kind)},
            {"label", row.label},
            {"hint", row.hint},
            {"stacked", row.stacked},
            {"choices", choices},
            {"current", current},
            {"on", row.on},
            {"dimmed", row.covered.has_value()},
            {"covered", row.covered.value_or(QString())},
            {"previewWidth", row.preview.width()},
            {"previewHeight", row.preview.height()}};
}

}  // namespace

Row row(const Setting& setting, bool stacked, const Translator& translate, const Context& context) {
    if (!setting.holds_value()) return heading(q(setting.caption), translate);
    Row out;
    out.setting = setting;
    if (setting.kind == Setting::Kind::Switch) {
        const auto& t = *setting.toggle;
        out.kind = Row::Kind::Switch;
        out.key = key_of(t.key, t.game);
        out.label = translate(q(t.label));
        if (t.hint && !t.hint->empty()) out.hint = translate(q(*t.hint));
        out.on = settings::toggle(t, context);
        return out;
    }
    const auto& c = *setting.choices;
    out.key = key_of(c.key, c.game);
    out.label = translate(q(c.label));
    for (const auto& item : settings::choice_items(c, context)) out.choices.push_back({item.index, translate(q(item.label)), item.current});
    switch (setting.kind) {
        case Setting::Kind::Buttons:
            out.kind = Row::Kind::Buttons;
            out.stacked = stacked;
            break;
        case Setting::Kind::List:
            out.kind = Row::Kind::List;
            out.stacked = true;
            break;
        default:
            out.kind = Row::Kind::Pictures;
            out.stacked = true;
            out.preview = preview_size(setting.kind);
            break;
    }
    return out;
}

Row heading(const QString& label_key, const Translator& translate) {
    Row out;
    out.kind = Row::Kind::Heading;
    out.key = "heading:" + label_key;
    out.label = translate(label_key);
    return out;
}

Row dimmed(Row row, const QString& covered_by) {
    row.covered = ui::text("settings.table_covered").replace("%{look}", covered_by);
    return row;
}

std::vector<Row> quick(std::span<const Setting> main, std::span<const Setting> shared, bool offer_table,
                       const std::optional<QString>& covered_by, const Translator& game, const Context& context) {
    const Translator kit = [](const QString& key) { return ui::text(key); };
    std::vector<Row> rows;
    for (const auto& entry : settings::quick(main, shared, offer_table, covered_by)) {
        Row r = row(entry.setting, true, entry.shared ? kit : game, context);
        if (entry.dimmed) r = dimmed(std::move(r), *entry.dimmed);
        rows.push_back(std::move(r));
    }
    return rows;
}

SettingsRows::SettingsRows(Context& context, QObject* parent) : ViewModel(parent), context_(context) {
    connect(&context_, &Context::invalidated, this, &SettingsRows::rebuild);
}

void SettingsRows::show(std::vector<Entry> entries) {
    quick_ = false;
    entries_ = std::move(entries);
    rebuild();
}

void SettingsRows::show(std::span<const Setting> list, bool stacked, Translator translate) {
    std::vector<Entry> entries;
    for (const auto& s : list) entries.push_back({s, {}, stacked, translate});
    show(std::move(entries));
}

void SettingsRows::show_quick(std::span<const Setting> main, std::span<const Setting> shared, bool offer_table,
                              std::optional<QString> covered_by, Translator game) {
    quick_ = true;
    entries_.clear();
    quick_args_ = {{main.begin(), main.end()}, {shared.begin(), shared.end()}, offer_table, std::move(covered_by),
                   std::move(game)};
    rebuild();
}

void SettingsRows::rebuild() {
    std::vector<Row> rows;
    if (quick_) {
        const auto& a = quick_args_;
        rows = quick(a.main, a.shared, a.offer_table, a.covered_by, a.game, context_);
    } else {
        for (const auto& e : entries_)
            rows.push_back(e.setting ? row(*e.setting, e.stacked, e.translate, context_) : heading(e.heading, e.translate));
    }
    // Keys must be unique in the list; a setting listed twice gets a numbered key.
    QSet<QString> used;
    for (auto& r : rows) {
        QString key = r.key;
        for (int n = 2; used.contains(key); ++n) key = r.key + "#" + QString::number(n);
        r.key = key;
        used.insert(key);
    }
    std::vector<ui::KeyedListModel::Item> items;
    for (const auto& r : rows) items.push_back({r.key, values(r)});
    rows_ = std::move(rows);
    model_.set(std::move(items));
    notify();
}

const Row* SettingsRows::find(const QString& key) const {
    for (const auto& r : rows_)
        if (r.key == key) return &r;
    return nullptr;
}

void SettingsRows::choose(const QString& key, int index) {
    const Row* r = find(key);
    if (!r || !r->setting || r->covered || index < 0 || r->kind == Row::Kind::Switch) return;
    if (static_cast<std::size_t>(index) >= r->choices.size()) return;
    settings::set_choice(*r->setting->choices, static_cast<std::size_t>(index), context_);
}

void SettingsRows::toggle(const QString& key, bool on) {
    const Row* r = find(key);
    if (!r || !r->setting || r->covered || r->kind != Row::Kind::Switch) return;
    settings::set_toggle(*r->setting->toggle, on, context_);
}

void SettingsRows::paint_preview(const QString& key, int index, QPainter& painter, const QRectF& tile) const {
    const Row* r = find(key);
    if (!r || !r->setting || !r->setting->painter || r->kind != Row::Kind::Pictures || index < 0) return;
    if (static_cast<std::size_t>(index) >= r->choices.size()) return;
    painter.save();
    painter.setClipRect(tile);
    r->setting->painter(painter, tile, static_cast<std::size_t>(index));
    painter.restore();
}

SettingsRowPreview::SettingsRowPreview(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SettingsRowPreview::changed, this, [this] { update(); });
}

void SettingsRowPreview::set_rows(SettingsRows* rows) {
    if (rows_ == rows) return;
    if (rows_) disconnect(rows_, nullptr, this, nullptr);
    rows_ = rows;
    if (rows_) connect(rows_, &SettingsRows::changed, this, [this] { update(); });
    emit changed();
}

void SettingsRowPreview::paint(QPainter* painter) {
    if (!rows_) return;
    painter->setRenderHint(QPainter::Antialiasing);
    rows_->paint_preview(key_, index_, *painter, QRectF(0, 0, width(), height()));
}

}  // namespace morvane_kit::settings_view
