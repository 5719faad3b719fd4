// Every game's screen at the window's usual size once the player has closed the Rules
// panel, in each of the five languages: every shown text is drawn whole
// (game_screen_fit.h).

#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fit.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

class GameScreenFitShotsClosed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_text_is_drawn_whole_data() { game_screen_fit::rows(false); }
    void every_text_is_drawn_whole() { game_screen_fit::check(engine_, QSize(1120, 860), laid_out_); }

private:
    QQmlEngine engine_;
    QHash<QString, QString> laid_out_;
};

QTEST_MAIN(GameScreenFitShotsClosed)
#include "tst_game_screen_fit_shots_closed.moc"
