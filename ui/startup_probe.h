#pragma once

// A probe for the start-up benchmark (bench/startup.sh): when the variable
// RADAR_STARTUP_PROBE is set, the first paint of the window called
// `objectName` prints "painted MS" (milliseconds since the epoch), then, once
// the program has been idle for a second, "rss_kb KB" (its resident memory),
// and the program quits. Without the variable it does nothing.

#include <QString>

class QApplication;

namespace radar {

void WatchStartup(QApplication& app, const QString& objectName);

}  // namespace radar
