/*
 * Builds the main window's menu bar as a fixed tree of submenus, with each command's leaf action
 * created disabled and without text and stored in a map keyed by MenuCommand. The constructor only
 * lays out the structure. ApplyTexts then writes every title and caption, and it must run after
 * construction and again on each language change. It ends by calling AssignMnemonics, which strips
 * and reassigns the Alt-key letters across the whole bar. The skin submenu is filled separately by
 * SetSkinItems through an exclusive action group; its items emit SkinChosen with their file name
 * and are skipped when mnemonics are assigned.
 */
#include "main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace radar {

namespace {

// Items kept in the menu for completeness but never shown.
constexpr int HiddenItemCount = 9;

}  // namespace

// The menu bar is the QObject parent, so this object and the action group it owns are destroyed
// with the bar. Menus get empty titles because ApplyTexts sets them all. The order of the addMenu
// and addAction calls on the bar is the left-to-right order the user sees.
MainMenu::MainMenu(QMenuBar* bar) : QObject(bar), bar_(bar) {
    archives_ = bar_->addMenu(QString());
    AddCommand(archives_, MenuCommand::DataUpload);
    archives_->addSeparator();
    AddCommand(archives_, MenuCommand::Exit);

    statistics_ = bar_->addMenu(QString());
    for (MenuCommand c : {MenuCommand::SearchStatistics, MenuCommand::ExtractedAnalyses,
                          MenuCommand::HotColdNumbers, MenuCommand::IsochronousPairs,
                          MenuCommand::PairDelaysInSets}) {
        AddCommand(statistics_, c);
    }

    tables_ = bar_->addMenu(QString());
    AddCommand(tables_, MenuCommand::TablesManagement);
    AddCommand(tables_, MenuCommand::TablesProcessing);

    charts_ = bar_->addMenu(QString());
    for (MenuCommand c : {MenuCommand::FrequencyDelayCharts, MenuCommand::DelayFrequencyChart,
                          MenuCommand::DrawnNumbersChart, MenuCommand::CyclometryByDraw}) {
        AddCommand(charts_, c);
    }

    utilities_ = bar_->addMenu(QString());
    for (MenuCommand c : {MenuCommand::CheckSystems, MenuCommand::Progressions,
                          MenuCommand::Combinations, MenuCommand::Calculator}) {
        AddCommand(utilities_, c);
    }
    utilities_->addSeparator();
    AddCommand(utilities_, MenuCommand::MiniEditor);
    // These placeholders are kept in hiddenItems_ by position. ApplyTexts matches them index for
    // index with its own list of hidden texts, so the two counts and orders must agree.
    for (int k = 0; k < HiddenItemCount; ++k) {
        QAction* hidden = utilities_->addAction(QString());
        hidden->setVisible(false);
        hiddenItems_.append(hidden);
    }

    functions_ = bar_->addMenu(QString());
    for (MenuCommand c : {MenuCommand::Systems, MenuCommand::Forecasts, MenuCommand::ScriptPascal,
                          MenuCommand::ScriptBasic}) {
        AddCommand(functions_, c);
    }
    functions_->addSeparator();
    // Customise sits inside Functions, and the skin submenu is its first entry. It starts empty
    // until SetSkinItems fills it.
    customise_ = functions_->addMenu(QString());
    skinMenu_ = customise_->addMenu(QString());
    skinMenu_->setObjectName(QStringLiteral("SkinMenu"));
    AddCommand(customise_, MenuCommand::Configuration);
    AddCommand(customise_, MenuCommand::CalendarSettings);

    // Play online is an action placed directly on the bar rather than a menu, so it shows as a
    // clickable bar item. It is stored in actions_ like any command, so BindMenuCommand can enable
    // it.
    QAction* playOnline = bar_->addAction(QString());
    playOnline->setEnabled(false);
    actions_.insert(MenuCommand::PlayOnline, playOnline);

    help_ = bar_->addMenu(QString());
    // AddCommand returns the action, so the F1 shortcut can be set in place. The shortcut still
    // has no effect until the command is bound and enabled.
    AddCommand(help_, MenuCommand::Help)->setShortcut(QKeySequence(Qt::Key_F1));
    AddCommand(help_, MenuCommand::DailyTips);
    help_->addSeparator();
    web_ = help_->addMenu(QString());
    for (MenuCommand c : {MenuCommand::SearchNewVersions, MenuCommand::PlayOnlineWeb,
                          MenuCommand::MakerHomePage, MenuCommand::PartnerHomePage,
                          MenuCommand::Forum, MenuCommand::Faq, MenuCommand::BugReport}) {
        AddCommand(web_, c);
    }
    help_->addSeparator();
    AddCommand(help_, MenuCommand::About);

    // Exclusivity makes checking one skin item uncheck the previously checked one. The group stays
    // empty until SetSkinItems adds to it.
    skinGroup_ = new QActionGroup(this);
    skinGroup_->setExclusive(true);
}

// QHash::insert replaces an existing entry, so registering a command twice would leave the first
// action unreachable through Action().
QAction* MainMenu::AddCommand(QMenu* menu, MenuCommand command) {
    QAction* action = menu->addAction(QString());
    action->setEnabled(false);
    actions_.insert(command, action);
    return action;
}

// Rebuilding replaces the whole list: each previous skin action is taken out of the group and
// deleted, which also drops it from the menu and its connection. The file name is kept in the
// action's data, which ChooseSkin compares against. If checkedName matches no file name, no item
// is checked.
void MainMenu::SetSkinItems(const QStringList& fileNames, const QString& checkedName,
                            const QStringList& shownNames) {
    for (QAction* old : skinGroup_->actions()) {
        skinGroup_->removeAction(old);
        delete old;
    }
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const QString& name = fileNames.at(i);
        // The display text is the entry of shownNames at the same index, or the file name when
        // shownNames is shorter; with the default empty list every item shows its file name.
        QAction* item = skinMenu_->addAction(i < shownNames.size() ? shownNames.at(i) : name);
        item->setData(name);
        item->setCheckable(true);
        item->setChecked(name == checkedName);
        skinGroup_->addAction(item);
        // The lambda captures the file name by value, so each item reports its own name after
        // fileNames is gone.
        connect(item, &QAction::triggered, this, [this, name] { Q_EMIT SkinChosen(name); });
    }
}

QList<QAction*> MainMenu::SkinItems() const {
    return skinGroup_->actions();
}

void MainMenu::ApplyTexts(const QString& partnerName) {
    // The lambda assumes every command was registered by the constructor; value() on a missing key
    // would yield a null action.
    auto set = [this](MenuCommand c, const QString& text) { actions_.value(c)->setText(text); };
    archives_->setTitle(tr("Archivi "));
    set(MenuCommand::DataUpload, tr("Caricamento Dati "));
    set(MenuCommand::Exit, tr("Fine Lavoro"));
    statistics_->setTitle(tr("Statistica"));
    set(MenuCommand::SearchStatistics, tr("Ricerca statistica "));
    set(MenuCommand::ExtractedAnalyses, tr("Analisi Estratti"));
    set(MenuCommand::HotColdNumbers, tr("Numeri caldi e freddi "));
    set(MenuCommand::IsochronousPairs, tr("Ambi Isocroni "));
    set(MenuCommand::PairDelaysInSets, tr("Ritardi lunghette"));
    tables_->setTitle(tr("Tabelle"));
    set(MenuCommand::TablesManagement, tr("Gestione Tabelle "));
    set(MenuCommand::TablesProcessing, tr("Elaborazione Tabelle "));
    charts_->setTitle(tr("Grafici "));
    set(MenuCommand::FrequencyDelayCharts, tr("Frequenze/Ritardi "));
    set(MenuCommand::DelayFrequencyChart, tr("Frequenza dei ritardi "));
    set(MenuCommand::DrawnNumbersChart, tr("Singoli estratti"));
    set(MenuCommand::CyclometryByDraw, tr("Ciclometria per Estrazione "));
    utilities_->setTitle(tr("Utilità"));
    set(MenuCommand::CheckSystems, tr("Verifica Sistemi"));
    set(MenuCommand::Progressions, tr("Progressioni "));
    set(MenuCommand::Combinations, tr("Combinazioni"));
    set(MenuCommand::Calculator, tr("Calcolatrice"));
    set(MenuCommand::MiniEditor, tr("Mini Editor"));
    const QStringList hidden = {
        tr("Visualizza estrazioni"), tr("Analisi Estrazioni"),  tr("Equilibrio instabile"),
        tr("Spoglio sistemi"),       tr("Verifica estrazioni"), tr("Calcola vincite"),
        tr("Tabella vincite"),       tr("Regolamento"),         tr("Chat")};
    // at() requires the hidden list to hold at least HiddenItemCount texts.
    for (int k = 0; k < HiddenItemCount; ++k) {
        hiddenItems_.at(k)->setText(hidden.at(k));
    }
    functions_->setTitle(tr("Funzioni"));
    set(MenuCommand::Systems, tr("Sistemistica"));
    set(MenuCommand::Forecasts, tr("Previsioni"));
    set(MenuCommand::ScriptPascal, tr("Script (Pascal)"));
    set(MenuCommand::ScriptBasic, tr("Script (Basic)"));
    customise_->setTitle(tr("Personalizza"));
    skinMenu_->setTitle(tr("Skin"));
    set(MenuCommand::Configuration, tr("Configurazione"));
    set(MenuCommand::CalendarSettings, tr("Settaggio calendari "));
    set(MenuCommand::PlayOnline, tr("Gioca On-Line"));
    help_->setTitle(tr("Help "));
    set(MenuCommand::Help, tr("Help "));
    set(MenuCommand::DailyTips, tr("Suggerimenti del giorno..."));
    web_->setTitle(tr("Web"));
    set(MenuCommand::SearchNewVersions, tr("Cerca nuove versioni"));
    set(MenuCommand::PlayOnlineWeb, tr("Gioca On-line"));
    set(MenuCommand::MakerHomePage, tr("Home Page VelmoraLotto"));
    set(MenuCommand::PartnerHomePage, tr("Home Page %1").arg(partnerName));
    set(MenuCommand::Forum, tr("Forum"));
    set(MenuCommand::Faq, tr("FAQ"));
    set(MenuCommand::BugReport, tr("Segnala Errori"));
    set(MenuCommand::About, tr("About "));
    // This runs last, on the bar's top-level actions, because WithMnemonic strips existing
    // ampersands and must see the final texts.
    AssignMnemonics(bar_->actions());
}

// Works on the text with its ampersands removed, in two passes: first only letters or digits that
// start a word, then any letter or digit. It marks the first one whose lowercase form is not yet
// in used. For example, if used holds 'f', then "Forum" finds no free word start in the first
// pass, so the second pass picks 'o' and returns "F&orum". If every candidate is taken, the text
// comes back plain.
QString WithMnemonic(const QString& text, QSet<QChar>& used) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    // The first letter of a word first, then any letter or digit.
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype k = 0; k < plain.size(); ++k) {
            const QChar c = plain.at(k);
            const bool wordStart = k == 0 || !plain.at(k - 1).isLetterOrNumber();
            if (!c.isLetterOrNumber() || (wordStartsOnly && !wordStart)) {
                continue;
            }
            const QChar key = c.toLower();
            if (!used.contains(key)) {
                used.insert(key);
                return plain.left(k) + QLatin1Char('&') + plain.mid(k);
            }
        }
    }
    return plain;
}

// Each call starts a fresh set and recurses into submenus with their own sets, so letters are
// unique among siblings but may repeat between menus. Separators and invisible actions are skipped
// so they use up no letters.
void AssignMnemonics(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (QAction* action : actions) {
        // Grouped items are names of files (the skins), shown as they are.
        if (action->isSeparator() || !action->isVisible() || action->actionGroup() != nullptr) {
            continue;
        }
        action->setText(WithMnemonic(action->text(), used));
        if (QMenu* menu = action->menu()) {
            AssignMnemonics(menu->actions());
        }
    }
}

}  // namespace radar
