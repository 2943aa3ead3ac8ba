// The start-up benchmark's reference: a bare Qt window with one label, probed
// the same way as the program.
#include "ui/startup_probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    radar::WatchStartup(app, QStringLiteral("BareWindow"));
    QLabel window(QStringLiteral("VelmoraRadar"));
    window.setObjectName(QStringLiteral("BareWindow"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
