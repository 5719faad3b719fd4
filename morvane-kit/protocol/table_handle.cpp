/*
 * Forwards the game screen's calls to the table it owns, holding a Lend guard while the table's
 * own code runs. Methods such as act call notify with the guard still held, so nothing that runs
 * synchronously inside them may call a guarded method. show fills legal_ for play_choice to check,
 * while fit and Sizing share size_ to drop repeated sizes. on_played and on_change take no guard
 * because they only connect to signals.
 */
#include "morvane-kit/protocol/table_handle.h"

#include <algorithm>

#include "morvane-api/json/value.h"

namespace morvane_kit::protocol {

// Marks the handle busy for one scope; busy_ is mutable so that const readers can take the guard
// too. It is a plain bool, so it detects nested calls but does not order calls from several
// threads.
class TableHandle::Lend {
public:
    explicit Lend(const TableHandle& handle) : handle_(handle) {
        if (handle_.busy_) qFatal("table handle used while its table is being updated");
        handle_.busy_ = true;
    }
    // Clears the flag on early returns too, as in fit and play_choice.
    ~Lend() { handle_.busy_ = false; }
    Lend(const Lend&) = delete;
    Lend& operator=(const Lend&) = delete;

private:
    const TableHandle& handle_;
};

TableHandle::TableHandle(std::unique_ptr<Table> table) : table_(std::move(table)) {
    // Checked once here, since the other methods use table_ without testing it.
    if (!table_) qFatal("table handle without a table");
}

Shown TableHandle::show(Position position) {
    Lend lend(*this);
    // Copied before position is moved into the table, because its moves may be gone afterwards.
    legal_ = position.moves;
    auto shown = table_->show(std::move(position));
    table_->notify();
    return shown;
}

QString TableHandle::headline() const {
    Lend lend(*this);
    return table_->headline();
}

std::optional<QString> TableHandle::result() const {
    Lend lend(*this);
    return table_->result();
}

std::optional<Standings> TableHandle::standings() const {
    Lend lend(*this);
    return table_->standings();
}

std::vector<Action> TableHandle::actions() const {
    Lend lend(*this);
    return table_->actions();
}

void TableHandle::act(std::string_view name) {
    Lend lend(*this);
    table_->act(name);
    table_->notify();
}

std::optional<Ask> TableHandle::ask(std::string_view name) const {
    Lend lend(*this);
    return table_->ask(name);
}

std::vector<Tag> TableHandle::tags() const {
    Lend lend(*this);
    return table_->tags();
}

std::vector<Action> TableHandle::tools() const {
    Lend lend(*this);
    return table_->tools();
}

std::optional<std::vector<QUrl>> TableHandle::views() const {
    Lend lend(*this);
    return table_->views();
}

std::optional<QString> TableHandle::player_detail(Seat seat) const {
    Lend lend(*this);
    return table_->player_detail(seat);
}

std::optional<MarkLook> TableHandle::player_mark(Seat seat) const {
    Lend lend(*this);
    return table_->player_mark(seat);
}

std::optional<QUrl> TableHandle::aside() {
    Lend lend(*this);
    return table_->aside();
}

std::optional<std::uint32_t> TableHandle::player_ring(Seat seat) const {
    Lend lend(*this);
    return table_->player_ring(seat);
}

std::optional<SeatView> TableHandle::seat_view(Seat seat) const {
    Lend lend(*this);
    return table_->seat_view(seat);
}

void TableHandle::view_seat(std::optional<Seat> seat) {
    Lend lend(*this);
    table_->view_seat(seat);
    table_->notify();
}

void TableHandle::leave() {
    Lend lend(*this);
    table_->leave();
    table_->notify();
}

void TableHandle::fit(float width, float height) {
    Lend lend(*this);
    // size_ starts empty and an empty optional equals no pair, so the first size reaches the
    // table. A second fit(800, 600) in a row returns here without a notify.
    if (size_ == std::pair(width, height)) return;
    size_ = std::pair(width, height);
    table_->fit(width, height);
    table_->notify();
}

// Tries one size and leaves the redraw to the destructor. The guard lasts for this call only, so
// other operations may run between two tries.
std::optional<float> TableHandle::Sizing::fit(float width, float height) {
    Lend lend(handle_);
    if (handle_.size_ != std::pair(width, height)) {
        handle_.size_ = std::pair(width, height);
        handle_.table_->fit(width, height);
    }
    return handle_.table_->wide();
}

TableHandle::Sizing::~Sizing() {
    // Starting at 800 by 600, trying 700 by 600 and then 800 by 600 again ends equal and sends no
    // notify; ending at 700 by 600 sends one.
    if (handle_.size_ == before_) return;
    Lend lend(handle_);
    handle_.table_->notify();
}

std::optional<float> TableHandle::wide() const {
    Lend lend(*this);
    return table_->wide();
}

// Leaves legal_ alone, so play_choice still tests against the position last given to show, not the
// past one.
Shown TableHandle::replay(std::optional<Past> past) {
    Lend lend(*this);
    auto shown = table_->replay(std::move(past));
    table_->notify();
    return shown;
}

QString TableHandle::caption() const {
    Lend lend(*this);
    return table_->caption();
}

std::optional<QString> TableHandle::start_caption() const {
    Lend lend(*this);
    return table_->start_caption();
}

std::vector<Turn> TableHandle::turns(const std::vector<Past>& pasts) const {
    Lend lend(*this);
    return table_->turns(pasts);
}

void TableHandle::recent(const std::vector<Past>& pasts) {
    Lend lend(*this);
    table_->recent(pasts);
    table_->notify();
}

std::optional<Json> TableHandle::shared() const {
    Lend lend(*this);
    return table_->shared();
}

void TableHandle::watch(std::optional<Seat> seat, std::optional<Json> value) {
    Lend lend(*this);
    table_->watch(seat, std::move(value));
    table_->notify();
}

bool TableHandle::key(const KeyStroke& stroke) {
    Lend lend(*this);
    const bool used = table_->key(stroke);
    // Sent even when the table did not use the stroke.
    table_->notify();
    return used;
}

std::vector<Choice> TableHandle::described_moves() const {
    Lend lend(*this);
    return table_->described_moves();
}

void TableHandle::light(const Choice* choice) {
    Lend lend(*this);
    table_->light(choice);
    table_->notify();
}

void TableHandle::play_choice(const Choice& choice) {
    Lend lend(*this);
    // legal_ is empty until the first show, so no choice passes before then. A refused choice
    // returns without a notify.
    const bool legal = std::any_of(legal_.begin(), legal_.end(),
                                   [&](const Json& move) { return morvane_api::json::same_json(move, choice.value); });
    if (!legal) return;
    table_->play_choice(choice);
    table_->notify();
}

std::optional<std::string_view> TableHandle::shortcut(std::string_view name) const {
    Lend lend(*this);
    return table_->shortcut(name);
}

// The queued connection runs the callback from the event loop, after the emitting operation has
// released its guard, so the callback may use the handle; a direct call from inside act would hit
// the qFatal in Lend. With a null receiver the table itself is the context.
Subscription TableHandle::on_played(QObject* receiver, PlayedCallback callback) {
    return Subscription(QObject::connect(
        table_.get(), &Table::played, receiver ? receiver : table_.get(),
        [callback = std::move(callback)](const Played& move) { callback(move); }, Qt::QueuedConnection));
}

Subscription TableHandle::on_draft(QObject* receiver, DraftCallback callback) {
    // Guarded, unlike on_played, because this calls the table's own code.
    Lend lend(*this);
    return table_->on_draft(receiver, std::move(callback));
}

void TableHandle::checked(std::optional<Checked> verdict) {
    Lend lend(*this);
    table_->checked(std::move(verdict));
    table_->notify();
}

void TableHandle::stage(std::string_view text) {
    Lend lend(*this);
    table_->stage(text);
    table_->notify();
}

bool TableHandle::settled() const {
    Lend lend(*this);
    return table_->settled();
}

bool TableHandle::table_look() const {
    Lend lend(*this);
    return table_->table_look();
}

std::optional<QString> TableHandle::table_covered() const {
    Lend lend(*this);
    return table_->table_covered();
}

// Uses Qt's default connection type, so on the receiver's own thread the callback runs inside the
// emission of changed. It may call guarded methods only if that emission happens outside a guarded
// operation.
Subscription TableHandle::on_change(QObject* receiver, std::function<void()> callback) {
    return Subscription(QObject::connect(table_.get(), &ViewModel::changed, receiver ? receiver : table_.get(),
                                         std::move(callback)));
}

}  // namespace morvane_kit::protocol
