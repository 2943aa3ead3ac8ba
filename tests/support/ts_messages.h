#pragma once

// The messages of a Qt Linguist file as the tests read them: each source text
// with its translation (or plural forms) and whether it is finished.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace radar::test {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QStringList forms;  // plural forms, when the message has them
    bool finished = true;
};

inline QList<TsMessage> ReadTsMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.append(current);
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = TsMessage{context, {}, {}, {}, true};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            current.finished = type != QLatin1String("unfinished");
            current.translation.clear();
            current.forms.clear();
            // A plural message holds one <numerusform> per form instead of text.
            while (xml.readNext() != QXmlStreamReader::EndElement ||
                   xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters()) {
                    current.translation += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    current.forms << xml.readElementText();
                }
            }
            if (!current.forms.isEmpty()) {
                current.translation = current.forms.first();
            }
        }
    }
    return messages;
}

}  // namespace radar::test
