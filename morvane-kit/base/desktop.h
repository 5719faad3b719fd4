#pragma once

// What the desktop says about appearance and motion. Qt 6.4 has no API for either,
// so both come from sources that the application injects: the freedesktop settings
// portal on a desktop, a fake in tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace morvane_kit {

enum class Mode : std::uint8_t { Light, Dark };

class AppearanceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether windows are currently dark, as the desktop decides.
    virtual bool dark() const = 0;
    // Asks for this appearance on every window; none lets the desktop decide.
    virtual void request(std::optional<Mode> mode) = 0;

signals:
    void changed();
};

class MotionSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether the desktop asks applications to reduce motion.
    virtual bool reduced() const = 0;

signals:
    void changed();
};

// "color-scheme" of the settings portal (1 dark, 2 light); without an answer, the
// lightness of the application palette's window colour.
class PortalAppearance : public AppearanceSource {
    Q_OBJECT
public:
    explicit PortalAppearance(QObject* parent = nullptr);
    bool dark() const override;
    // Qt 6.4 cannot set a window's colour scheme; the request is remembered only.
    void request(std::optional<Mode> mode) override { requested_ = mode; }

private slots:
    void setting_changed(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::optional<std::uint32_t> scheme_;
    std::optional<Mode> requested_;
};

// GNOME's "enable-animations", else KDE's "AnimationDurationFactor" (0 means none),
// through the settings portal; no reduction when the desktop says nothing.
class PortalMotion : public MotionSource {
    Q_OBJECT
public:
    explicit PortalMotion(QObject* parent = nullptr);
    bool reduced() const override { return reduced_; }

private slots:
    void setting_changed(const QString& group, const QString& key, const QDBusVariant& value);

private:
    bool reduced_ = false;
};

// ---- choosing a file

// What a file chooser answered. Unavailable: nothing on the desktop can ask, so the
// caller asks through a dialog of its own.
struct FileChoice {
    enum class Outcome : std::uint8_t { Chosen, Cancelled, Failed, Unavailable };
    Outcome outcome = Outcome::Cancelled;
    std::vector<QString> paths;  // local paths, when chosen
};

class FileSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using Answer = std::function<void(FileChoice)>;
    // Asks for one file (files only, no folders) under the title; `done` runs later,
    // once, on this thread, and not at all once the source is gone.
    virtual void choose_file(const QString& title, Answer done) = 0;
};

// The desktop portal's FileChooser.OpenFile. Unavailable where no portal answers the
// call; only file: addresses of the answer are kept.
class PortalFiles : public FileSource {
    Q_OBJECT
public:
    using FileSource::FileSource;
    void choose_file(const QString& title, Answer done) override;

private:
    std::uint64_t asked_ = 0;
};

namespace portal_detail {
// One open request of the portal, waiting for its Response signal.
class Request : public QObject {
    Q_OBJECT
public:
    Request(FileSource::Answer done, QObject* parent) : QObject(parent), done_(std::move(done)) {}
    void finish(FileChoice choice);
    bool finished() const { return !done_; }
public slots:
    void response(uint code, const QVariantMap& results);

private:
    FileSource::Answer done_;
};
}  // namespace portal_detail

}  // namespace morvane_kit
