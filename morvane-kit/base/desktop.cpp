#include "morvane-kit/base/desktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QUrl>

namespace morvane_kit {

namespace {

const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portal_interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance_group = QStringLiteral("org.freedesktop.appearance");
const QString gnome_group = QStringLiteral("org.gnome.desktop.interface");
const QString kde_group = QStringLiteral("org.kde.kdeglobals.KDE");

// Variants arrive nested once (ReadOne) or twice (the older Read).
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

constexpr int answer_wait_ms = 1000;

// The answer to a call, waited for at most answer_wait_ms while events are handled;
// an error reply (NoReply) when none came. Qt's own blocking call with events can miss
// an answer that comes at once and then wait forever, with its time limit gone: the
// wait here has a timer of its own, and looks at the call itself when it ends.
QDBusMessage answer_of(const QDBusConnection& bus, const QDBusMessage& call) {
    QDBusPendingCall pending = bus.asyncCall(call, answer_wait_ms);
    if (!pending.isFinished()) {
        QEventLoop loop;
        QDBusPendingCallWatcher watcher(pending);
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(answer_wait_ms + 100, &loop, &QEventLoop::quit);
        if (!pending.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!pending.isFinished())
        return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                         QStringLiteral("The desktop did not answer in time"));
    return pending.reply();
}

// One setting of the portal, or nothing when there is no bus, no portal or no such
// setting. Start-up waits at most one second for an answer; a portal that does not
// answer, or is not there, is not asked again for the same setting. Only a portal
// without ReadOne is asked with the older Read.
std::optional<QVariant> portal_read(const QString& group, const QString& key) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    for (const auto* method : {"ReadOne", "Read"}) {
        auto call = QDBusMessage::createMethodCall(portal_service, portal_path, portal_interface,
                                                   QString::fromLatin1(method));
        call << group << key;
        const auto reply = answer_of(bus, call);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return unwrapped(reply.arguments().constFirst());
        if (reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) break;
    }
    return std::nullopt;
}

bool portal_present() {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(portal_service).value();
}

template <class Receiver>
void follow_portal(Receiver* receiver) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(portal_service, portal_path, portal_interface, QStringLiteral("SettingChanged"), receiver,
                SLOT(setting_changed(QString, QString, QDBusVariant)));
}

std::optional<bool> reduced_from(const QString& group, const QVariant& value) {
    if (group == gnome_group && value.canConvert<bool>()) return !value.toBool();
    if (group == kde_group && value.canConvert<double>()) return value.toDouble() == 0.0;
    return std::nullopt;
}

}  // namespace

PortalAppearance::PortalAppearance(QObject* parent) : AppearanceSource(parent) {
    if (auto value = portal_read(appearance_group, QStringLiteral("color-scheme")); value && value->canConvert<uint>())
        scheme_ = value->toUInt();
    follow_portal(this);
}

bool PortalAppearance::dark() const {
    if (scheme_ == 1u) return true;
    if (scheme_ == 2u) return false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    return false;
}

void PortalAppearance::setting_changed(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearance_group || key != QStringLiteral("color-scheme")) return;
    scheme_ = unwrapped(value.variant()).toUInt();
    emit changed();
}

PortalMotion::PortalMotion(QObject* parent) : MotionSource(parent) {
    // Without a portal at all, the second desktop's setting is not waited for.
    if (auto value = portal_read(gnome_group, QStringLiteral("enable-animations")))
        reduced_ = reduced_from(gnome_group, *value).value_or(false);
    else if (portal_present())
        if (auto factor = portal_read(kde_group, QStringLiteral("AnimationDurationFactor")))
            reduced_ = reduced_from(kde_group, *factor).value_or(false);
    follow_portal(this);
}

void PortalMotion::setting_changed(const QString& group, const QString& key, const QDBusVariant& value) {
    const bool ours = (group == gnome_group && key == QStringLiteral("enable-animations")) ||
                      (group == kde_group && key == QStringLiteral("AnimationDurationFactor"));
    if (!ours) return;
    if (auto reduced = reduced_from(group, unwrapped(value.variant())); reduced && *reduced != reduced_) {
        reduced_ = *reduced;
        emit changed();
    }
}

// ---- choosing a file

namespace {

const QString files_interface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString request_interface = QStringLiteral("org.freedesktop.portal.Request");

// Errors that say no portal is there to ask, as against a portal that failed.
bool no_portal(const QString& error) {
    static const QStringList names = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
        QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
        QStringLiteral("org.freedesktop.DBus.Error.TimedOut"),
    };
    return names.contains(error);
}

// The request's object path as the portal makes it from our bus name and the token,
// so that its Response is followed before the call returns.
QString request_path(const QString& unique_name, const QString& token) {
    QString sender = unique_name;
    if (sender.startsWith(u':')) sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return portal_path + QStringLiteral("/request/") + sender + u'/' + token;
}

void follow_request(QDBusConnection& bus, const QString& path, portal_detail::Request* request) {
    bus.connect(portal_service, path, request_interface, QStringLiteral("Response"), request,
                SLOT(response(uint, QVariantMap)));
}

}  // namespace

namespace portal_detail {

void Request::finish(FileChoice choice) {
    if (!done_) return;
    auto done = std::exchange(done_, nullptr);
    deleteLater();
    done(std::move(choice));
}

void Request::response(uint code, const QVariantMap& results) {
    FileChoice choice;
    choice.outcome = code == 0 ? FileChoice::Outcome::Chosen
                   : code == 1 ? FileChoice::Outcome::Cancelled
                               : FileChoice::Outcome::Failed;
    if (code == 0) {
        QStringList uris;
        const QVariant value = results.value(QStringLiteral("uris"));
        if (value.userType() == qMetaTypeId<QDBusArgument>()) value.value<QDBusArgument>() >> uris;
        else uris = value.toStringList();
        for (const auto& uri : uris)
            if (const QUrl url(uri); url.isLocalFile()) choice.paths.push_back(url.toLocalFile());
    }
    finish(std::move(choice));
}

}  // namespace portal_detail

void PortalFiles::choose_file(const QString& title, Answer done) {
    auto* request = new portal_detail::Request(std::move(done), this);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(
            request, [request] { request->finish({FileChoice::Outcome::Unavailable, {}}); }, Qt::QueuedConnection);
        return;
    }
    const QString token = QStringLiteral("morvane_%1_%2").arg(QCoreApplication::applicationPid()).arg(++asked_);
    const QString expected = request_path(bus.baseService(), token);
    follow_request(bus, expected, request);

    auto call = QDBusMessage::createMethodCall(portal_service, portal_path, files_interface, QStringLiteral("OpenFile"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("multiple"), false},
                              {QStringLiteral("directory"), false},
                              {QStringLiteral("modal"), true}};
    call << QString() << title << options;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request, expected](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            const auto outcome = no_portal(reply.error().name()) ? FileChoice::Outcome::Unavailable
                                                                 : FileChoice::Outcome::Failed;
            request->finish({outcome, {}});
            return;
        }
        // Older portals make a path of their own: follow that one instead.
        if (const QString path = reply.value().path(); path != expected && !request->finished()) {
            auto bus = QDBusConnection::sessionBus();
            bus.disconnect(portal_service, expected, request_interface, QStringLiteral("Response"), request,
                           SLOT(response(uint, QVariantMap)));
            follow_request(bus, path, request);
        }
    });
}

}  // namespace morvane_kit
