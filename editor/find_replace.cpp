/*
 * Builds the find and replace dialog and runs searches over a QScintilla editor. A SearchDialog is
 * filled from a SearchMemory, and on OK, Store() writes its choices and histories back into that
 * memory. SearchEditor then reads the memory, turns its options into a range with RangeToSearch
 * and places the first match with FindFirst; given a ReplacePrompt, it walks the further matches
 * with findNext, replacing as told. The memory is the only state the dialog and the search share,
 * so Store must run before SearchEditor for new choices to count.
 */
#include "find_replace.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace radar {

namespace {

// The most entries either history list keeps; RememberInHistory drops the oldest beyond it.
constexpr int HistoryLength = 10;

// The box's edit text is `text` even when that text is not in the list. NoInsert keeps Enter from
// adding typed text to the list, so the list is only what `history` held when the dialog was
// built.
QComboBox* NewHistoryBox(const QString& name, const QStringList& history, const QString& text,
                         QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(history);
    box->setCurrentText(text);
    box->setMinimumContentsLength(24);
    return box;
}

QCheckBox* NewOption(const QString& name, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Where a search runs, as document positions.
struct SearchRange {
    long start = 0;
    long end = 0;
};

// With selectedOnly set, the selection bounds are used and fromCaret is ignored. Otherwise the
// range runs from the caret to the end, from the start to the caret when backward, or over the
// whole document. E.g. length 100, caret 40, fromCaret and backward gives {0, 40}.
SearchRange RangeToSearch(const QsciScintilla& editor, const SearchOptions& options) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long caret = editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    if (options.selectedOnly) {
        return {editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
                editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND)};
    }
    if (options.fromCaret) {
        return options.backward ? SearchRange{0, caret} : SearchRange{caret, length};
    }
    return {0, length};
}

// A backward search starts at the range's end and a forward one at its start, turned into a line
// and index because findFirst takes those. Wrapping is off, so the search stops at the document's
// edge. With selectedOnly, findFirstInSelection works on the selection itself and `range` is not
// used. Regular expressions are never on.
bool FindFirst(QsciScintilla& editor, const SearchMemory& memory, const SearchRange& range) {
    const SearchOptions& o = memory.options;
    if (o.selectedOnly) {
        return editor.findFirstInSelection(memory.searchText, false, o.caseSensitive, o.wholeWords,
                                           !o.backward);
    }
    int line = 0;
    int index = 0;
    editor.lineIndexFromPosition(static_cast<int>(o.backward ? range.end : range.start), &line,
                                 &index);
    return editor.findFirst(memory.searchText, false, o.caseSensitive, o.wholeWords, false,
                            !o.backward, line, index);
}

}  // namespace

// Blank or whitespace-only text is skipped, but other text is kept untrimmed. Removing every equal
// entry before prepending keeps entries unique, compared case-sensitively: history ["b", "a"] with
// text "a" becomes ["a", "b"].
void RememberInHistory(QStringList& history, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    history.removeAll(text);
    history.prepend(text);
    while (history.size() > HistoryLength) {
        history.removeLast();
    }
}

// The replace label and box exist only with withReplace; otherwise they stay null, which
// ApplyTexts and Store both check.
SearchDialog::SearchDialog(bool withReplace, const SearchMemory& memory, const QString& offered,
                           QWidget* parent)
    : QDialog(parent), withReplace_(withReplace) {
    setObjectName(withReplace ? QStringLiteral("ReplaceDialog") : QStringLiteral("SearchDialog"));
    auto* fields = new QFormLayout;
    searchLabel_ = new QLabel(this);
    searchBox_ = NewHistoryBox(QStringLiteral("SearchText"), memory.searchHistory, offered, this);
    searchLabel_->setBuddy(searchBox_);
    fields->addRow(searchLabel_, searchBox_);
    if (withReplace) {
        replaceLabel_ = new QLabel(this);
        replaceBox_ = NewHistoryBox(QStringLiteral("ReplaceText"), memory.replaceHistory,
                                    memory.replaceText, this);
        replaceLabel_->setBuddy(replaceBox_);
        fields->addRow(replaceLabel_, replaceBox_);
    }

    const SearchOptions& o = memory.options;
    optionsBox_ = new QGroupBox(this);
    caseBox_ = NewOption(QStringLiteral("CaseSensitive"), o.caseSensitive, optionsBox_);
    wholeWordsBox_ = NewOption(QStringLiteral("WholeWords"), o.wholeWords, optionsBox_);
    fromCaretBox_ = NewOption(QStringLiteral("FromCaret"), o.fromCaret, optionsBox_);
    selectedOnlyBox_ = NewOption(QStringLiteral("SelectedOnly"), o.selectedOnly, optionsBox_);
    auto* optionsLayout = new QVBoxLayout(optionsBox_);
    for (QCheckBox* box : {caseBox_, wholeWordsBox_, fromCaretBox_, selectedOnlyBox_}) {
        optionsLayout->addWidget(box);
    }

    directionBox_ = new QGroupBox(this);
    forwardButton_ = new QRadioButton(directionBox_);
    forwardButton_->setObjectName(QStringLiteral("Forward"));
    backwardButton_ = new QRadioButton(directionBox_);
    backwardButton_->setObjectName(QStringLiteral("Backward"));
    (o.backward ? backwardButton_ : forwardButton_)->setChecked(true);
    auto* directionLayout = new QVBoxLayout(directionBox_);
    directionLayout->addWidget(forwardButton_);
    directionLayout->addWidget(backwardButton_);
    directionLayout->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addWidget(optionsBox_);
    choices->addWidget(directionBox_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    ApplyTexts();
}

void SearchDialog::ApplyTexts() {
    setWindowTitle(withReplace_ ? tr("Sostituisci testo") : tr("Cerca testo"));
    searchLabel_->setText(tr("&Cerca:"));
    if (replaceLabel_ != nullptr) {
        replaceLabel_->setText(tr("&Sostituisci con:"));
    }
    optionsBox_->setTitle(tr("Opzioni"));
    caseBox_->setText(tr("&Maiuscole/minuscole"));
    wholeWordsBox_->setText(tr("Solo parole i&ntere"));
    fromCaretBox_->setText(tr("Dalla posizione del c&ursore"));
    selectedOnlyBox_->setText(tr("Solo nel testo se&lezionato"));
    directionBox_->setTitle(tr("Direzione"));
    forwardButton_->setText(tr("&Avanti"));
    backwardButton_->setText(tr("&Indietro"));
}

void SearchDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

// The search text is stored even when blank, which makes SearchEditor do nothing, while the
// history keeps its earlier entries.
void SearchDialog::Store(SearchMemory& memory) const {
    memory.searchText = searchBox_->currentText();
    RememberInHistory(memory.searchHistory, memory.searchText);
    if (replaceBox_ != nullptr) {
        memory.replaceText = replaceBox_->currentText();
        RememberInHistory(memory.replaceHistory, memory.replaceText);
    }
    memory.options.caseSensitive = caseBox_->isChecked();
    memory.options.wholeWords = wholeWordsBox_->isChecked();
    memory.options.fromCaret = fromCaretBox_->isChecked();
    memory.options.selectedOnly = selectedOnlyBox_->isChecked();
    memory.options.backward = backwardButton_->isChecked();
}

SearchOutcome SearchEditor(QsciScintilla& editor, const SearchMemory& memory,
                           const ReplacePrompt& prompt) {
    SearchOutcome outcome;
    // An empty search text returns zero counts and leaves the caret where it was.
    if (memory.searchText.isEmpty()) {
        return outcome;
    }
    const SearchRange range = RangeToSearch(editor, memory.options);
    bool found = FindFirst(editor, memory, range);
    // When nothing matches, the caret moves to the range's far edge in the search direction. E.g.
    // the backward range {0, 40} puts the caret at 0.
    if (!found) {
        editor.SendScintilla(QsciScintilla::SCI_GOTOPOS,
                             memory.options.backward ? range.start : range.end);
        return outcome;
    }
    // Without a prompt, the match FindFirst selected is left selected and counted as 1.
    if (!prompt) {
        outcome.found = 1;
        return outcome;
    }
    bool all = false;
    // The undo action brackets every replacement, so one undo reverts them all. It is closed after
    // the loop on every path, Cancel included.
    editor.beginUndoAction();
    while (found) {
        ++outcome.found;
        // Once the user answers All, the prompt is not asked again and each later match is
        // replaced.
        const ReplaceAnswer answer = all ? ReplaceAnswer::All : prompt(editor.selectedText());
        // A cancelled match has already been counted as found but is not replaced.
        if (answer == ReplaceAnswer::Cancel) {
            break;
        }
        if (answer != ReplaceAnswer::No) {
            all = answer == ReplaceAnswer::All;
            editor.replace(memory.replaceText);
            ++outcome.replaced;
        }
        found = editor.findNext();
    }
    editor.endUndoAction();
    return outcome;
}

QString WordAtCaret(const QsciScintilla& editor) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    return editor.wordAtLineIndex(line, index);
}

}  // namespace radar
