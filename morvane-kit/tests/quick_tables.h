#pragma once

// What a game's Qt Quick test hands its QML test cases: `tables.show(name)` makes a
// table from the game's fixture of that name, and `tables.sent` lists, as JSON text,
// every move that left any of them.
//
//   class Setup : public game_quick::Setup {
//   public:
//       Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
//   };
//   QUICK_TEST_MAIN_WITH_SETUP(chess_quick, Setup)

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "morvane-kit/protocol/table.h"

class QQmlEngine;

namespace game_quick {

class Tables : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sent MEMBER sent NOTIFY sentChanged)
public:
    // Makes a table shown at the named fixture; what keeps it alive is held here.
    using Make = std::function<morvane_kit::protocol::Table*(const QString& name, std::vector<std::shared_ptr<void>>& keep)>;

    explicit Tables(Make make) : make_(std::move(make)) {}
    Q_INVOKABLE QObject* show(const QString& name);

    QStringList sent;
signals:
    void sentChanged();

private:
    Make make_;
    std::vector<std::shared_ptr<void>> keep_;
};

// The test's setup object: it names the tables "tables" for the QML cases and finds
// the kit's modules under qrc:/qt/qml.
class Setup : public QObject {
    Q_OBJECT
public:
    explicit Setup(Tables::Make make) : tables_(std::move(make)) {}
public slots:
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    Tables tables_;
};

// Tables from a game's fixture type (a game_fixture::Table of the game's table).
template <class Fixture>
Tables::Make fixtures() {
    return [](const QString& name, std::vector<std::shared_ptr<void>>& keep) -> morvane_kit::protocol::Table* {
        auto fixture = std::make_shared<Fixture>();
        keep.push_back(fixture);
        fixture->shown(name);
        return fixture->table.get();
    };
}

}  // namespace game_quick
