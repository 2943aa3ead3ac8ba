#pragma once

#include <QByteArray>
#include <QString>

namespace radar {

// The program's small cipher for the date of the next introduction-page
// refresh, kept in the settings file. The key is 16 distinct characters of
// "0..9A..Z"; each plain byte becomes two key characters chosen through a
// rotating copy of the key, padded with random characters that are not in the
// key. It only keeps casual readers from editing the date; it is no protection.
class TextCipher {
  public:
    static QString Alphabet() { return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }
    // What deciphering gives for a refused key or a damaged text.
    static QByteArray Failure() { return QByteArray(1, '\x01'); }

    explicit TextCipher(QString key);

    bool KeyIsValid() const { return valid_; }

    // Empty for a refused key.
    QString Encipher(const QByteArray& plain) const;
    // Failure() for a refused key or a text that does not decipher.
    QByteArray Decipher(const QString& cipher) const;

  private:
    QString key_;
    bool valid_ = false;
};

}  // namespace radar
