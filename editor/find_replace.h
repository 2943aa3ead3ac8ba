#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QComboBox;
class QRadioButton;
class QsciScintilla;

namespace radar {

struct SearchOptions {
    bool caseSensitive = false;
    bool wholeWords = false;
    bool fromCaret = false;
    bool selectedOnly = false;
    bool backward = false;
};

// What the find and replace dialogs remember from one use to the next, for the
// whole run: the window that owns the editor keeps one.
struct SearchMemory {
    SearchOptions options;
    QString searchText;
    QString replaceText;
    QStringList searchHistory;  // newest first
    QStringList replaceHistory;
};

// Puts `text` first in `history`, without repeating it; blanks are not kept.
void RememberInHistory(QStringList& history, const QString& text);

// The search dialog ("Search Text"), or with `withReplace` the replace dialog
// ("Replace text"). It starts from `memory`, offering `offered` as the text to
// search for, and on OK writes its choices back with Store().
class SearchDialog : public QDialog {
    Q_OBJECT

  public:
    SearchDialog(bool withReplace, const SearchMemory& memory, const QString& offered,
                 QWidget* parent = nullptr);

    void Store(SearchMemory& memory) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ApplyTexts();

    bool withReplace_;
    QLabel* searchLabel_ = nullptr;
    QLabel* replaceLabel_ = nullptr;
    QComboBox* searchBox_ = nullptr;
    QComboBox* replaceBox_ = nullptr;
    QGroupBox* optionsBox_ = nullptr;
    QGroupBox* directionBox_ = nullptr;
    QCheckBox* caseBox_ = nullptr;
    QCheckBox* wholeWordsBox_ = nullptr;
    QCheckBox* fromCaretBox_ = nullptr;
    QCheckBox* selectedOnlyBox_ = nullptr;
    QRadioButton* forwardButton_ = nullptr;
    QRadioButton* backwardButton_ = nullptr;
};

enum class ReplaceAnswer { Yes, No, All, Cancel };
// Asked before each replacement while the user has not answered All.
using ReplacePrompt = std::function<ReplaceAnswer(const QString& found)>;

struct SearchOutcome {
    int found = 0;     // occurrences reached
    int replaced = 0;  // occurrences replaced
};

// Searches `editor` as `memory` says. Without a prompt, selects the first
// occurrence; with one, replaces every occurrence the prompt allows, as one
// undo step. When nothing is found the caret goes to the end of the searched
// range (its start when searching backwards).
SearchOutcome SearchEditor(QsciScintilla& editor, const SearchMemory& memory,
                           const ReplacePrompt& prompt = {});

// The word at the caret, empty when the caret is not on one.
QString WordAtCaret(const QsciScintilla& editor);

}  // namespace radar
