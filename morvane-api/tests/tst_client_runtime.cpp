// The network thread and the hand-over of results to the waiting thread.

#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

#include "morvane-api/client/runtime.h"

using namespace morvane_api;

// Exercises the runtime's one network thread and the way a task's result travels back to the
// thread that waits for it. Work goes in through `post` or `spawned`, a `Completer` carries the
// value out, and `then` hands it to a callback tied to a context object, as an optional that is
// empty when the task ended without a value. The runtime lives as long as the process, so the
// slots share it and the first one has to stay first. The QTRY macros and `qWait` run the test
// thread's event loop, which lets results arrive.
class ClientRuntimeTest : public QObject {
    Q_OBJECT

private slots:
    // First in this process: nothing has made the runtime yet.
    void made_once_when_two_threads_ask_at_once() {
        // Both threads spin on this flag, so they ask for the runtime at nearly the same moment
        // instead of one after the other's start-up.
        std::atomic<bool> go{false};
        QThread* seen[2] = {};
        std::thread a([&] {
            while (!go) {}
            seen[0] = runtime::thread();
        });
        std::thread b([&] {
            while (!go) {}
            seen[1] = runtime::thread();
        });
        go = true;
        a.join();
        b.join();
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(runtime::thread(), seen[0]);
        QVERIFY(runtime::thread()->isRunning());
        QVERIFY(runtime::thread() != QThread::currentThread());
        QVERIFY(!runtime::on_network_thread());
    }

    void work_runs_on_the_network_thread_in_order() {
        std::vector<int> order;
        std::mutex m;
        std::atomic<int> on_network{0};
        for (int i = 0; i < 5; ++i)
            runtime::post([&, i] {
                std::lock_guard lock(m);
                order.push_back(i);
                // Counted after the push, so a count of 5 means all five pushes are done and
                // `order` can be read without the lock. Work run on another thread would leave the
                // count short and time out.
                if (runtime::on_network_thread()) ++on_network;
            });
        QTRY_COMPARE(on_network.load(), 5);
        QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4}));
    }

    void results_arrive_on_the_waiting_thread() {
        QObject ctx;
        QThread* delivered_on = nullptr;
        // The outer optional tells whether the callback ran, the inner one what it received, so
        // "not called yet" and "ended without output" stay apart.
        std::optional<std::optional<int>> got;
        runtime::spawned<int>([](runtime::Completer<int> c) { c.complete(7); })
            .then(&ctx, [&](std::optional<int> v) {
                delivered_on = QThread::currentThread();
                got = v;
            });
        QVERIFY(!got);  // never before `then` returns
        QTRY_VERIFY(got);
        QCOMPARE(**got, 7);
        QCOMPARE(delivered_on, QThread::currentThread());
    }

    void a_result_that_came_first_is_still_delivered() {
        auto join = runtime::spawned<int>([](runtime::Completer<int> c) { c.complete(1); });
        // Gives the task time to complete while no callback is attached.
        QTest::qWait(50);
        QObject ctx;
        std::optional<std::optional<int>> got;
        std::move(join).then(&ctx, [&](std::optional<int> v) { got = v; });
        QVERIFY(!got);
        QTRY_VERIFY(got);
        QCOMPARE(**got, 1);
    }

    void a_later_completion_from_a_callback() {
        QObject ctx;
        std::optional<std::optional<int>> got;
        runtime::spawned<int>([](runtime::Completer<int> c) {
            // The timer's lambda shares ownership, so the completer outlives the task body.
            // Destroyed with the body, it would end the task without output.
            auto shared = std::make_shared<runtime::Completer<int>>(std::move(c));
            QTimer::singleShot(50, runtime::context(), [shared] { shared->complete(9); });
        }).then(&ctx, [&](std::optional<int> v) { got = v; });
        QTRY_VERIFY(got);
        QCOMPARE(**got, 9);
    }

    void tasks_that_fail_end_without_output_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("throws") << 0;
        QTest::newRow("drops its completer") << 1;
    }
    void tasks_that_fail_end_without_output() {
        QFETCH(int, how);
        QObject ctx;
        std::optional<std::optional<int>> got;
        runtime::spawned<int>([how](runtime::Completer<int> c) {
            if (how == 0) throw std::runtime_error("broken");
            // The local takes the completer over and destroys it uncompleted when the body ends.
            auto gone = std::move(c);
        }).then(&ctx, [&](std::optional<int> v) { got = v; });
        QTRY_VERIFY(got);
        QVERIFY(!got->has_value());
        // The thread goes on.
        std::optional<std::optional<int>> next;
        runtime::spawned<int>([](runtime::Completer<int> c) { c.complete(2); })
            .then(&ctx, [&](std::optional<int> v) { next = v; });
        QTRY_VERIFY(next);
        QCOMPARE(**next, 2);
    }

    void a_gone_waiter_is_not_called_and_the_task_runs_on() {
        std::atomic<bool> ran{false};
        bool called = false;
        {
            // Destroyed as the block ends, normally while the task still sleeps.
            QObject page;
            runtime::spawned<int>([&](runtime::Completer<int> c) {
                QThread::msleep(50);
                ran = true;
                c.complete(3);
            }).then(&page, [&](std::optional<int>) { called = true; });
        }
        QTRY_VERIFY(ran);
        // Runs the event loop once more, so a callback queued by mistake would show.
        QTest::qWait(50);
        QVERIFY(!called);
    }

    void a_dropped_join_detaches() {
        std::atomic<bool> ran{false};
        { auto join = runtime::spawned<int>([&](runtime::Completer<int> c) { ran = true; c.complete(1); }); }
        QTRY_VERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(ClientRuntimeTest)
#include "tst_client_runtime.moc"
