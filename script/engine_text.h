#pragma once

// The engine's messages: Italian source texts, translated in the context
// "ScriptEngine". Callers mark each literal with QT_TRANSLATE_NOOP so the
// translation tools find it.

#include <QCoreApplication>
#include <QString>

namespace radar::script {

inline QString EngineText(const char* text) {
    return QCoreApplication::translate("ScriptEngine", text);
}

}  // namespace radar::script
