/*
 * Builds the two sample scripts as lists of lines, one for the Pascal dialect and one for Basic.
 * Both samples open with the same list of routine signatures. The Pascal sample wraps that list in
 * a brace block, and the Basic sample puts its line comment mark before each entry. Both close
 * with the same report lines, built with each dialect's quote character and statement end. In
 * between, each sample has its own body, which builds a string from six drawn numbers in a loop
 * and writes it to the output.
 */
#include "script_samples.h"

namespace radar {

namespace {

// The routines the sample reads, as "name(argument) : kind", each followed by
// the tabs that line it up in the editor.
QStringList SignatureLines(const QString& commentPrefix) {
    // The trailing tabs are part of each entry and reach the editor as they stand. They differ
    // from entry to entry because each name has a different length.
    const QStringList lines{
        QStringLiteral("Anno(numero_estrazione) : Intero"),
        QStringLiteral("Mese(numero_estrazione) : Intero\t\t\t"),
        QStringLiteral("Giorno(numero_estrazione) : Intero\t\t"),
        QStringLiteral("MeseNome(numero_estrazione) : Stringa\t"),
        QStringLiteral("GiornoNome(numero_estrazione) : Stringa\t"),
        QStringLiteral("EstrazioneInizio : Intero\t\t"),
        QStringLiteral("EstrazioneFine : Intero\t\t\t"),
        QStringLiteral("EstrazioniArchivio : Intero\t\t"),
        QStringLiteral("Fuori42(numero) : Intero\t\t\t"),
        QStringLiteral("SommaEstratti(numero_estrazione) : Intero\t"),
    };
    // A new list is built rather than editing `lines` in place, because `lines` is const.
    QStringList prefixed;
    for (const QString& line : lines) {
        // The prefix is pasted in front unchanged. With the empty prefix the Pascal sample passes,
        // the entries come out exactly as listed above.
        prefixed.append(commentPrefix + line);
    }
    return prefixed;
}

// The lines that write one routine's result each, in the dialect's quotes
// and with its statement end.
QStringList ReportLines(QChar quote, const QString& end) {
    // The quote character becomes a one-character string once, so the lambda can paste it on both
    // sides of each label.
    const QString q(quote);
    // Take the label "Anno", the value "inttostr(Anno(estrazione))", the quote ' and the end ";".
    // They give "  Scrivi('Anno: '+ inttostr(Anno(estrazione)) );", with the value outside the
    // quotes.
    const auto line = [&](const QString& label, const QString& value) {
        return QStringLiteral("  Scrivi(") + q + label + QStringLiteral(": ") + q +
               QStringLiteral("+ ") + value + QStringLiteral(" )") + end;
    };
    return {
        line(QStringLiteral("Anno"), QStringLiteral("inttostr(Anno(estrazione))")),
        line(QStringLiteral("Mese"), QStringLiteral("inttostr(Mese(estrazione))")),
        line(QStringLiteral("Giorno"), QStringLiteral("inttostr(Giorno(estrazione))")),
        line(QStringLiteral("MeseNome"), QStringLiteral("MeseNome(estrazione)")),
        line(QStringLiteral("GiornoNome"), QStringLiteral("GiornoNome(estrazione)")),
        line(QStringLiteral("EstrazioneInizio"), QStringLiteral("inttostr(EstrazioneInizio)")),
        line(QStringLiteral("EstrazioneFine"), QStringLiteral("inttostr(EstrazioneFine)")),
        line(QStringLiteral("EstrazioniArchivio"), QStringLiteral("inttostr(EstrazioniArchivio)")),
        line(QStringLiteral("Fuori42"), QStringLiteral("inttostr(Fuori42(234))")),
        line(QStringLiteral("SommaEstratti"),
             QStringLiteral("inttostr(SommaEstratti(estrazione))")),
    };
}

}  // namespace

QStringList PascalSampleScript() {
    // The opening "{" here and the "}" after the signatures enclose the signature list, so in
    // Pascal it is a comment that the script does not run.
    QStringList lines{QStringLiteral("// prova script"), QStringLiteral("{")};
    // An empty prefix leaves the entries bare, which is correct inside the brace comment.
    lines += SignatureLines(QString());
    lines += QStringList{
        QStringLiteral("}"),
        QString(),
        QStringLiteral("estrazioni:='';"),
        QStringLiteral("estrazione:=900;"),
        QString(),
        QStringLiteral("  for i := 1 to 6 do begin"),
        QStringLiteral("   estrazioni := estrazioni + inttostr(Estratto(estrazione,i)) + ' ';"),
        QStringLiteral("  end;"),
        QString(),
        QStringLiteral(" CancellaOutput;"),
        QStringLiteral(" Scrivi('');"),
        QStringLiteral(" Scrivi('Estr.: '+ estrazioni);"),
        QStringLiteral(" ScriviEstrazione(900,' ','Estr.: ');"),
        QStringLiteral(" Scrivi('');"),
        QString(),
        QStringLiteral(" Output.Lines.Add('Data: '+ DataEstrazione(estrazione));"),
        QStringLiteral(
            " Output.Lines.Add('EstrazioneMese: '+ inttostr(EstrazioneMese(estrazione)) );"),
        QStringLiteral(
            " Output.Lines.Add('EstrazioneAnno: '+ inttostr(EstrazioneAnno(estrazione)) );"),
        QString(),
        QString(),
    };
    // The report lines come after the two empty lines that close the list above. One more empty
    // line then ends the Pascal text.
    lines += ReportLines(QLatin1Char('\''), QStringLiteral(";"));
    lines.append(QString());
    return lines;
}

QStringList BasicSampleScript() {
    // The Basic sample has no brace block. Each signature line carries "' " instead, so each one
    // is a comment on its own.
    QStringList lines{QStringLiteral("' prova script"), QString()};
    lines += SignatureLines(QStringLiteral("' "));
    lines += QStringList{
        QString(),
        QString(),
        QStringLiteral("estrazioni=\"\""),
        QStringLiteral("estrazione=900"),
        QString(),
        QStringLiteral("  for i = 1 to 6 "),
        QStringLiteral("   estrazioni = estrazioni + inttostr(Estratto(estrazione,i)) + \" \""),
        QStringLiteral("  next"),
        QString(),
        QStringLiteral(" CancellaOutput"),
        QStringLiteral(" Scrivi(\"\")"),
        QStringLiteral(" Scrivi(\"Estr.: \"+ estrazioni)"),
        QStringLiteral(" ScriviEstrazione(900,\" \",\"Estr.: \")"),
        QStringLiteral(" Scrivi(\"\")"),
        QString(),
        QStringLiteral(" Output.Lines.Add(\"Data: \"+ DataEstrazione(estrazione))"),
        QStringLiteral(
            " Output.Lines.Add(\"EstrazioneMese: \"+ inttostr(EstrazioneMese(estrazione)) )"),
        QStringLiteral(
            " Output.Lines.Add(\"EstrazioneAnno: \"+ inttostr(EstrazioneAnno(estrazione)) )"),
        QString(),
        QString(),
    };
    // An empty statement end fits Basic, whose statements end at the line break. Unlike the Pascal
    // sample, no empty line follows.
    lines += ReportLines(QLatin1Char('"'), QString());
    return lines;
}

}  // namespace radar
