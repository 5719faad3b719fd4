/*
 * Opens a live connection and brings its events to the application's thread. connect makes one
 * queue in each direction, hands the far ends to the network task and returns the near ends in a
 * Live. listen moves the event receiver into a Listener, so a Live can be listened to once; the
 * Listener then empties the queue in drain each time a wake is posted to its thread.
 */
#include "morvane-api/client/live/live.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "morvane-api/client/live/native.h"
#include "morvane-api/client/live/rules.h"

namespace morvane_api::live {
namespace {

// Holds the event queue's receiving end on the listening thread; going with its
// parent closes the queue, which the task notices.
class Listener : public QObject {
public:
    Listener(QObject* parent, Receiver<LiveEvent> events, std::function<void(LiveEvent)> on_event,
             std::function<void()> on_end)
        : QObject(parent), events_(std::move(events)), on_event_(std::move(on_event)), on_end_(std::move(on_end)) {
        QPointer<Listener> self(this);
        events_.on_wake([self] {
            QMetaObject::invokeMethod(self.data(), [self] { if (self) self->drain(); }, Qt::QueuedConnection);
        });
    }
    ~Listener() override { events_.close(); }

private:
    void drain() {
        // One at a time: the handler may drop the whole listener.
        QPointer<Listener> self(this);
        for (;;) {
            bool ended = false;
            auto e = events_.try_receive(&ended);
            if (!e) {
                // Several wakes may be queued before deleteLater takes effect; done_ keeps on_end_
                // from running again when a later drain finds the ended queue.
                if (ended && !done_) {
                    done_ = true;
                    events_.close();
                    if (on_end_) on_end_();
                    if (self) deleteLater();
                }
                return;
            }
            on_event_(std::move(*e));
            // Once the handler has deleted the listener, another turn would read a destroyed
            // events_.
            if (!self) return;
        }
    }

    Receiver<LiveEvent> events_;
    std::function<void(LiveEvent)> on_event_;
    std::function<void()> on_end_;
    bool done_ = false;
};

}  // namespace

Live Live::connect(std::string_view base, std::shared_ptr<const std::string> token,
                   std::shared_ptr<const declaration::Declaration> declaration, Timing timing) {
    auto [event_sender, event_receiver] = channel<LiveEvent>();
    auto [signal_sender, signal_receiver] = channel<Signal>();
    // The task dereferences the declaration on each attempt, so null becomes a default one here.
    if (!declaration) declaration = std::make_shared<const declaration::Declaration>();
    native::spawn(live_url(base), std::move(token), std::move(declaration), std::move(event_sender),
                  std::move(signal_receiver), std::move(timing));
    return Live{std::move(event_receiver), std::move(signal_sender)};
}

void Live::listen(QObject* context, std::function<void(LiveEvent)> on_event, std::function<void()> on_end) {
    new Listener(context, std::move(events), std::move(on_event), std::move(on_end));
}

}  // namespace morvane_api::live
