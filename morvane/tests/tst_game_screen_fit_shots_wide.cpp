// Every game's screen as a player first sees it, in a 1920 × 1080 window, in each of
// the five languages, with the Rules panel open: every shown text is drawn whole
// (game_screen_fit.h).

#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fit.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

class GameScreenFitShotsWide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_text_is_drawn_whole_data() { game_screen_fit::rows(true); }
    void every_text_is_drawn_whole() { game_screen_fit::check(engine_, QSize(1920, 1080), laid_out_); }

private:
    QQmlEngine engine_;
    QHash<QString, QString> laid_out_;
};

QTEST_MAIN(GameScreenFitShotsWide)
#include "tst_game_screen_fit_shots_wide.moc"
