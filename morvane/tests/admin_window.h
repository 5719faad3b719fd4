#pragma once

// The real main window signed in as an operator, on the operator's page, with the local
// world's answers to that page, in a chosen language.

#include <QDir>
#include <QFile>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_window.h"

namespace admin_window {

using namespace shell_window;

// The local world's answers to the operator's page, by path.
inline Json world_admin() {
    QFile file(QDir::cleanPath(QStringLiteral(FIXTURES_DIR "/../../../testing/world/data/admin.json")));
    if (!file.open(QIODevice::ReadOnly)) return Json::object();
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

struct Window : ShellWindow {
    explicit Window(const QString& language) {
        f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        answer(Lists{.types = R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},)"
                              R"("klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1}})"});
        const Json admin = world_admin();
        QVERIFY(admin.is_object() && admin.contains("/admin/stats"));
        for (const auto& [path, payload] : admin.items())
            f.server.answer("GET", QString::fromStdString(path), data(QByteArray::fromStdString(payload.dump())));
        QVERIFY(start("tok"));
        QVERIFY(sign_in(Player{.id = "me", .name = "Ann", .admin = true}));
        shell->show_admin(true);
        shell->notify();
    }
    QObject* admin() const { return shell->admin_view(); }
};

}  // namespace admin_window
