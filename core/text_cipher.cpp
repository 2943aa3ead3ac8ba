/*
 * Implements TextCipher's key check and both directions of the cipher. The constructor accepts a
 * key of at least 16 characters, all from Alphabet and all distinct; otherwise valid_ stays false.
 * Encipher and Decipher both start from the key and rotate their working copy one step after each
 * key character written or read. Decipher must therefore meet key characters in the order Encipher
 * wrote them, while filler characters outside the key are discarded.
 */
#include "text_cipher.h"

#include <QRandomGenerator>
#include <QSet>

namespace radar {

namespace {

constexpr int KeyLength = 16;

// Moves the last character to the front, so "ABCD" becomes "DABC".
void RotateRight(QString& working) {
    working.prepend(working.back());
    working.chop(1);
}

}  // namespace

TextCipher::TextCipher(QString key) : key_(std::move(key)) {
    if (key_.size() < KeyLength) {
        return;
    }
    QSet<QChar> seen;
    for (const QChar c : key_) {
        if (!Alphabet().contains(c) || seen.contains(c)) {
            return;
        }
        seen.insert(c);
    }
    valid_ = true;
}

QString TextCipher::Encipher(const QByteArray& plain) const {
    if (!valid_) {
        return {};
    }
    QString fillers;
    for (const QChar c : Alphabet()) {
        if (!key_.contains(c)) {
            fillers += c;
        }
    }
    auto filler = [&fillers] {
        return fillers.at(QRandomGenerator::global()->bounded(static_cast<int>(fillers.size())));
    };
    QString working = key_;
    QString body;
    for (const char byte : plain) {
        const auto b = static_cast<unsigned char>(byte);
        // Writes the low nibble first and the high nibble second, each from the current rotation:
        // byte 0x4A picks position 10, then position 4 after rotating.
        body += working.at(b % KeyLength);
        RotateRight(working);
        body += working.at(b / KeyLength);
        RotateRight(working);
    }
    QString result;
    const QChar first = filler();
    QChar second = filler();
    while (fillers.size() > 1 && second == first) {
        second = filler();
    }
    result += first;
    result += second;
    for (const QChar c : body) {
        result += c;
        result += filler();
    }
    return result;
}

QByteArray TextCipher::Decipher(const QString& cipher) const {
    if (!valid_) {
        return Failure();
    }
    QString kept;
    for (const QChar c : cipher) {
        if (key_.contains(c)) {
            kept += c;
        }
    }
    if (kept.size() % 2 != 0) {
        return Failure();
    }
    QString working = key_;
    QByteArray plain;
    for (qsizetype k = 0; k < kept.size(); k += 2) {
        const qsizetype lo = working.indexOf(kept.at(k));
        RotateRight(working);
        const qsizetype hi = working.indexOf(kept.at(k + 1));
        RotateRight(working);
        if (lo < 0 || hi < 0) {
            return Failure();
        }
        // Positions 10 and 4 rebuild 10 + 16 * 4 = 74, the byte 0x4A.
        plain += static_cast<char>(lo + KeyLength * hi);
    }
    return plain;
}

}  // namespace radar
