#pragma once

// Small helpers the test programs share.

#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "tools/sample_archive.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTranslator>

namespace radar::test {

// Stands in for the English translation: knows only the texts it is given.
class StubTranslator : public QTranslator {
  public:
    explicit StubTranslator(QHash<QString, QString> texts) : texts_(std::move(texts)) {}

    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return texts_.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

  private:
    QHash<QString, QString> texts_;
};

inline bool WriteTextFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The files of `folder` that are not among `before` (an earlier entryList).
inline QStringList NewFiles(const QString& folder, const QStringList& before) {
    QStringList added = QDir(folder).entryList(QDir::Files);
    for (const QString& name : before) {
        added.removeOne(name);
    }
    return added;
}

// A program folder with an archive of `draws` draws from Saturday 6 January
// 2024 (6, 10, 13, 17, 20 January ...) and, when given, a settings file.
inline void PrepareProgramFolder(const QString& folder, int draws,
                                 const QByteArray& settings = {}) {
    WriteArchiveFile(QDir(folder).filePath(DrawArchive::FileName()),
                     tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), draws, 9));
    if (!settings.isEmpty()) {
        WriteTextFile(QDir(folder).filePath(RadarState::SettingsFileName()), settings);
    }
}

}  // namespace radar::test
