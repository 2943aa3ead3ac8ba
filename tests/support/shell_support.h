#pragma once

// The whole program, started on a test folder as its own executable would.

#include "app/app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"

#include <QApplication>

namespace radar::test {

struct RunningProgram {
    explicit RunningProgram(const QString& folder,
                            const QStringList& arguments = {QStringLiteral("VelmoraRadar")})
        : state(folder),
          shell(*static_cast<QApplication*>(QCoreApplication::instance()), state, language,
                arguments) {
        shell.Start();
    }
    RadarState state;
    LanguageSwitch language;
    ApplicationShell shell;
};

}  // namespace radar::test
