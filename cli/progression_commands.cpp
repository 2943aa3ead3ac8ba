// Betting progressions, printed as the progressions window shows them.
#include "cli_command.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "forecast/betting_progression.h"

namespace radar::cli {

namespace {

// The amount of --`name`: "12", "12.5" or "12,5"; `fallback` when the option is
// absent; nothing after a usage error in `code`.
std::optional<Money> AmountOption(Invocation& call, const QString& name, int& code,
                                  std::optional<Money> fallback = std::nullopt) {
    // A missing option is an error only when there is no fallback. With a fallback, the fallback
    // is returned and `code` is left untouched; for example, a missing --withholding gives the
    // settings' Ritenuta.
    if (!call.options.Has(name)) {
        if (!fallback) {
            code = MissingOption(call, name);
        }
        return fallback;
    }
    // A value Money::Parse rejects sets a usage error in `code` and returns nothing.
    const std::optional<Money> amount = Money::Parse(call.options.Value(name));
    if (!amount) {
        code = InvalidValue(call, name);
    }
    return amount;
}

// The whole number of --`name`, any value (the ranges are checked together).
std::optional<int> CountOption(Invocation& call, const QString& name, int& code) {
    if (!call.options.Has(name)) {
        code = MissingOption(call, name);
        return std::nullopt;
    }
    bool ok = false;
    // toInt accepts only a whole number, so "12.5" or an empty value fails here. Any int, zero or
    // negative included, passes and is left to ProgressionInputProblem in RunProgression.
    const int value = call.options.Value(name).trimmed().toInt(&ok);
    if (!ok) {
        code = InvalidValue(call, name);
        return std::nullopt;
    }
    return value;
}

// The inputs of the options, or nothing after a usage error in `code`.
std::optional<ProgressionInput> ReadInput(Invocation& call, int& code) {
    ProgressionInput input;
    // The class is read first, so a missing or unknown --class is reported before any other
    // option.
    const std::optional<ProgressionClass> betClass =
        ProgressionClassFromName(call.options.Value(QStringLiteral("class")));
    if (!betClass) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("--class vuole estratto, ambo, terno, quaterna o cinquina"));
        return std::nullopt;
    }
    input.betClass = *betClass;
    const bool profit = call.options.Has(QStringLiteral("profit"));
    // Exactly one of --profit and --percent must be given: equal Has results mean both or neither.
    // Example: "--profit 50 --percent 10" stops here, and so does giving neither.
    if (profit == call.options.Has(QStringLiteral("percent"))) {
        code =
            Fail(call.err, ExitUsageError, CliText::tr("serve una sola fra --profit e --percent"));
        return std::nullopt;
    }
    input.target = profit ? ProgressionTarget::FixedProfit : ProgressionTarget::ProfitPercent;
    // Each later option is read only when the one before it was read, so only the first missing or
    // bad option is reported and `code` holds that single failure. The order is numbers, bills,
    // draws, stake, step, target, withholding.
    const std::optional<int> numbers = CountOption(call, QStringLiteral("numbers"), code);
    const std::optional<int> bills =
        numbers ? CountOption(call, QStringLiteral("bills"), code) : std::nullopt;
    const std::optional<int> draws =
        bills ? CountOption(call, QStringLiteral("draws"), code) : std::nullopt;
    const std::optional<Money> stake =
        draws ? AmountOption(call, QStringLiteral("stake"), code) : std::nullopt;
    const std::optional<Money> step =
        stake ? AmountOption(call, QStringLiteral("step"), code) : std::nullopt;
    const std::optional<Money> required =
        step ? AmountOption(call, profit ? QStringLiteral("profit") : QStringLiteral("percent"),
                            code)
             : std::nullopt;
    // Withholding always has a fallback, so a nullopt here can only come from an earlier failure
    // in the chain. Past this test, every earlier optional holds a value and can be dereferenced.
    const std::optional<Money> withholding =
        required ? AmountOption(call, QStringLiteral("withholding"), code,
                                Money::FromDouble(call.state.Settings().Odds.Ritenuta))
                 : std::nullopt;
    if (!withholding) {
        return std::nullopt;
    }
    input.numbers = *numbers;
    input.bills = *bills;
    input.draws = *draws;
    input.startStake = *stake;
    input.step = *step;
    (profit ? input.requiredProfit : input.requiredPercent) = *required;
    input.withholding = *withholding;
    // The odds come from the settings for the chosen class, not from any option.
    input.odds = ClassOdds(call.state.Settings().Odds, input.betClass);
    return input;
}

int RunProgression(Invocation& call) {
    int code = ExitSuccess;
    const std::optional<ProgressionInput> input = ReadInput(call, code);
    if (!input) {
        return code;
    }
    // UnreachableTargetReason runs only on input that passed ProgressionInputProblem; either text
    // becomes a usage error.
    QString problem = ProgressionInputProblem(*input);
    if (problem.isEmpty()) {
        problem = UnreachableTargetReason(*input);
    }
    if (!problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, problem);
    }
    // ComputeProgression can still fail on input that passed both checks; its reason is reported
    // the same way, as a usage error.
    const Progression progression = ComputeProgression(*input);
    if (!progression.problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, progression.problem);
    }
    // The maker's home page, read from the settings file, goes into the outputs. Without --format,
    // PrintReport uses "text", the first entry of .formats.
    return PrintReport(
        call, ProgressionOutputs(progression,
                                 WebAddresses::Read(call.state.SettingsFile()).MakerHomePage()));
}

}  // namespace

// The names in .valueOptions are the ones ParseCommandOptions accepts for this command; the ranges
// in .optionHelp are help text only and are not checked here.
QList<Command> ProgressionCommands() {
    return {
        {.name = "progression",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--class estratto|ambo|terno|quaterna|cinquina --numbers K "
                                    "--bills B --draws N --stake S --step T (--profit P | "
                                    "--percent X) [--withholding R] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "La progressione di gioco: per ogni estrazione la giocata "
                                      "minima che lascia l'utile richiesto."),
         .valueOptions = {QStringLiteral("class"), QStringLiteral("numbers"),
                          QStringLiteral("bills"), QStringLiteral("draws"), QStringLiteral("stake"),
                          QStringLiteral("step"), QStringLiteral("profit"),
                          QStringLiteral("percent"), QStringLiteral("withholding"),
                          QStringLiteral("format")},
         .formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
         .run = RunProgression,
         .optionHelp =
             {{"--class estratto|ambo|terno|quaterna|cinquina",
               QT_TRANSLATE_NOOP("RadarCli", "La sorte giocata.")},
              {"--numbers K", QT_TRANSLATE_NOOP("RadarCli", "I numeri giocati, da 1 a 10.")},
              {"--bills B", QT_TRANSLATE_NOOP("RadarCli", "Le bollette giocate, da 1 a 2000.")},
              {"--draws N",
               QT_TRANSLATE_NOOP("RadarCli", "Le estrazioni della progressione, da 1 a 250.")},
              {"--stake S", QT_TRANSLATE_NOOP("RadarCli", "La posta iniziale, da 1 a 200.")},
              {"--step T",
               QT_TRANSLATE_NOOP("RadarCli", "L'aumento minimo della posta, da 1 a 200.")},
              {"--profit P", QT_TRANSLATE_NOOP("RadarCli", "L'utile da lasciare a ogni vincita.")},
              {"--percent X",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "L'utile da lasciare, in percentuale di quanto speso.")},
              {"--withholding R",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "La ritenuta sulle vincite in percentuale; senza, quella delle "
                                 "impostazioni.")}},
         .examples = {"radar-cli progression --class ambo --numbers 2 --bills 1 --draws 14 "
                      "--stake 1 --step 1 --profit 50",
                      "radar-cli progression --class estratto --numbers 1 --bills 1 --draws 20 "
                      "--stake 1 --step 1 --percent 200 --format csv"}},
    };
}

}  // namespace radar::cli
