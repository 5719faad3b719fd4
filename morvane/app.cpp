#include "morvane/app.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <QEvent>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "cards/cards_qml.h"
#include "morvane-api/log/logging.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/games/registry.h"
#include "morvane/notifications/launcher.h"
#include "morvane/notifications/service.h"
#include "morvane/pictures/marks.h"
#include "morvane/shell/shell.h"
#include "morvane/start/assets.h"
#include "morvane/start/quit_signals.h"
#include "morvane/start/service.h"
#include "morvane/start/shot.h"
#include "morvane/start/smoke.h"
#include "morvane/start/start_guard.h"
#include "morvane/start/window_layout.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/update_views.h"
#include "morvane/update/updater.h"

namespace morvane {

namespace {

namespace log = morvane_api::log;
namespace wl = window_layout;

constexpr std::string_view target = "morvane";
constexpr auto settle_after = std::chrono::seconds(30);

wl::Rect rect_of(const QRect& r) { return {double(r.x()), double(r.y()), double(r.width()), double(r.height())}; }

// Links the desktop asks the program to open while it runs.
class OpenUrls : public QObject {
public:
    OpenUrls(links::Sender sender, QObject* parent) : QObject(parent), sender_(std::move(sender)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FileOpen) {
            const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
            (void)sender_.send(url.toString().toStdString());  // a failed send drops it
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    links::Sender sender_;
};

}  // namespace

bool open_main_window(QQmlApplicationEngine& engine, const WindowOptions& options, QString* error, QObject* root) {
    // The pages' components are compiled with the window, shown or not.
    morvane::ui::register_qml_types();
    shell::register_qml_types();
    // The window's icons come through it; every engine that shows the window needs it.
    if (!engine.imageProvider(QStringLiteral("assets")))
        engine.addImageProvider(QStringLiteral("assets"), new assets::ImageProvider);
    QStringList problems;
    const auto collect = QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& list) {
        for (const auto& e : list) problems << e.toString();
    });
    engine.setInitialProperties({
        {"title", options.title},
        {"x", options.bounds.x()},
        {"y", options.bounds.y()},
        {"width", options.bounds.width()},
        {"height", options.bounds.height()},
        {"minimumWidth", options.minimum.width()},
        {"minimumHeight", options.minimum.height()},
        {"visible", options.show},
        {"shell", QVariant::fromValue(root)},
    });
    // Qt 6.4 does not look for modules' QML files in the resources by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Morvane/shell/Main.qml")));
    QObject::disconnect(collect);
    const bool opened = !engine.rootObjects().isEmpty() && qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!opened && error) *error = problems.isEmpty() ? QString("the main window did not load") : problems.join("; ");
    return opened;
}

morvane_api::declaration::Declaration declaration() {
    std::vector<morvane_api::declaration::ProtocolVersion> versions;
    for (const auto* p : games::all()) versions.push_back({p->name, p->version});
    return morvane_api::declaration::Declaration::from(service::app_version, versions);
}

WindowOptions window_options(const morvane_kit::settings::Store& store, const scene::Stage& stage) {
    std::vector<wl::Table> tables;
    for (const auto* p : games::all()) tables.push_back({p->min_width, p->min_height, p->seats});
    const wl::Size minimum = wl::minimum_size(tables);

    // The screens' areas without the desktop's panels: a window under a panel is as
    // hard to reach as one off the screen.
    std::vector<wl::Rect> displays;
    for (const QScreen* screen : QGuiApplication::screens()) displays.push_back(rect_of(screen->availableGeometry()));
    const QScreen* primary = QGuiApplication::primaryScreen();
    const wl::Rect primary_rect = primary ? rect_of(primary->availableGeometry())
                                       : wl::Rect{0, 0, wl::default_size.width + wl::frame_allowance.width,
                                                  wl::default_size.height + wl::frame_allowance.height};

    std::optional<wl::Rect> saved;
    if (auto b = store.window_bounds()) saved = wl::Rect{b->x, b->y, b->width, b->height};
    const wl::Placement placed = wl::place(saved, displays, primary_rect, minimum);
    wl::Rect bounds = placed.bounds;
    // The automation's pictures do not depend on the screen it runs on: its size is
    // raised to what the tables need, as on a screen with the room for them.
    if (stage.window_size) {
        bounds.width = std::max<double>(stage.window_size->width, minimum.width);
        bounds.height = std::max<double>(stage.window_size->height, minimum.height);
    }

    WindowOptions options;
    options.bounds = QRect(int(bounds.x), int(bounds.y), int(std::ceil(bounds.width)), int(std::ceil(bounds.height)));
    options.minimum = QSize(int(placed.minimum.width), int(placed.minimum.height));
    options.wanted_minimum = QSize(int(minimum.width), int(minimum.height));
    options.refits = !stage.window_size;
    options.show = options.focus = !smoke();
    return options;
}

App::App(morvane_api::client::Client client, morvane_kit::settings::Store store, scene::Stage stage,
         std::optional<std::string> link, links::Sender sender, links::Receiver receiver, app_link::Claim claim,
         QObject* parent)
    : QObject(parent),
      client_(std::move(client)),
      store_(std::move(store)),
      stage_(std::move(stage)),
      link_(std::move(link)),
      sender_(std::move(sender)),
      receiver_(std::move(receiver)),
      claim_(std::move(claim)) {
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::quitting);
}

App::~App() {
    door_.reset();
    engine_.reset();
}

void App::run_step() {
    if (quitting_ || QCoreApplication::closingDown()) {
        log::write({log::Level::error, target, "the main window was not opened", {{"error", "app is quitting"}},
                    __FILE__});
        return;
    }
    appearance_ = std::make_unique<morvane_kit::PortalAppearance>();
    motion_ = std::make_unique<morvane_kit::PortalMotion>();
    context_ = std::make_unique<morvane_kit::Context>(*appearance_, *motion_);

    const WindowOptions options = window_options(*store_, stage_);
    auto& globals = context_->globals();
    globals.install(std::move(*store_));
    store_.reset();
    if (stage_.language) globals.install(morvane_kit::settings::ForcedLanguage{*stage_.language});
    if (stage_.appearance) globals.install(morvane_kit::settings::ForcedAppearance{*stage_.appearance});
    morvane_kit::settings::apply(*context_);
    theme_ = morvane_kit::ui::Theme::instance()->follow(*context_);
    // Card faces repaint when the card letters or the language change.
    cards_ = cards::CardsQml::instance()->follow(*context_);

    shell::Shell::Setup setup;
    setup.scene = stage_.scene;
    setup.scroll = stage_.scroll;
    setup.watches_releases = update::watches_releases();
    auto* home = new shell::Shell(client_, *context_, std::move(setup), this);
    root_ = home;

    morvane::ui::register_qml_types();
    morvane::update::register_qml_types();
    shell::register_qml_types();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    QString error;
    if (!open_main_window(*engine_, options, &error, home)) {
        log::write({log::Level::error, target, "the GPU could not draw the window", {{"error", error.toStdString()}},
                    __FILE__});
        std::fflush(stderr);
        std::_Exit(1);
    }
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    home->set_window(window_);
    if (options.refits && options.show) {
        wanted_minimum_ = options.wanted_minimum;
        // The bounds kept room for a guessed title bar; once the window is drawn Qt knows
        // the real frame, and a window taken to another screen must fit that one.
        auto framed = std::make_shared<QMetaObject::Connection>();
        *framed = connect(window_, &QQuickWindow::frameSwapped, this, [this, framed] {
            QObject::disconnect(*framed);
            QMetaObject::invokeMethod(this, [this] { fit_window(true); }, Qt::QueuedConnection);
        });
        connect(window_, &QWindow::screenChanged, this,
                [this] { QMetaObject::invokeMethod(this, [this] { fit_window(false); }, Qt::QueuedConnection); });
    }
    connect(window_, &QQuickWindow::frameSwapped, this, [this] { drawn_ = true; });
    // For timing start-up. A hidden window (smoke mode) draws only when grabbed and
    // never swaps, so the end of the first rendering is what counts; it may come on the
    // render thread.
    auto first_frame = std::make_shared<QMetaObject::Connection>();
    *first_frame = connect(
        window_, &QQuickWindow::afterRendering, this,
        [first_frame] {
            if (!QObject::disconnect(*first_frame)) return;
            if (log::enabled(log::Level::info)) log::write({log::Level::info, target, "first frame drawn", {}, __FILE__});
        },
        Qt::DirectConnection);
    connect(window_, &QQuickWindow::sceneGraphError, this, [](QQuickWindow::SceneGraphError, const QString& message) {
        log::write({log::Level::error, target, "the GPU could not draw the window", {{"error", message.toStdString()}},
                    __FILE__});
        std::fflush(stderr);
        std::_Exit(1);
    });
    opened_first();
    emit window_opened();
}

void App::fit_window(bool frame_known) {
    if (!window_ || window_->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QMargins margins = window_->frameMargins();
    // No frame reported: the platform draws none, or has not said; the guess stands.
    if (frame_known && margins.isNull()) return;
    const wl::Margins frame = margins.isNull() ? wl::Margins{0, wl::frame_allowance.height, 0, 0}
                                               : wl::Margins{double(margins.left()), double(margins.top()),
                                                             double(margins.right()), double(margins.bottom())};
    std::vector<wl::Rect> displays;
    for (const QScreen* screen : QGuiApplication::screens()) displays.push_back(rect_of(screen->availableGeometry()));
    const QRect now = window_->geometry();
    const auto fitted = wl::refit(rect_of(now), displays,
                                  wl::Size{double(wanted_minimum_.width()), double(wanted_minimum_.height())}, frame);
    if (!fitted) return;
    window_->setMinimumSize(QSize(int(fitted->minimum.width), int(fitted->minimum.height)));
    const QRect to(int(fitted->bounds.x), int(fitted->bounds.y), int(std::ceil(fitted->bounds.width)),
                   int(std::ceil(fitted->bounds.height)));
    if (to != now) window_->setGeometry(to);
}

bool App::scene_ready() {
    if (!window_) return false;
    // A window that is not shown (smoke mode) draws only when asked to.
    if (!drawn_ && !window_->isExposed()) drawn_ = !window_->grabWindow().isNull();
    return drawn_ && root_ && root_->scene_ready();
}

void App::opened_first() {
    const QPointer<RootView> root = root_;
    auto* waiting = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), window_);
    waiting->setContext(Qt::ApplicationShortcut);
    connect(waiting, &QShortcut::activated, this, [root] {
        if (root) root->toggle_waiting();
    });
    auto* longest = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), window_);
    longest->setContext(Qt::ApplicationShortcut);
    connect(longest, &QShortcut::activated, this, [root] {
        if (root) root->jump_to_longest();
    });

    if (log::enabled(log::Level::info))
        log::write({log::Level::info, target, "first window open", {{"smoke", smoke()}}, __FILE__});

    QTimer::singleShot(settle_after, this, [] { start_guard::settled(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { start_guard::settled(); });

    if (!smoke()) {
        qApp->installEventFilter(new OpenUrls(*sender_, this));
        door_ = app_link::listen(*sender_, claim_);
        if (link_) (void)sender_->send(*link_);
        const QPointer<App> self = this;
        receiver_->on_send([self] {
            QMetaObject::invokeMethod(
                qApp,
                [self] {
                    if (self) self->drain_links();
                },
                Qt::QueuedConnection);
        });
        sender_.reset();  // the door and the desktop hook hold the channel open now
        QMetaObject::invokeMethod(this, &App::drain_links, Qt::QueuedConnection);  // the loop's first turn
        // An opened notification brings the window up and follows its target.
        const QPointer<App> me = this;
        notify::start([me, root](notify::Target target) {
            if (me) me->activate();
            if (!root) return;
            if (const auto* game = std::get_if<notify::Target::Game>(&target.what))
                root->follow_link({app_link::Route::Game{game->id}});
            else
                root->follow_link({app_link::Route::Friend{std::get<notify::Target::Friend>(target.what).id}});
        });
        (void)badge::launcher_count();
        auto updater = update::managed();
        if (!updater) updater = std::make_shared<update::Link>(std::string(service::download_page));
        const bool watch = update::watches_releases();
        QMetaObject::invokeMethod(
            this,
            [root, updater, watch] {
                if (!root) return;
                root->set_updater(updater);
                if (watch) root->watch_releases();
            },
            Qt::QueuedConnection);
        activate();
    } else {
        link_.reset();
        sender_.reset();
        receiver_.reset();
    }

    if (stage_.shot) {
        const QPointer<App> self = this;
        shot::take(window_, *stage_.shot, [self] { return self && self->scene_ready(); });
    }
}

void App::drain_links() {
    if (!receiver_) return;
    while (auto text = receiver_->take()) {
        if (*text == app_link::activate) {
            log::write({log::Level::info, target, "window brought up for a second start", {}, __FILE__});
            activate();
            continue;
        }
        log::write({log::Level::info, target, "link opened", {{"url", *text}}, __FILE__});
        auto route = app_link::route(*text);
        if (!route && text->empty()) continue;  // a peer that sent no link asked for nothing
        activate();
        if (route) {
            if (root_) root_->follow_link(*route);
        } else if (auto* home = qobject_cast<shell::Shell*>(root_.data())) {
            // The user clicked something: a word on why nothing opens beats silence.
            home->inform(texts::qtranslate("link.unknown"));
        }
    }
}

void App::activate() {
    if (!window_ || smoke()) return;
    window_->show();
    window_->raise();
    window_->requestActivate();
}

int run_desktop(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() > 1 && args[1] == "--declaration") {
        for (const auto& [name, value] : declaration().headers()) std::printf("%s: %s\n", name.c_str(), value.c_str());
        return 0;
    }

    // One instance per user: a second start hands its link, or without one the wish to
    // see the window, to the running instance and ends. The claim is held until the end.
    auto link = app_link::from_args(args);
    app_link::Begun begun;
    if (!smoke()) {
        begun = app_link::begin(link ? std::string_view(*link) : app_link::activate);
    } else if (link) {
        const auto handed = app_link::hand_over(*link);
        begun.handed = handed != app_link::Handed::nobody;
        begun.refused = handed == app_link::Handed::refused;
    }
    // A refused link was not opened: a failed start to whoever passed it.
    if (begun.handed) return begun.refused ? 1 : 0;

    if (start_guard::begin()) {
        start_guard::open_download();
        return 1;  // a refused start is a failed start to whoever started it
    }

    log::init(service::app_version);

    auto store = smoke() ? morvane_kit::settings::Store{} : morvane_kit::settings::Store::load();
    const scene::Stage stage = scene::stage_from_environment();

    QGuiApplication app(argc, argv);
    // A log-out ends the program as its window's close would: the start settles.
    if (!quit_signals::install())
        log::write({log::Level::warn, target, "quit signals not handled", {{"error", std::string(std::strerror(errno))}},
                    __FILE__});
    QGuiApplication::setApplicationName(QString::fromUtf8(service::window_class.data(), service::window_class.size()));
    QGuiApplication::setApplicationDisplayName("morvane");
    QGuiApplication::setDesktopFileName(QString::fromUtf8(service::desktop_id.data(), service::desktop_id.size()));
    QGuiApplication::setWindowIcon(QIcon(QString::fromUtf8(assets::app_icon.data(), assets::app_icon.size())));
    QQuickStyle::setStyle("Basic");
    // Filling the font database (fontconfig reads its settings and lists every font)
    // is the longest single step before the first text; it runs beside the window's
    // loading, and the first text waits only for what is left of it.
    std::jthread fonts([] { (void)QFontDatabase::families(); });

    auto client = morvane_api::client::Client::create(service::server());
    if (!client) log::fatal("failed to create the api client: " + client.error().text());
    auto declared = std::move(*client).declaring(declaration());

    auto [sender, receiver] = links::Channel::make();
    App running(std::move(declared), std::move(store), stage, std::move(link), std::move(sender), std::move(receiver),
                std::move(begun.claim));
    QTimer::singleShot(0, &running, [&running] { running.run_step(); });
    return QGuiApplication::exec();
}

}  // namespace morvane
