#pragma once

#include <QByteArray>
#include <QString>

namespace radar {

// Every file the program writes goes through the functions below, so a full
// disk, a size limit, an I/O error or a kill at any moment leaves each file
// either as it was or as it was meant to be, never in between.

// What a failed system call means, in the program's words and language ("disco
// pieno", "file troppo grande", ...), for messages that name the file.
QString SystemErrorText(int error);

// Replaces the file at `path` with `bytes` as a whole: they go to an unnamed
// temporary file in the same folder, which is synced and then renamed over the
// old one only when every byte was written. Any failure leaves the old file
// exactly as it was and removes the temporary file. A symbolic link is
// followed, so the file it points at is replaced. Returns an empty text, or
// why the file could not be written (SystemErrorText).
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// Creates the file at `path` with `bytes`, written and synced before it gets
// its name, so the name never shows a file in part. Refused, with nothing
// written, when something already has that name: the answer is then
// SystemErrorText(EEXIST).
QString CreateWholeFile(const QString& path, const QByteArray& bytes);

// Appends `bytes` whole to the file open as `fd` for writing (not in append
// mode), whose length is `size`: written at `size` and synced. On any failure
// the file is cut back to `size` and synced, so it never keeps a piece of
// what was appended. Returns an empty text, or why (SystemErrorText).
QString AppendWhole(int fd, qint64 size, const QByteArray& bytes);

// Makes a newly created entry of `folder` survive a power cut.
void SyncFolder(const QString& folder);

// The name a temporary file of a save of `fileName` carries while it is being
// renamed into place: ".NAME.XXXXXX.radar-tmp". Only a process killed at that
// moment leaves one behind.
bool IsTemporaryFileName(const QString& name);

// Removes what saves killed half way left in `folder`; the programs call it
// on their data folder at start. Returns how many files were removed.
int RemoveStaleTemporaries(const QString& folder);

// Writes through named temporaries, as on a file system without unnamed
// files; for the tests of that path.
void UseNamedTemporariesOnly(bool namedOnly);

// A write past the process's file-size limit must fail with EFBIG and be told
// like any other error, not end the process silently with SIGXFSZ: every
// program calls this first.
void IgnoreFileSizeSignal();

}  // namespace radar
