#pragma once

#include "ui/print_job.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QFontDialog>
#include <QPrinter>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QMenu;

namespace radar {

class RadarState;

// The printer's own set-up (paper, orientation, printer), titled so that it
// is never taken for the program's page set-up of margins and header; whether
// the user accepted it.
bool AskPrinterSetup(QPrinter& printer, QWidget* parent);

enum class ReportCommand { Open, Save, PageSetup, PrinterSetup, Font, PrintPreview, ToMiniEditor };

// The filter of the open and save dialogs for plain text: "File di Testo
// (*.txt)", then every file.
QString TextFileFilter();

// "Courier New" 10 pt when it is among `families`, otherwise `systemFixedFont`.
QFont ChooseReportFont(const QStringList& families, const QFont& systemFixedFont);

// A report file's text as lines: UTF-8, or Latin-1 when the bytes are not valid
// UTF-8 (older reports were written that way). Any line break counts; a final
// one ends the last line rather than starting an empty one.
QStringList ReportLinesFromBytes(const QByteArray& bytes);

// The lines as a report file holds them: UTF-8, each ended by "\n".
QByteArray ReportBytesFromLines(const QStringList& lines);

// Read or write a whole report file; on failure `error` gets the system's reason.
bool ReadReportFile(const QString& path, QStringList& lines, QString& error);
bool WriteReportFile(const QString& path, const QStringList& lines, QString& error);

// The plain-text report every analysis window shows: fixed-pitch, unwrapped,
// editable before it is saved, with a context menu to open, save, set up the
// page and the font, preview and print, or hand the report to the mini editor.
// Panes of the same `folderFamily` share the folder reports were last opened
// from or saved to.
class ReportPane : public QsciScintilla {
    Q_OBJECT

  public:
    // Asks for a file name starting in `folder`; empty when the user cancels.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& folder, const QString& filter)>;
    // Asks for a font starting from `initial`; nothing when the user cancels.
    using FontAsker = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent,
                                                         const QString& title,
                                                         QFontDialog::FontDialogOptions options)>;
    // Lets the user choose the paper and orientation of `printer`; true on OK.
    using PrinterSetupAsker = std::function<bool(QPrinter& printer, QWidget* parent)>;
    using MiniEditorHandler = std::function<void(const QStringList& lines)>;

    ReportPane(RadarState& state, const QString& folderFamily, QWidget* parent = nullptr);
    ~ReportPane() override;

    void setReportLines(const QStringList& lines);
    QStringList reportLines() const;
    void setReportText(const QString& text);
    QString reportText() const;

    QFont reportFont() const { return font_; }
    void setReportFont(const QFont& font);

    QAction* action(ReportCommand command) const;
    void setCommandVisible(ReportCommand command, bool visible);

    // "Passa a MiniEditor" is offered only while a handler is set and available.
    void setMiniEditorHandler(MiniEditorHandler handler);
    void setMiniEditorAvailable(bool available);

    QString folderFamily() const { return folderFamily_; }
    // Where the next open or save starts: the family's folder, or the program's.
    QString reportFolder() const;

    // The printer the page setup, the preview and printing share.
    QPrinter& printer() { return printer_; }

    // What printing the report prints now: the page setup's margins, options,
    // header and footer with the report's lines, font and the window's title.
    PrintJob currentPrintJob() const;

    // The file and font dialogs, replaceable so they can be answered without
    // a modal dialog. Open and save default to QFileDialog; the PDF export
    // asks through the save asker.
    void setOpenFileNameAsker(FileNameAsker asker);
    void setSaveFileNameAsker(FileNameAsker asker);
    void setFontAsker(FontAsker asker);
    void setPrinterSetupAsker(PrinterSetupAsker asker);

    // The context menu's commands in order; the caller owns the menu.
    QMenu* createReportMenu(QWidget* parent);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetUpEditor();
    void CreateActions();
    void ApplyTexts();
    void UpdateMiniEditorAction();
    void RememberFolderOf(const QString& path);
    void ShowFileError(const QString& message, const QString& path, const QString& reason,
                       QWidget* owner);

    void OpenReport();
    void SaveReport();
    void SetUpPage();
    void SetUpPrinter();
    void ChooseFont();
    void ShowPrintPreview();
    void HandToMiniEditor();

    RadarState& state_;
    QString folderFamily_;
    QFont font_;
    QPrinter printer_{QPrinter::HighResolution};
    // The page setup's part of the job; lines, font and title are the pane's.
    PrintJob printJob_;
    std::array<QAction*, 7> actions_{};  // by ReportCommand, in menu order
    MiniEditorHandler miniEditorHandler_;
    bool miniEditorAvailable_ = false;
    FileNameAsker askOpenFileName_;
    FileNameAsker askSaveFileName_;
    FontAsker askFont_;
    PrinterSetupAsker askPrinterSetup_;
};

}  // namespace radar
