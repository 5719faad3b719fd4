#pragma once

// The Runnelby table: what the game screen drives through the table handle, and what
// the board view draws. A take is made in two clicks among the legal moves: the stones
// of one colour first, then a lit loading row or the ballast; after one move leaves,
// nothing else does until the next position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/runnelby/src/lib/records.h"
#include "protocols/runnelby/src/settings/settings.h"
#include "protocols/runnelby/src/view/draw.h"
#include "protocols/runnelby/src/view/spots.h"
#include "protocols/runnelby/src/view/wording.h"

namespace morvane_kit {
class Context;
}

namespace runnelby::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The palette of a table that has drawn nothing yet: the brook on the first theme.
inline constexpr settings::Palette FIRST_PALETTE = {0x4a301c, 0x3b2616, 0xcfc6b4, 0x8c7a5c, 0x3b3326,
                                                    0x6b5c43, 0x5fa8c9, 0x2c6e92, 0x1f5540, 0x1f130a};

class RunnelbyTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(double unit READ unit NOTIFY changed)
    Q_PROPERTY(double feltWidth READ felt_width NOTIFY changed)
    Q_PROPERTY(double feltHeight READ felt_height NOTIFY changed)
    Q_PROPERTY(QColor frameStart READ frame_start NOTIFY changed)
    Q_PROPERTY(QColor frameEnd READ frame_end NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt NOTIFY changed)
    Q_PROPERTY(QColor waterLight READ water_light NOTIFY changed)
    Q_PROPERTY(QColor waterDark READ water_dark NOTIFY changed)
    Q_PROPERTY(QVariantMap basin READ basin NOTIFY changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* discs READ discs CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* squares READ squares CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* stones READ stones CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* labels READ labels CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* targets READ targets CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* headers READ headers CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* basinGroups READ basin_groups CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* lines READ lines CONSTANT)
public:
    explicit RunnelbyTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    void play_choice(const protocol::Choice& choice) override;
    void stage(std::string_view text) override;
    bool settled() const override;
    std::optional<QString> table_covered() const override;

    // The first click: stones of one colour; the same stones again put them back.
    void pick(const Taking& taking);
    // The second click: the first legal take of the pick into the row, or onto the
    // ballast.
    void choose_row(std::uint64_t row);
    void choose_ballast();
    // The one way a move leaves the table: only a legal one, and then no other until
    // the next position.
    void send(const Move& move);

    // A frame of the table: reads the clock and the settings, then draws.
    void render();
    const Scene& scene() const { return scene_; }

    // The board view: a click on a target by its key, and on the round summary.
    Q_INVOKABLE void press(const QString& key);
    Q_INVOKABLE void dismiss();
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the drawing and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<Taking>& picked() const { return picked_; }
    const std::vector<Move>& legal() const { return legal_; }
    const std::vector<Recent>& recent_takes() const { return recent_; }
    const morvane_kit::appear::Appear<Spot>& appearing() const { return appearing_; }
    const std::optional<QString>& dismissed() const { return dismissed_; }
    const settings::Palette& palette() const { return palette_; }
    std::pair<float, float> room() const { return room_; }
    morvane_kit::Instant now() const { return now_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_view() const { return scene_.shown; }
    double unit() const { return scene_.unit; }
    double felt_width() const { return scene_.width; }
    double felt_height() const { return scene_.height; }
    QColor frame_start() const;
    QColor frame_end() const;
    QColor frame_edge() const;
    QColor felt() const;
    QColor water_light() const;
    QColor water_dark() const;
    QVariantMap basin() const;
    QVariantMap summary() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* discs() { return &discs_; }
    morvane_kit::ui::KeyedListModel* squares() { return &squares_; }
    morvane_kit::ui::KeyedListModel* stones() { return &stones_; }
    morvane_kit::ui::KeyedListModel* labels() { return &labels_; }
    morvane_kit::ui::KeyedListModel* targets() { return &targets_; }
    morvane_kit::ui::KeyedListModel* headers() { return &headers_; }
    morvane_kit::ui::KeyedListModel* basin_groups() { return &basin_groups_; }
    morvane_kit::ui::KeyedListModel* lines() { return &lines_; }

protected:
    // The table is drawn before changed() goes out: bindings read during the emission.
    void settle() override { render(); }

private:
    const std::vector<std::string>& names() const;
    std::optional<std::size_t> viewer() const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::optional<Taking> picked_;
    std::vector<Move> legal_;
    std::vector<Recent> recent_;
    morvane_kit::appear::Appear<Spot> appearing_;
    std::optional<QString> dismissed_;
    morvane_kit::Instant now_;
    settings::Palette palette_ = FIRST_PALETTE;
    std::pair<float, float> room_{1088, 686};
    Scene scene_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel discs_;
    morvane_kit::ui::KeyedListModel squares_;
    morvane_kit::ui::KeyedListModel stones_;
    morvane_kit::ui::KeyedListModel labels_;
    morvane_kit::ui::KeyedListModel targets_;
    morvane_kit::ui::KeyedListModel headers_;
    morvane_kit::ui::KeyedListModel basin_groups_;
    morvane_kit::ui::KeyedListModel lines_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace runnelby::view
