#pragma once

// The whole program on a test folder, every window shown in turn as a user
// opens it, and what each shows: the checks that look at every window of the
// program (their texts, whether those texts fit) share this.

#include "core/language.h"
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "support/shell_support.h"
#include "support/test_support.h"
#include "ui/skin.h"
#include "ui/ui_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QWidget>
#include <functional>
#include <memory>

namespace radar::test {

// A widget as a failure message names it: its object name, or its class and
// the nearest named widget above it.
inline QString WidgetName(const QObject& object) {
    if (!object.objectName().isEmpty()) {
        return object.objectName();
    }
    QString name = QString::fromLatin1(object.metaObject()->className());
    for (const QObject* up = object.parent(); up != nullptr; up = up->parent()) {
        if (!up->objectName().isEmpty()) {
            return name + QLatin1String(" in ") + up->objectName();
        }
    }
    return name;
}

// The program started on a copy of the shipped data (the sample archive, the
// tables, the systems catalogue), as a user first sees it, without splash,
// tips or a look for new versions. A message a window shows while opening is
// named and closed, never left to hang the run.
class SweptProgram {
  public:
    explicit SweptProgram(int languageIndex) {
        // The offscreen platform says, for every window shown, that it
        // cannot raise it or pass on its size hints; hundreds of those would
        // bury what the checks find.
        previousHandler_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (previousHandler_ != nullptr &&
                    !message.startsWith(QLatin1String("This plugin does not support"))) {
                    previousHandler_(type, context, message);
                }
            });
        const QDir shipped(QStringLiteral(RADAR_SOURCE_DIR "/data"));
        for (const QString& file : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
            QFile::copy(shipped.filePath(file), QDir(dir_.path()).filePath(file));
        }
        WriteTextFile(QDir(dir_.path()).filePath(RadarState::SettingsFileName()),
                      "[Language]\nLang=" + QByteArray::number(languageIndex) +
                          "\n[SetTabelle]\nShowTipsOnStartUp=0\nDisplaySplash=0\n"
                          "[Web]\nVersionCheck=0\n");
        closer_.setInterval(50);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window of the program that is modal is being looked at.
            if (modal != nullptr && (program_ == nullptr || !Windows().contains(modal))) {
                const auto* text = modal->findChild<QLabel*>(QStringLiteral("TextLabel"));
                qInfo("closed %s (%s: %s) that opened with a window",
                      qPrintable(modal->objectName()), qPrintable(modal->windowTitle()),
                      qPrintable(text != nullptr ? text->text() : QString()));
                modal->close();
            }
        });
        closer_.start();
        program_ = std::make_unique<RunningProgram>(dir_.path());
    }
    ~SweptProgram() {
        program_->shell.Finish();
        program_.reset();
        ApplyBuiltInLook(*qApp);
        qInstallMessageHandler(previousHandler_);
    }

    ApplicationShell& Shell() { return program_->shell; }
    RadarState& State() { return program_->state; }

    void SwitchLanguage(int languageIndex) {
        State().Settings().LanguageIndex = languageIndex;
        ApplyUITexts(program_->language, languageIndex);
        QCoreApplication::processEvents();
    }

    // The windows in the order the program creates them; the splash is gone
    // once the program runs.
    QList<QWidget*> Windows() const {
        QList<QWidget*> windows;
        for (const QString& name : program_->shell.CreatedWindows()) {
            if (QWidget* window = program_->shell.CreatedWindow(name)) {
                windows << window;
            }
        }
        return windows;
    }

  private:
    static inline QtMessageHandler previousHandler_ = nullptr;
    QTemporaryDir dir_;
    QTimer closer_;
    std::unique_ptr<RunningProgram> program_;
};

// Applies the shipped skin `fileName` (data/skins) to the whole program.
inline bool ApplyShippedSkin(const QString& fileName) {
    QString error;
    const std::optional<SkinDefinition> skin =
        LoadSkinFile(SkinFilePath(QStringLiteral(RADAR_SOURCE_DIR "/data"), fileName), error);
    if (!skin) {
        return false;
    }
    ApplySkin(*qApp, *skin);
    return true;
}

inline QStringList ShippedSkins() {
    return ListSkinFiles(QStringLiteral(RADAR_SOURCE_DIR "/data"));
}

inline void LetWindowSettle(QWidget& window) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    window.updateGeometry();
}

// Calls `look` once for every page a user can bring up in `window` by its
// tabs and tool boxes (each tab of each, one at a time, the others left on
// their first page), then puts every one back where it was.
inline void ForEachPage(QWidget& window, const std::function<void()>& look) {
    look();
    const auto visitIndexes = [&](auto* pages) {
        const int was = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == was || !pages->isVisible()) {
                continue;
            }
            pages->setCurrentIndex(i);
            LetWindowSettle(window);
            look();
        }
        pages->setCurrentIndex(was);
    };
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        visitIndexes(tabs);
    }
    for (QToolBox* box : window.findChildren<QToolBox*>()) {
        visitIndexes(box);
    }
    LetWindowSettle(window);
}

// Shows `window` as its menu command does, lets it lay itself out, hands it
// to `look` on every page, and hides it again when it was hidden.
inline void ShowAndLook(QWidget& window, const std::function<void()>& look) {
    const bool wasVisible = window.isVisible();
    window.show();
    LetWindowSettle(window);
    ForEachPage(window, look);
    if (!wasVisible) {
        window.hide();
    }
}

// The other faces a window shows once a user clicks: the chart modes, each
// drawn by the clicks that bring it up (object names, in order).
struct ClickedView {
    QString window;
    QStringList clicks;
};

inline QList<ClickedView> ClickedViews() {
    return {
        {QStringLiteral("FormGrafici"),
         {QStringLiteral("DelayRadio"), QStringLiteral("CalcolaButton")}},
        {QStringLiteral("FormGrafici"),
         {QStringLiteral("FrequencyRadio"), QStringLiteral("CalcolaButton")}},
        {QStringLiteral("FormGraficoFrequenza"), {QStringLiteral("Number1")}},
        {QStringLiteral("FormGraficoEstratti"), {QStringLiteral("SumsButton")}},
        {QStringLiteral("FormGraficoEstratti"), {QStringLiteral("SumCurveButton")}},
        {QStringLiteral("FormGraficoEstratti"), {QStringLiteral("NumbersButton")}},
    };
}

// Every window as it opens, then every clicked view, each handed to `look`
// on every page; `look` gets the window. A click the window lacks is named
// in the returned list.
inline QStringList ShowEveryView(SweptProgram& program,
                                 const std::function<void(QWidget& window)>& look) {
    for (QWidget* window : program.Windows()) {
        ShowAndLook(*window, [&] { look(*window); });
    }
    QStringList missing;
    for (const ClickedView& view : ClickedViews()) {
        QWidget* window = program.Shell().CreatedWindow(view.window);
        if (window == nullptr) {
            missing << view.window;
            continue;
        }
        const bool wasVisible = window->isVisible();
        window->show();
        LetWindowSettle(*window);
        for (const QString& name : view.clicks) {
            auto* button = window->findChild<QAbstractButton*>(name);
            if (button == nullptr || !button->isVisible()) {
                missing << view.window + QLatin1Char('/') + name;
                continue;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            LetWindowSettle(*window);
        }
        ShowAndLook(*window, [&] { look(*window); });
        if (!wasVisible) {
            window->hide();
        }
    }
    return missing;
}

// Fails with `found`, one line each: QtTest cuts a long failure message, and
// the whole list is what whoever mends the windows needs.
inline bool NothingFound(const QStringList& found) {
    for (const QString& line : found) {
        qInfo("%s", qPrintable(line));
    }
    return found.isEmpty();
}

}  // namespace radar::test
