<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>ArchiveManagement</name>
    <message>
        <source>%1 campi: servono la data e sei numeri (7), con i numeri da inizio anno e mese (9), o con l&apos;indice davanti (10).</source>
        <translation>%1 fields: the date and six numbers are needed (7), with the year and month ordinals (9), or with the index in front (10).</translation>
    </message>
    <message>
        <source>Il campo %1 è vuoto.</source>
        <translation>Field %1 is empty.</translation>
    </message>
    <message>
        <source>L&apos;indice &quot;%1&quot; non è un numero valido.</source>
        <translation>The index &quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>La data &quot;%1&quot; non è valida (GG/MM/AAAA o AAAA-MM-GG).</source>
        <translation>The date &quot;%1&quot; is not valid (DD/MM/YYYY or YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>I numeri dell&apos;estrazione da inizio anno e mese (&quot;%1&quot;, &quot;%2&quot;) non sono numeri.</source>
        <translation>The draw&apos;s year and month ordinals (&quot;%1&quot;, &quot;%2&quot;) are not numbers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Il numero %1 è fuori dall&apos;intervallo da 1 a %2.</source>
        <translation>The number %1 is outside the range 1 to %2.</translation>
    </message>
    <message>
        <source>La riga contiene un carattere di controllo (codice %1): un file di estrazioni è solo testo.</source>
        <translation>The line contains a control character (code %1): a file of draws is plain text only.</translation>
    </message>
    <message>
        <source>La riga è lunga %1 caratteri, troppi per un&apos;estrazione.</source>
        <translation>The line is %1 characters long, too many for a draw.</translation>
    </message>
    <message>
        <source>Il file non contiene nessuna estrazione.</source>
        <translation>The file holds no draw.</translation>
    </message>
    <message>
        <source>In archivio l&apos;estrazione %1 dello stesso giorno ha altri numeri (%2): non viene sostituita.</source>
        <translation>Draw %1 of the same day in the archive has other numbers (%2): it is not replaced.</translation>
    </message>
    <message>
        <source>L&apos;indice %1 non corrisponde: in archivio è l&apos;estrazione %2.</source>
        <translation>Index %1 does not match: in the archive it is draw %2.</translation>
    </message>
    <message>
        <source>L&apos;estrazione è precedente all&apos;ultima dell&apos;archivio (%1): l&apos;archivio cresce solo alla fine.</source>
        <translation>The draw is older than the newest in the archive (%1): the archive only grows at its end.</translation>
    </message>
    <message>
        <source>L&apos;indice %1 non è quello della prossima estrazione (%2).</source>
        <translation>Index %1 is not that of the next draw (%2).</translation>
    </message>
    <message>
        <source>L&apos;archivio sarebbe più grande delle %1 estrazioni che il programma può gestire.</source>
        <translation>The archive would be larger than the %1 draws the program can handle.</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Il file supera %1 KB, più di qualsiasi archivio: non è stato letto.</source>
        <translation>The file exceeds %1 KB, more than any archive: it was not read.</translation>
    </message>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>riga %1: %2 - %3</source>
        <translation>line %1: %2 - %3</translation>
    </message>
    <message numerus="yes">
        <source>... e altre %n righe non valide.</source>
        <translation>
            <numerusform>... and %n more invalid line.</numerusform>
            <numerusform>... and %n more invalid lines.</numerusform>
        </translation>
    </message>
    <message>
        <source>Estrazione %1 del %2: %3</source>
        <translation>Draw %1 of %2: %3</translation>
    </message>
    <message>
        <source>Estrazioni da aggiungere: %1; già presenti: %2.</source>
        <translation>Draws to add: %1; already stored: %2.</translation>
    </message>
    <message>
        <source>Il file contiene righe non valide: nessuna estrazione importata.</source>
        <translation>The file has invalid lines: no draw imported.</translation>
    </message>
    <message>
        <source>Non è stato possibile conservare una copia dell&apos;archivio %1 in %2 (%3): l&apos;archivio non è stato sostituito.</source>
        <translation>A copy of the archive %1 could not be kept as %2 (%3): the archive was not replaced.</translation>
    </message>
    <message>
        <source>Il file %1 esiste già: non viene sostituito.</source>
        <translation>The file %1 already exists: it is not replaced.</translation>
    </message>
    <message>
        <source>La cartella %1 non può essere creata.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>L&apos;archivio precedente è conservato nel file %1.</source>
        <translation>The previous archive is kept in the file %1.</translation>
    </message>
    <message>
        <source>Estrazione eliminata</source>
        <translation>Draw removed</translation>
    </message>
    <message>
        <source>%1. L&apos;estrazione non è stata eliminata: il registro deve conservarne una copia.</source>
        <translation>%1. The draw was not removed: the log must keep a copy of it first.</translation>
    </message>
    <message>
        <source>Eliminazione non riuscita</source>
        <translation>Removal failed</translation>
    </message>
    <message>
        <source>Il file termina con %1 byte che non formano un&apos;estrazione completa.</source>
        <translation>The file ends with %1 bytes that do not make a whole draw.</translation>
    </message>
    <message>
        <source>Estrazioni nell&apos;archivio: %1</source>
        <translation>Draws in the archive: %1</translation>
    </message>
    <message>
        <source>Errore: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Avviso: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Nessun problema trovato.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>Errori: %1; avvisi: %2.</source>
        <translation>Errors: %1; warnings: %2.</translation>
    </message>
</context>
<context>
    <name>BettingProgression</name>
    <message>
        <source>Importi troppo grandi: per raggiungere l&apos;obiettivo gli importi della progressione supererebbero 10^24.</source>
        <translation>Amounts too large: to reach the target the amounts of the progression would exceed 10^24.</translation>
    </message>
    <message>
        <source>%1 deve essere fra %2 e %3.</source>
        <translation>%1 must be between %2 and %3.</translation>
    </message>
    <message>
        <source>Sorte di gioco sconosciuta.</source>
        <translation>Unknown bet class.</translation>
    </message>
    <message>
        <source>Numeri per giocata</source>
        <translation>Numbers per bet</translation>
    </message>
    <message>
        <source>Numero giocate</source>
        <translation>Number of bets</translation>
    </message>
    <message>
        <source>Numero Estrazioni</source>
        <translation>Number of draws</translation>
    </message>
    <message>
        <source>Importo giocata</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Giocata minima</source>
        <translation>Minimum stake</translation>
    </message>
    <message>
        <source>Utile minimo</source>
        <translation>Minimum profit</translation>
    </message>
    <message>
        <source>% minima</source>
        <translation>Minimum %</translation>
    </message>
    <message>
        <source>% ritenuta</source>
        <translation>Withholding %</translation>
    </message>
    <message>
        <source>Quota di vincita</source>
        <translation>Payout odds</translation>
    </message>
    <message>
        <source>Utile irraggiungibile: la vincita netta per ogni unità di giocata (%1) non supera il costo delle bollette di un&apos;estrazione per ogni unità di giocata (%2).</source>
        <translation>Unreachable profit: the net win per unit of stake (%1) does not exceed the cost of one draw&apos;s betting slips per unit of stake (%2).</translation>
    </message>
    <message>
        <source>Percentuale irraggiungibile: al crescere della giocata la percentuale di utile tende a %1%, non oltre la percentuale minima richiesta (%2%).</source>
        <translation>Unreachable percentage: as the stake grows the profit percentage tends to %1%, not above the required minimum percentage (%2%).</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>ERRORE - seleziona AC </source>
        <translation>ERROR - select AC </translation>
    </message>
</context>
<context>
    <name>ChartTexts</name>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Esporta PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>Esporta SVG</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>Massima frequenza rilevata nel ciclo: </source>
        <translation>Highest frequency in the cycles: </translation>
    </message>
    <message>
        <source>Massimo ritardo rilevato nel ciclo: </source>
        <translation>Longest delay in the cycles: </translation>
    </message>
    <message>
        <source>Estrazione del: </source>
        <translation>Draw date: </translation>
    </message>
    <message>
        <source> Estratto: </source>
        <translation> Drawn: </translation>
    </message>
    <message>
        <source>Estrazioni Vavaz Aradavezo</source>
        <translation>Zived Lottery draws</translation>
    </message>
    <message>
        <source>Numeri</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Il file %1 non è PNG, PDF o SVG</source>
        <translation>The file %1 is not PNG, PDF or SVG</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>Abilita cursore</source>
        <translation>Enable cursor</translation>
    </message>
    <message>
        <source>Metti marker</source>
        <translation>Set marker</translation>
    </message>
    <message>
        <source>Nascondi marker</source>
        <translation>Hide marker</translation>
    </message>
    <message>
        <source>Vedi marker</source>
        <translation>Show marker</translation>
    </message>
    <message>
        <source>Stampa grafico</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>Numero: %1</source>
        <translation>Number: %1</translation>
    </message>
    <message>
        <source>Totale Estrazioni: %1</source>
        <translation>Total draws: %1</translation>
    </message>
    <message>
        <source>Totale Uscite: %1</source>
        <translation>Times drawn: %1</translation>
    </message>
    <message>
        <source>Ritardo Storico: %1</source>
        <translation>Longest delay: %1</translation>
    </message>
    <message>
        <source>Attuale: %1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>Frequenza Teorica: %1</source>
        <translation>Theoretical frequency: %1</translation>
    </message>
    <message>
        <source>Scarto: %1</source>
        <translation>Difference: %1</translation>
    </message>
    <message>
        <source>Scarto Teorico Max ±: %1</source>
        <translation>Max theoretical difference ±: %1</translation>
    </message>
    <message>
        <source>Attendibilità: %1</source>
        <translation>Reliability: %1</translation>
    </message>
    <message>
        <source>Ritardo Uscite</source>
        <translation>Delay Count</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Number Count</translation>
    </message>
    <message>
        <source>Somma Estrazioni</source>
        <translation>Sum Draws</translation>
    </message>
    <message>
        <source>Estrazioni %1 (%2) - %3 (%4), cicli %5, soglia %6</source>
        <translation>Draws %1 (%2) - %3 (%4), cycles %5, threshold %6</translation>
    </message>
    <message>
        <source>Num. Freq. Rit.max Linea</source>
        <translation>Num. Freq. Longest Line</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>azzurra</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>Uscite</source>
        <translation>Times drawn</translation>
    </message>
    <message>
        <source>Ritardo</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Uscite per ritardo</source>
        <translation>Times drawn after each delay</translation>
    </message>
    <message>
        <source>Curva adattata Y = a + b/X + c/X²</source>
        <translation>Fitted curve Y = a + b/X + c/X²</translation>
    </message>
    <message>
        <source>Curva teorica</source>
        <translation>Theoretical curve</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Uscite di ogni numero</source>
        <translation>Times each number was drawn</translation>
    </message>
    <message>
        <source>Somma dei sei numeri</source>
        <translation>Sum of the six numbers</translation>
    </message>
    <message>
        <source>Estrazioni con ogni somma</source>
        <translation>Draws with each sum</translation>
    </message>
    <message>
        <source>Combinazioni</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Combinazioni con ogni somma</source>
        <translation>Combinations with each sum</translation>
    </message>
</context>
<context>
    <name>CombinationFigures</name>
    <message>
        <source>Estratto</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Ambo</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Terno</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Quaterna</source>
        <translation>Four-fold</translation>
    </message>
    <message>
        <source>Cinquina</source>
        <translation>Five-fold</translation>
    </message>
    <message>
        <source>Combinazioni N</source>
        <translation>Combinations N</translation>
    </message>
    <message>
        <source>Combinazioni k</source>
        <translation>Combinations k</translation>
    </message>
    <message>
        <source>Giocate</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Vincita Lorda Teorica</source>
        <translation>Theoretical Gross Win</translation>
    </message>
    <message>
        <source>Vincita Netta Teorica</source>
        <translation>Theoretical Net Win</translation>
    </message>
    <message>
        <source>Valore Ciclo</source>
        <translation>Cycle Value</translation>
    </message>
    <message>
        <source>Estrazioni Teoriche</source>
        <translation>Theoretical Draws</translation>
    </message>
    <message>
        <source>Sistema perfetto</source>
        <translation>Perfect system</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ripetizioni (c-%1)</source>
        <translation>Repetitions (c-%1)</translation>
    </message>
    <message>
        <source>Totale numeri: %1 - Numeri per giocata: %2 - Estrazioni: %3</source>
        <translation>Total numbers: %1 - Numbers per bet: %2 - Draws: %3</translation>
    </message>
</context>
<context>
    <name>CombinationSearch</name>
    <message>
        <source>Ricerca Combinazioni</source>
        <translation>Combination search</translation>
    </message>
    <message>
        <source>Periodo dal: </source>
        <translation>From: </translation>
    </message>
    <message>
        <source> al: </source>
        <translation> to: </translation>
    </message>
    <message>
        <source>Numeri in ricerca: </source>
        <translation>Numbers to search: </translation>
    </message>
    <message>
        <source>servono da 1 a %1 numeri, non %2</source>
        <translation>from 1 to %1 numbers are needed, not %2</translation>
    </message>
    <message>
        <source>il numero %1 non è valido: i numeri vanno da 1 a %2</source>
        <translation>the number %1 is not valid: numbers go from 1 to %2</translation>
    </message>
    <message>
        <source>il numero %1 è ripetuto</source>
        <translation>the number %1 is repeated</translation>
    </message>
    <message>
        <source>la sorte %1 non è valida per %2 numeri (da 1 a %3)</source>
        <translation>the bet class %1 is not valid for %2 numbers (1 to %3)</translation>
    </message>
    <message>
        <source>Periodo: nessuna estrazione</source>
        <translation>Period: no draws</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile copiare %1 in %2</source>
        <translation>Cannot copy %1 to %2</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 aperto l&apos;ultima volta non c&apos;è più: si apre quello della cartella %2.</source>
        <translation>The archive %1 opened last time is no longer there: the one in the folder %2 is opened.</translation>
    </message>
</context>
<context>
    <name>DrawArchive</name>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>Manca il file archivio</source>
        <translation>The archive file is missing</translation>
    </message>
    <message>
        <source>Il file %1 contiene %2 estrazioni, più delle %3 che il programma può gestire: l&apos;archivio non è stato caricato.</source>
        <translation>The file %1 holds %2 draws, more than the %3 the program can keep: the archive was not loaded.</translation>
    </message>
    <message>
        <source>Il file %1 contiene %2 estrazioni invece delle %3 caricate: è stato modificato da un altro programma. Riavviare il programma prima di aggiungere estrazioni.</source>
        <translation>The file %1 holds %2 draws instead of the %3 loaded: another program has changed it. Restart the program before adding draws.</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è pieno: contiene già %2 estrazioni, il massimo che il programma può gestire.</source>
        <translation>The archive %1 is full: it already holds %2 draws, the most the program can keep.</translation>
    </message>
    <message>
        <source>Il numero %1 non è valido: i numeri vanno da 1 a %2.</source>
        <translation>The number %1 is not valid: numbers go from 1 to %2.</translation>
    </message>
    <message>
        <source>Il numero %1 è ripetuto: servono sei numeri diversi.</source>
        <translation>The number %1 is repeated: six different numbers are needed.</translation>
    </message>
    <message>
        <source>La data dell&apos;estrazione non è valida.</source>
        <translation>The draw date is not valid.</translation>
    </message>
    <message>
        <source>La data %1 non è successiva a quella dell&apos;ultima estrazione (%2).</source>
        <translation>The date %1 is not later than the last draw&apos;s (%2).</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è in uso da un&apos;altra copia del programma: riprovare tra poco.</source>
        <translation>The archive %1 is in use by another copy of the program: try again shortly.</translation>
    </message>
    <message>
        <source>Nella cartella %1 non si può scrivere (è di sola lettura o mancano i permessi): l&apos;archivio non può essere aggiornato.</source>
        <translation>The folder %1 cannot be written (it is read-only or permission is missing): the archive cannot be updated.</translation>
    </message>
    <message>
        <source>Estrazione %1: la data memorizzata (%2) non è una data valida.</source>
        <translation>Draw %1: the stored date (%2) is not a valid date.</translation>
    </message>
    <message>
        <source>La data non è successiva a quella dell&apos;estrazione precedente (%1).</source>
        <translation>The date is not later than the previous draw&apos;s (%1).</translation>
    </message>
    <message>
        <source>Estrazione %1 del %2: %3</source>
        <translation>Draw %1 of %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Il file %1 contiene estrazioni non valide (%n):</source>
        <translation>
            <numerusform>The file %1 holds %n invalid draw:</numerusform>
            <numerusform>The file %1 holds %n invalid draws:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... altre estrazioni non valide: %n.</source>
        <translation>
            <numerusform>... and %n more invalid draw.</numerusform>
            <numerusform>... and %n more invalid draws.</numerusform>
        </translation>
    </message>
    <message>
        <source>Il file %1 termina con %2 byte che non formano un&apos;estrazione completa: non sono stati caricati, e non si potranno aggiungere estrazioni finché non verranno tolti dal file.</source>
        <translation>The file %1 ends with %2 bytes that do not make a whole draw: they were not loaded, and no draw can be added until they are removed from the file.</translation>
    </message>
    <message>
        <source>Il file %1 termina con %2 byte che non formano un&apos;estrazione completa (forse un salvataggio interrotto): per non perdere nulla non viene aggiunta nessuna estrazione. Togliere quei byte dal file, o rimettere una copia integra, e riavviare il programma.</source>
        <translation>The file %1 ends with %2 bytes that do not make a whole draw (perhaps an interrupted save): so that nothing is lost, no draw is added. Remove those bytes from the file, or put back a sound copy, and restart the program.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione da inizio anno (%1) non è valido: va da 1 a %2.</source>
        <translation>The draw&apos;s number within the year (%1) is not valid: it runs from 1 to %2.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione da inizio mese (%1) non è valido: va da 1 a %2.</source>
        <translation>The draw&apos;s number within the month (%1) is not valid: it runs from 1 to %2.</translation>
    </message>
    <message>
        <source>La data %1 è successiva a oggi (%2): un&apos;estrazione non può venire dal futuro.</source>
        <translation>The date %1 is after today (%2): a draw cannot come from the future.</translation>
    </message>
    <message>
        <source>Il file %1 è di sola lettura: l&apos;archivio non può essere aggiornato.</source>
        <translation>The file %1 is read-only: the archive cannot be updated.</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è vuoto: non c&apos;è nessuna estrazione da eliminare.</source>
        <translation>The archive %1 is empty: there is no draw to remove.</translation>
    </message>
</context>
<context>
    <name>DrawEntry</name>
    <message>
        <source>Il testo incollato contiene &quot;%1&quot; dove serve un numero.</source>
        <translation>The pasted text has &quot;%1&quot; where a number is needed.</translation>
    </message>
    <message>
        <source>I numeri da inizio anno e mese sono %1 e %2, secondo il calendario dovrebbero essere %3 e %4.</source>
        <translation>The year and month ordinals are %1 and %2; by the calendar they should be %3 and %4.</translation>
    </message>
    <message>
        <source>Il numero da inizio anno è %1, ma il %2 è il giorno %3 dell&apos;anno: per la prima estrazione dell&apos;archivio va da 1 a %3.</source>
        <translation>The year ordinal is %1, but %2 is day %3 of the year: for the archive&apos;s first draw it runs from 1 to %3.</translation>
    </message>
    <message>
        <source>Il numero da inizio mese è %1: per la prima estrazione dell&apos;archivio, il %3, con %2 da inizio anno va da %4 a %5.</source>
        <translation>The month ordinal is %1: for the archive&apos;s first draw, on %3, with year ordinal %2 it runs from %4 to %5.</translation>
    </message>
    <message>
        <source>Il %1 non è né mercoledì né sabato, i giorni delle estrazioni: controllare la data.</source>
        <translation>%1 is neither a Wednesday nor a Saturday, the draw days: check the date.</translation>
    </message>
    <message>
        <source>Il testo incollato supera %1 KB, più di qualsiasi pagina dei risultati: non è stato letto.</source>
        <translation>The pasted text exceeds %1 KB, more than any results page: it was not read.</translation>
    </message>
    <message>
        <source>La clipboard è vuota</source>
        <translation>The clipboard is empty</translation>
    </message>
    <message>
        <source>Il contenuto della clipboard sembra essere non valido</source>
        <translation>The clipboard&apos;s content does not look valid</translation>
    </message>
    <message>
        <source>La riga %1 del testo incollato contiene un carattere di controllo (codice %2): il testo non è stato letto.</source>
        <translation>Line %1 of the pasted text contains a control character (code %2): the text was not read.</translation>
    </message>
    <message>
        <source>L&apos;archivio è già aggiornato o è da troppo tempo che non viene aggiornato...</source>
        <translation>The archive is already up to date, or has not been updated for too long...</translation>
    </message>
    <message>
        <source>La data &quot;%1&quot; non è valida: serve una data del calendario scritta gg/mm/aaaa.</source>
        <translation>The date &quot;%1&quot; is not valid: a calendar date written dd/mm/yyyy is needed.</translation>
    </message>
    <message>
        <source>Il numero %1 non è valido: i numeri vanno da 1 a %2.</source>
        <translation>The number %1 is not valid: numbers go from 1 to %2.</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>il campo %1 (&quot;%2&quot;) non è un numero</source>
        <translation>field %1 (&quot;%2&quot;) is not a number</translation>
    </message>
    <message>
        <source>la data &quot;%1&quot; non è valida</source>
        <translation>the date &quot;%1&quot; is not valid</translation>
    </message>
    <message>
        <source>il numero %1 non è valido: i numeri vanno da 1 a %2</source>
        <translation>the number %1 is not valid: numbers go from 1 to %2</translation>
    </message>
    <message>
        <source>La risposta del servizio non contiene l&apos;estrazione %1, la prossima da aggiungere: elenca solo estrazioni già presenti (dalla %2 alla %3).</source>
        <translation>The service&apos;s answer does not contain draw %1, the next one to add: it lists only draws already stored (%2 to %3).</translation>
    </message>
    <message>
        <source>La risposta del servizio non contiene l&apos;estrazione %1, la prossima da aggiungere, ma ne elenca di successive (dalla %2 alla %3): le estrazioni devono arrivare senza salti.</source>
        <translation>The service&apos;s answer does not contain draw %1, the next one to add, but lists later ones (%2 to %3): the draws must come without gaps.</translation>
    </message>
    <message>
        <source>il servizio ha inviato una risposta vuota</source>
        <translation>the service sent an empty answer</translation>
    </message>
    <message>
        <source>la risposta del servizio si è interrotta a metà</source>
        <translation>the service&apos;s answer was cut off</translation>
    </message>
    <message>
        <source>la risposta del servizio si è interrotta a metà della riga %1 (&quot;%2&quot;)</source>
        <translation>the service&apos;s answer was cut off in line %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>la riga %1 della risposta contiene un carattere di controllo (codice %2): &quot;%3&quot;</source>
        <translation>line %1 of the answer contains a control character (code %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>la riga %1 della risposta ha %2 campi invece di %3 (&quot;%4&quot;)</source>
        <translation>line %1 of the answer has %2 fields instead of %3 (&quot;%4&quot;)</translation>
    </message>
    <message>
        <source>la risposta del servizio non è un elenco di estrazioni: la riga %1 dice &quot;%2&quot;</source>
        <translation>the service&apos;s answer is not a list of draws: line %1 says &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Risposta del servizio non valida: %1.</source>
        <translation>Invalid answer from the service: %1.</translation>
    </message>
    <message>
        <source>Riga %1 della risposta del servizio non valida: %2.</source>
        <translation>Line %1 of the service&apos;s answer is not valid: %2.</translation>
    </message>
    <message>
        <source>Estrazione %1: %2</source>
        <translation>Draw %1: %2</translation>
    </message>
</context>
<context>
    <name>DrawUpdateClient</name>
    <message>
        <source>il servizio rifiuta il collegamento: non è in funzione all&apos;indirizzo indicato</source>
        <translation>the service refuses the connection: it is not running at the address given</translation>
    </message>
    <message>
        <source>il server del servizio non è stato trovato: controllare l&apos;indirizzo e il collegamento a Internet</source>
        <translation>the service&apos;s server was not found: check the address and the Internet connection</translation>
    </message>
    <message>
        <source>il servizio ha chiuso il collegamento senza rispondere</source>
        <translation>the service closed the connection without answering</translation>
    </message>
    <message>
        <source>il servizio non ha risposto in tempo</source>
        <translation>the service did not answer in time</translation>
    </message>
    <message>
        <source>annullato</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>il servizio ha risposto con l&apos;errore HTTP %1</source>
        <translation>the service answered with HTTP error %1</translation>
    </message>
    <message>
        <source>la risposta del servizio supera %1 MB, più di qualsiasi elenco di estrazioni: è stata scartata</source>
        <translation>the service&apos;s answer exceeds %1 MB, more than any list of draws: it was discarded</translation>
    </message>
    <message>
        <source>il collegamento sicuro con il servizio non è riuscito (certificato non valido o protocollo non accettato)</source>
        <translation>the secure connection to the service failed (invalid certificate or protocol not accepted)</translation>
    </message>
    <message>
        <source>il servizio rimanda a %1 senza mai arrivare a una risposta</source>
        <translation>the service redirects to %1 without ever leading to an answer</translation>
    </message>
    <message>
        <source>il servizio rimanda a un altro indirizzo (%1): un rimando è seguito solo sullo stesso server, con lo stesso protocollo e la stessa porta</source>
        <translation>the service redirects to another address (%1): a redirect is followed only to the same server, with the same protocol and the same port</translation>
    </message>
    <message>
        <source>errore di rete (codice %1)</source>
        <translation>network error (code %1)</translation>
    </message>
</context>
<context>
    <name>DrawnNumbers</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Somma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Dispari</source>
        <translation>Odd</translation>
    </message>
</context>
<context>
    <name>EditorFiles</name>
    <message>
        <source>Tutti i File (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>File di Testo (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>File INI (*.ini)</source>
        <translation>INI Files (*.ini)</translation>
    </message>
    <message>
        <source>Il file &quot;</source>
        <translation>The file &quot;</translation>
    </message>
    <message>
        <source>&quot; non esiste.</source>
        <translation>&quot; does not exist.</translation>
    </message>
    <message>
        <source>Il file &quot;%1&quot; non è un file di testo.</source>
        <translation>The file &quot;%1&quot; is not a text file.</translation>
    </message>
    <message>
        <source>Impossibile leggere il file &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è una cartella, non un file.</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>Il testo contiene caratteri che la codifica del file &quot;%1&quot; (Latin-1) non può rappresentare.</source>
        <translation>The text holds characters that the encoding of the file &quot;%1&quot; (Latin-1) cannot represent.</translation>
    </message>
    <message>
        <source>Il file &quot;%1&quot; è troppo grande da aprire (oltre %2 MB).</source>
        <translation>The file &quot;%1&quot; is too large to open (over %2 MB).</translation>
    </message>
</context>
<context>
    <name>EditorSyntax</name>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>ForecastReport</name>
    <message>
        <source>Quaterna per ambo e superiori: </source>
        <translation>Four numbers for double and up: </translation>
    </message>
    <message>
        <source>Numeri da giocare per estratto: </source>
        <translation>Numbers to play as singles: </translation>
    </message>
    <message>
        <source>Ambo secco: </source>
        <translation>Straight double: </translation>
    </message>
    <message>
        <source>Metodo </source>
        <translation>Method </translation>
    </message>
    <message>
        <source>Previsione sviluppata all&apos;estrazione del </source>
        <translation>Forecast made at the draw of </translation>
    </message>
    <message>
        <source>Gioco per massimo </source>
        <translation>Play for at most </translation>
    </message>
    <message>
        <source> estrazioni</source>
        <translation> draws</translation>
    </message>
    <message>
        <source>Conc. </source>
        <translation>Draw </translation>
    </message>
    <message>
        <source> del </source>
        <translation> of </translation>
    </message>
    <message>
        <source> Estratto: </source>
        <translation> Single   : </translation>
    </message>
    <message>
        <source> Ambo    : </source>
        <translation> Double   : </translation>
    </message>
    <message>
        <source> Terno   : </source>
        <translation> Treble   : </translation>
    </message>
    <message>
        <source> Quaterna: </source>
        <translation> Four-fold: </translation>
    </message>
    <message>
        <source>Analisi rendimento</source>
        <translation>Performance analysis</translation>
    </message>
    <message>
        <source>Metodo: </source>
        <translation>Method: </translation>
    </message>
    <message>
        <source> Concorso di partenza : </source>
        <translation> Starting draw : </translation>
    </message>
    <message>
        <source> Ricerca eseguita sulle ultime : </source>
        <translation> Search run over the last : </translation>
    </message>
    <message>
        <source> Estrazioni coinvolte nell&apos;analisi: </source>
        <translation> Draws in the analysis: </translation>
    </message>
    <message>
        <source> Formazioni in gioco : </source>
        <translation> Combinations in play : </translation>
    </message>
    <message>
        <source>Doppio estratto - 1 Ambo secco - </source>
        <translation>Two singles - 1 straight double - </translation>
    </message>
    <message>
        <source> Pronostico:</source>
        <translation> Forecast:</translation>
    </message>
    <message>
        <source>Casi Esaminati: </source>
        <translation>Cases checked: </translation>
    </message>
    <message>
        <source> Risultati conseguiti :</source>
        <translation> Results obtained :</translation>
    </message>
    <message>
        <source> VINCITE: </source>
        <translation> WINS: </translation>
    </message>
    <message>
        <source> ESAME VINCITE:</source>
        <translation> WINS IN DETAIL:</translation>
    </message>
    <message>
        <source> Vincite al </source>
        <translation> Wins at </translation>
    </message>
    <message>
        <source>° Colpo: </source>
        <translation>° Hit: </translation>
    </message>
    <message>
        <source>n.d.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>  Tempo medio di attesa     : </source>
        <translation>  Average waiting time      : </translation>
    </message>
    <message>
        <source>  Media vincite a previsione: </source>
        <translation>  Average wins per forecast: </translation>
    </message>
    <message>
        <source>Confronto con il caso (estrazioni eque, 6 numeri su 42):</source>
        <translation>Compared with chance (fair draws, 6 numbers out of 42):</translation>
    </message>
    <message>
        <source> Vincite attese per caso: </source>
        <translation> Wins expected by chance: </translation>
    </message>
    <message>
        <source> (il metodo: </source>
        <translation> (the method: </translation>
    </message>
    <message>
        <source> Media attesa a previsione: </source>
        <translation> Expected average per forecast: </translation>
    </message>
    <message>
        <source> Probabilità di vincere in un&apos;estrazione: </source>
        <translation> Chance of a win in one draw: </translation>
    </message>
    <message>
        <source>attese </source>
        <translation>expected </translation>
    </message>
    <message>
        <source>, ottenute </source>
        <translation>, obtained </translation>
    </message>
    <message>
        <source>° Colpo: Ambata </source>
        <translation>° Hit: single </translation>
    </message>
    <message>
        <source>° Colpo: Ambate </source>
        <translation>° Hit: singles </translation>
    </message>
    <message>
        <source>° Colpo: Ambo Secco </source>
        <translation>° Hit: Straight Double </translation>
    </message>
    <message>
        <source> (3 ambi)</source>
        <translation> (3 doubles)</translation>
    </message>
    <message>
        <source> (6 ambi)</source>
        <translation> (6 doubles)</translation>
    </message>
    <message>
        <source>° Colpo: Ambo </source>
        <translation>° Hit: Double </translation>
    </message>
    <message>
        <source>° Colpo: Terno </source>
        <translation>° Hit: Treble </translation>
    </message>
    <message>
        <source> (4 terni)</source>
        <translation> (4 trebles)</translation>
    </message>
    <message>
        <source>° Colpo: Quaterna </source>
        <translation>° Hit: Four-fold </translation>
    </message>
    <message>
        <source>Nessuna previsione disponibile...</source>
        <translation>No forecast available...</translation>
    </message>
    <message>
        <source>Zived Tarvel uno</source>
        <translation>Zived Tarvel One</translation>
    </message>
    <message>
        <source>Zived Tarvel due</source>
        <translation>Zived Tarvel Two</translation>
    </message>
    <message>
        <source>Zived Tarvel tre</source>
        <translation>Zived Tarvel Three</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>non si è potuto leggere (%1), quindi resta com&apos;è</source>
        <translation>could not be read (%1), so it is left as it is</translation>
    </message>
    <message>
        <source>è più grande di %1 byte, troppo per un file di impostazioni</source>
        <translation>is larger than %1 bytes, too large for a settings file</translation>
    </message>
</context>
<context>
    <name>Isochronous</name>
    <message>
        <source>ogni lunghetta vuole almeno due numeri</source>
        <translation>each set needs at least two numbers</translation>
    </message>
    <message>
        <source>la distanza %1 non è valida: va da 0 a %2</source>
        <translation>the distance %1 is not valid: it goes from 0 to %2</translation>
    </message>
    <message>
        <source>Ricerca Ambi isocroni</source>
        <translation>Isochronous doubles search</translation>
    </message>
    <message>
        <source>Lunghetta   primo ambo: </source>
        <translation>Set of the first double:  </translation>
    </message>
    <message>
        <source>Lunghetta secondo ambo: </source>
        <translation>Set of the second double: </translation>
    </message>
    <message>
        <source>Data estr.       Estratti         Data estr.       Estratti </source>
        <translation>Draw date        Numbers          Draw date        Numbers  </translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>File di log creato il </source>
        <translation>Log file created on </translation>
    </message>
</context>
<context>
    <name>LotteryLibrary</name>
    <message>
        <source>%1: l&apos;argomento %2 deve essere un numero intero</source>
        <translation>%1: argument %2 must be an integer</translation>
    </message>
    <message>
        <source>%1: l&apos;argomento %2 deve essere un numero</source>
        <translation>%1: argument %2 must be a number</translation>
    </message>
    <message>
        <source>%1: l&apos;argomento %2 deve essere un testo</source>
        <translation>%1: argument %2 must be a text</translation>
    </message>
    <message>
        <source>Routine di libreria sconosciuta: %1</source>
        <translation>Unknown library routine: %1</translation>
    </message>
    <message>
        <source>%1: attesi %2 argomenti, ricevuti %3</source>
        <translation>%1: expected %2 arguments, got %3</translation>
    </message>
    <message>
        <source>%1: data e ora %2, %3 non valide</source>
        <translation>%1: invalid date and time %2, %3</translation>
    </message>
    <message>
        <source>%1: numero di estrazione %2 fuori da 1..%3</source>
        <translation>%1: draw number %2 outside 1..%3</translation>
    </message>
    <message>
        <source>%1: posizione %2 fuori da 1..%3</source>
        <translation>%1: position %2 outside 1..%3</translation>
    </message>
</context>
<context>
    <name>NumberFigures</name>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Rit.</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Stor.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>U.R.</source>
        <translation>U.R.</translation>
    </message>
    <message>
        <source>Rc/Fre</source>
        <translation>Rc/Fre</translation>
    </message>
    <message>
        <source>Rc/Sto</source>
        <translation>Rc/Max</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Storico</source>
        <translation>Longest</translation>
    </message>
    <message>
        <source>Prob. caso</source>
        <translation>Fair chance</translation>
    </message>
    <message>
        <source>Stor. atteso</source>
        <translation>Expected max.</translation>
    </message>
    <message>
        <source>In un&apos;estrazione regolare ogni numero esce con probabilità 1/7 a ogni estrazione: un ritardo lungo non rende più probabile la prossima uscita.</source>
        <translation>In a fair draw every number comes out with probability 1/7 at each draw: a long delay does not make its next appearance more likely.</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Abbinamento</source>
        <translation>Matching</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenza: </source>
        <translation>Frequency: </translation>
    </message>
</context>
<context>
    <name>PairDelays</name>
    <message>
        <source>Tabella ritardo ambo in terzina</source>
        <translation>Double delays in sets of three</translation>
    </message>
    <message>
        <source>terzina</source>
        <translation>set of three</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in quartina</source>
        <translation>Double delays in sets of four</translation>
    </message>
    <message>
        <source>quartina</source>
        <translation>set of four</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in cinquina</source>
        <translation>Double delays in sets of five</translation>
    </message>
    <message>
        <source>cinquina</source>
        <translation>set of five</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in sestina</source>
        <translation>Double delays in sets of six</translation>
    </message>
    <message>
        <source>sestina</source>
        <translation>set of six</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in settina</source>
        <translation>Double delays in sets of seven</translation>
    </message>
    <message>
        <source>settina</source>
        <translation>set of seven</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in ottina</source>
        <translation>Double delays in sets of eight</translation>
    </message>
    <message>
        <source>ottina</source>
        <translation>set of eight</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in novina</source>
        <translation>Double delays in sets of nine</translation>
    </message>
    <message>
        <source>novina</source>
        <translation>set of nine</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo in decina</source>
        <translation>Double delays in sets of ten</translation>
    </message>
    <message>
        <source>decina</source>
        <translation>set of ten</translation>
    </message>
    <message>
        <source>ritardo storico ????</source>
        <translation>longest delay</translation>
    </message>
    <message>
        <source>ritardo teorico ????</source>
        <translation>theoretical delay</translation>
    </message>
    <message>
        <source>aggiornata il</source>
        <translation>updated on</translation>
    </message>
    <message>
        <source>Le Tabelle di VelmoraLotto Zived</source>
        <translation>VelmoraLotto Zived Tables</translation>
    </message>
    <message>
        <source>Lunghette</source>
        <translation>Number sets</translation>
    </message>
    <message>
        <source>Elenco interrotto: più di %1 insiemi raggiungono la soglia.</source>
        <translation>List cut short: more than %1 sets reach the threshold.</translation>
    </message>
    <message>
        <source> Ambo  | Rit. - Freq.</source>
        <translation> Double  | Delay - Freq.</translation>
    </message>
    <message>
        <source>ritardo</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>ambo</source>
        <translation>double</translation>
    </message>
    <message>
        <source>Tabella ritardo ambo</source>
        <translation>Double delay table</translation>
    </message>
    <message>
        <source>Tabella frequenza ambo</source>
        <translation>Double frequency table</translation>
    </message>
    <message>
        <source>frequenza</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>Tabella ritardi/frequenze ambo</source>
        <translation>Double delay/frequency table</translation>
    </message>
    <message>
        <source>Terzina</source>
        <translation>Set of three</translation>
    </message>
    <message>
        <source>Quartina</source>
        <translation>Set of four</translation>
    </message>
    <message>
        <source>Cinquina</source>
        <translation>Set of five</translation>
    </message>
    <message>
        <source>Sestina</source>
        <translation>Set of six</translation>
    </message>
    <message>
        <source>Settina</source>
        <translation>Set of seven</translation>
    </message>
    <message>
        <source>Ottina</source>
        <translation>Set of eight</translation>
    </message>
    <message>
        <source>Nonina</source>
        <translation>Set of nine</translation>
    </message>
    <message>
        <source>Decina</source>
        <translation>Set of ten</translation>
    </message>
    <message>
        <source>Tabella ambi ritardatari</source>
        <translation>Late doubles table</translation>
    </message>
    <message>
        <source>%1 - periodo dal %2 al %3</source>
        <translation>%1 - period from %2 to %3</translation>
    </message>
    <message>
        <source>Ritardo</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Ambi</source>
        <translation>Doubles</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>%1 - nessuna estrazione nel periodo</source>
        <translation>%1 - no draws in the period</translation>
    </message>
    <message>
        <source>Nessun insieme di %1 numeri trovato: nessuno ha tutti gli ambi in ritardo di almeno %2 estrazioni.</source>
        <translation>No set of %1 numbers found: none has all its pairs delayed by at least %2 draws.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Pagina: $PAGENUM$ di $PAGECOUNT$</source>
        <translation>Page: $PAGENUM$ of $PAGECOUNT$</translation>
    </message>
    <message>
        <source>Stampato il: $DATE$. ore: $TIME$</source>
        <translation>Printed on $DATE$ at $TIME$</translation>
    </message>
    <message>
        <source>Stampato da VelmoraRadar</source>
        <translation>Printed by VelmoraRadar</translation>
    </message>
</context>
<context>
    <name>ProgressionTable</name>
    <message>
        <source>N. Estr.</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Num. Giocate</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Giocata Singola</source>
        <translation>Single Stake</translation>
    </message>
    <message>
        <source>Totale Giocato</source>
        <translation>Total Staked</translation>
    </message>
    <message>
        <source>Vincita Lorda</source>
        <translation>Gross Win</translation>
    </message>
    <message>
        <source>Vincita Netta</source>
        <translation>Net Win</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>ProgressionText</name>
    <message>
        <source>estratto. </source>
        <translation>single. </translation>
    </message>
    <message>
        <source>ambo. </source>
        <translation>double. </translation>
    </message>
    <message>
        <source>terno. </source>
        <translation>treble. </translation>
    </message>
    <message>
        <source>quaterna. </source>
        <translation>four-fold. </translation>
    </message>
    <message>
        <source>cinquina. </source>
        <translation>five-fold. </translation>
    </message>
    <message>
        <source>Stampa prospetto di progressione a quota fissa (Vincita </source>
        <translation>Progression schedule for a fixed win (win </translation>
    </message>
    <message>
        <source> Euro)</source>
        <translation> Euro)</translation>
    </message>
    <message>
        <source>Stampa prospetto di progressione a percentuale fissa (Vincita </source>
        <translation>Progression schedule for a fixed percentage (win </translation>
    </message>
    <message>
        <source>Progressivo</source>
        <translation>Progressive</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Giocata</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Vincita</source>
        <translation>Winning</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Estrazione</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Bollette</source>
        <translation>Slips</translation>
    </message>
    <message>
        <source>Singola</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Giocato</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Lorda</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Netta</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Fisso</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Calcolo per gioco di </source>
        <translation>Calculation for bets of </translation>
    </message>
    <message>
        <source> numero per schedina</source>
        <translation> number per ticket</translation>
    </message>
    <message>
        <source> numeri per schedina</source>
        <translation> numbers per ticket</translation>
    </message>
    <message>
        <source>Importo giocata: </source>
        <translation>Stake: </translation>
    </message>
    <message>
        <source>Giocata minima: </source>
        <translation>Minimum stake: </translation>
    </message>
    <message>
        <source>Percentuale ritenuta: </source>
        <translation>Withholding percentage: </translation>
    </message>
    <message>
        <source>Elaborato con VelmoraLotto Zived (%1)</source>
        <translation>Made with VelmoraLotto Zived (%1)</translation>
    </message>
</context>
<context>
    <name>RadarCli</name>
    <message>
        <source>Numero di estrazioni, data della prima e dell&apos;ultima, periodo in vigore.</source>
        <translation>Number of draws, date of the first and the last, the period in force.</translation>
    </message>
    <message>
        <source>Le estrazioni del periodo, dalla più vecchia.</source>
        <translation>The period&apos;s draws, oldest first.</translation>
    </message>
    <message>
        <source>argomento inatteso: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>manca il valore dell&apos;opzione --%1</source>
        <translation>missing value for option --%1</translation>
    </message>
    <message>
        <source>opzione ripetuta: --%1</source>
        <translation>option given twice: --%1</translation>
    </message>
    <message>
        <source>opzione sconosciuta: --%1</source>
        <translation>unknown option: --%1</translation>
    </message>
    <message>
        <source>--from/--to e --start/--end non possono essere usati insieme</source>
        <translation>--from/--to and --start/--end cannot be used together</translation>
    </message>
    <message>
        <source>l&apos;archivio è vuoto: non c&apos;è un periodo da scegliere</source>
        <translation>the archive is empty: there is no period to choose</translation>
    </message>
    <message>
        <source>data non valida per --%1: %2 (atteso GG/MM/AAAA)</source>
        <translation>invalid date for --%1: %2 (expected DD/MM/YYYY)</translation>
    </message>
    <message>
        <source>indice non valido per --%1: %2 (le estrazioni vanno da 1 a %3)</source>
        <translation>invalid index for --%1: %2 (draws go from 1 to %3)</translation>
    </message>
    <message>
        <source>--start %1 è dopo --end %2</source>
        <translation>--start %1 is after --end %2</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 è vuoto.</source>
        <translation>The archive %1 is empty.</translation>
    </message>
    <message>
        <source>Archivio: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>Estrazioni: %1</source>
        <translation>Draws: %1</translation>
    </message>
    <message>
        <source>Prima estrazione: %1</source>
        <translation>First draw: %1</translation>
    </message>
    <message>
        <source>Ultima estrazione: %1</source>
        <translation>Last draw: %1</translation>
    </message>
    <message>
        <source>Periodo: dall&apos;estrazione %1 all&apos;estrazione %2 (%3 estrazioni)</source>
        <translation>Period: from draw %1 to draw %2 (%3 draws)</translation>
    </message>
    <message>
        <source>Periodo: nessuna estrazione</source>
        <translation>Period: no draws</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Uscita: 0 riuscito, 1 errore di dati o di file, 2 errore d&apos;uso.</source>
        <translation>Exit status: 0 success, 1 data or file error, 2 usage error.</translation>
    </message>
    <message>
        <source>lingua non valida: %1 (it oppure en)</source>
        <translation>invalid language: %1 (it or en)</translation>
    </message>
    <message>
        <source>manca il comando; &quot;radar-cli help&quot; elenca i comandi</source>
        <translation>missing command; &quot;radar-cli help&quot; lists the commands</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1; &quot;radar-cli help&quot; elenca i comandi</source>
        <translation>unknown command: %1; &quot;radar-cli help&quot; lists the commands</translation>
    </message>
    <message>
        <source>formato non valido: %1 (%2)</source>
        <translation>invalid format: %1 (%2)</translation>
    </message>
    <message>
        <source>periodo: --from GG/MM/AAAA --to GG/MM/AAAA (date come nella finestra del periodo) oppure --start N --end N (indici delle estrazioni); senza, tutto l&apos;archivio.</source>
        <translation>period: --from DD/MM/YYYY --to DD/MM/YYYY (dates as in the period window) or --start N --end N (draw indices); without them, the whole archive.</translation>
    </message>
    <message>
        <source>[periodo]</source>
        <translation>[period]</translation>
    </message>
    <message>
        <source>[periodo] [--format text|csv|json]</source>
        <translation>[period] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>Aggiunta l&apos;estrazione %1 del %2: %3</source>
        <translation>Added draw %1 of %2: %3</translation>
    </message>
    <message>
        <source>manca l&apos;opzione --%1</source>
        <translation>missing option --%1</translation>
    </message>
    <message>
        <source>data non valida: %1 (atteso GG/MM/AAAA)</source>
        <translation>invalid date: %1 (expected DD/MM/YYYY)</translation>
    </message>
    <message>
        <source>servono sei numeri separati da virgole, non %1</source>
        <translation>six numbers separated by commas are needed, not %1</translation>
    </message>
    <message>
        <source>numero non valido: &quot;%1&quot; (i numeri vanno da 1 a %2)</source>
        <translation>invalid number: &quot;%1&quot; (numbers go from 1 to %2)</translation>
    </message>
    <message>
        <source>valore non valido per --%1: %2</source>
        <translation>invalid value for --%1: %2</translation>
    </message>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>Collegamento non riuscito... %1 (%2)</source>
        <translation>Connection failed... %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n estrazioni aggiunte.</source>
        <translation>
            <numerusform>%n draw added.</numerusform>
            <numerusform>%n draws added.</numerusform>
        </translation>
    </message>
    <message>
        <source>--date GG/MM/AAAA --numbers a,b,c,d,e,f [--year-no N] [--month-no N]</source>
        <translation>--date DD/MM/YYYY --numbers a,b,c,d,e,f [--year-no N] [--month-no N]</translation>
    </message>
    <message>
        <source>Aggiunge a mano l&apos;estrazione che segue l&apos;ultima.</source>
        <translation>Adds by hand the draw that follows the last one.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Aggiunge l&apos;estrazione letta dal testo di una pagina dei risultati (da FILE o dallo standard input).</source>
        <translation>Adds the draw read from the text of a results page (from FILE or standard input).</translation>
    </message>
    <message>
        <source>[--url BASE] [--timeout S]</source>
        <translation>[--url BASE] [--timeout S]</translation>
    </message>
    <message>
        <source>Aggiunge le estrazioni mancanti dal servizio di aggiornamento.</source>
        <translation>Adds the missing draws from the draw-update service.</translation>
    </message>
    <message>
        <source>servono --numbers e --sorte</source>
        <translation>--numbers and --sorte are needed</translation>
    </message>
    <message>
        <source>--numbers vuole numeri separati da virgole e --sorte un numero da 1 a 5</source>
        <translation>--numbers wants numbers separated by commas and --sorte a number from 1 to 5</translation>
    </message>
    <message>
        <source>valore non valido per --figures: %1 (sums42|sums|diffs|cyclo)</source>
        <translation>invalid value for --figures: %1 (sums42|sums|diffs|cyclo)</translation>
    </message>
    <message>
        <source>--listing vuole ambo, freq, all, late o una lunghezza da 3 a 10</source>
        <translation>--listing wants ambo, freq, all, late or a length from 3 to 10</translation>
    </message>
    <message>
        <source>--numbers a,b,... --sorte K [periodo] [--format text|json]</source>
        <translation>--numbers a,b,... --sorte K [period] [--format text|json]</translation>
    </message>
    <message>
        <source>Le estrazioni del periodo con almeno K dei numeri, con ritardo, ritardo storico e frequenza.</source>
        <translation>The period&apos;s draws with at least K of the numbers, with delay, longest delay and frequency.</translation>
    </message>
    <message>
        <source>[--figures sums42|sums|diffs|cyclo] [periodo] [--format text|csv|json]</source>
        <translation>[--figures sums42|sums|diffs|cyclo] [period] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>Le estrazioni del periodo con somma, media, pari e dispari, o le figure delle loro coppie.</source>
        <translation>The period&apos;s draws with sum, average, even and odd, or the figures of their pairs.</translation>
    </message>
    <message>
        <source>--listing ambo|freq|all|late|3..10 [periodo] [--format text|html|json]</source>
        <translation>--listing ambo|freq|all|late|3..10 [period] [--format text|html|json]</translation>
    </message>
    <message>
        <source>Ritardi e frequenze delle coppie, e le lunghette da 3 a 10 numeri con tutte le coppie in ritardo.</source>
        <translation>Delays and frequencies of the pairs, and the sets of 3 to 10 numbers whose pairs are all late.</translation>
    </message>
    <message>
        <source>manca --number (un numero da 1 a %1)</source>
        <translation>--number is missing (a number from 1 to %1)</translation>
    </message>
    <message>
        <source>--number vuole un numero da 1 a %1, non %2</source>
        <translation>--number wants a number from 1 to %1, not %2</translation>
    </message>
    <message>
        <source>serve una sola tra --distance V (la sola estrazione V dopo) e --up-to V (le estrazioni da 0 a V dopo)</source>
        <translation>give exactly one of --distance V (only the draw V after) and --up-to V (the draws 0 to V after)</translation>
    </message>
    <message>
        <source>--%1 vuole una distanza da 0 a %2, non %3</source>
        <translation>--%1 wants a distance from 0 to %2, not %3</translation>
    </message>
    <message>
        <source>Per ogni numero ritardo, frequenza, ritardo storico e i loro rapporti, con quanto darebbe un&apos;estrazione regolare.</source>
        <translation>For each number its delay, frequency, longest delay and their ratios, with what a fair draw would give.</translation>
    </message>
    <message>
        <source>Quante volte ogni numero è uscito in ciascuno degli ultimi otto cicli di sette estrazioni, dal più recente.</source>
        <translation>How many times each number came out in each of the last eight cycles of seven draws, newest first.</translation>
    </message>
    <message>
        <source>--number N (--distance V | --up-to V) [periodo] [--format text|csv|json]</source>
        <translation>--number N (--distance V | --up-to V) [period] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>Quante volte ogni altro numero è uscito V estrazioni dopo il numero (--distance) o da 0 a V estrazioni dopo (--up-to).</source>
        <translation>How many times each other number came out V draws after the number (--distance) or 0 to V draws after it (--up-to).</translation>
    </message>
    <message>
        <source>serve --distance G (distanza esatta) oppure --up-to G (da 0 a G), uno dei due</source>
        <translation>give either --distance G (exact distance) or --up-to G (0 to G), not both</translation>
    </message>
    <message>
        <source>--draw e --date non possono essere usati insieme</source>
        <translation>--draw and --date cannot be used together</translation>
    </message>
    <message>
        <source>valore non valido per --size: %1 (da %2 a %3 pixel)</source>
        <translation>invalid value for --size: %1 (%2 to %3 pixels)</translation>
    </message>
    <message>
        <source>--output vuole un file .png o .svg, non %1</source>
        <translation>--output needs a .png or .svg file, not %1</translation>
    </message>
    <message>
        <source>impossibile disegnare %1: manca il sistema grafico di Qt</source>
        <translation>cannot draw %1: Qt&apos;s graphics system is missing</translation>
    </message>
    <message>
        <source>--first a,b,... --second a,b,... (--distance G | --up-to G) [periodo] [--format text|csv|json]</source>
        <translation>--first a,b,... --second a,b,... (--distance G | --up-to G) [period] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>Le estrazioni del periodo con un ambo della prima lunghetta e, G estrazioni dopo (o da 0 a G dopo), un ambo della seconda.</source>
        <translation>The period&apos;s draws with a pair of the first set and, G draws later (or 0 to G later), a pair of the second.</translation>
    </message>
    <message>
        <source>[--draw N | --date GG/MM/AAAA] [--size PX] [--output FILE.png|FILE.svg] [--format text|csv|json]</source>
        <translation>[--draw N | --date DD/MM/YYYY] [--size PX] [--output FILE.png|FILE.svg] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>Il cerchio ciclometrico: l&apos;estrazione scelta (l&apos;ultima se non si sceglie) e le nove prima, le posizioni dei 42 numeri e, con --output, il disegno in PNG o SVG.</source>
        <translation>The cyclometric circle: the chosen draw (the newest unless one is chosen) and the nine before it, the positions of the 42 numbers and, with --output, the picture as PNG or SVG.</translation>
    </message>
    <message>
        <source>Tab. Righe Col. Descrizione</source>
        <translation>Tab. Rows  Col. Description</translation>
    </message>
    <message>
        <source> (valori non validi)</source>
        <translation> (invalid values)</translation>
    </message>
    <message>
        <source>Tabelle usate: %1 su %2.</source>
        <translation>Tables in use: %1 of %2.</translation>
    </message>
    <message>
        <source>--table vuole il numero di una tabella da 1 a %1</source>
        <translation>--table wants the number of a table from 1 to %1</translation>
    </message>
    <message>
        <source>--sorte vuole un numero da 1 (estratto) a %1 (cinquina)</source>
        <translation>--sorte wants a number from 1 (single) to %1 (five-fold)</translation>
    </message>
    <message>
        <source>la tabella %1 è vuota: non c&apos;è niente da calcolare</source>
        <translation>table %1 is empty: there is nothing to compute</translation>
    </message>
    <message>
        <source>la tabella %1 ha un valore fuori da 1..%2 nella riga %3, colonna %4</source>
        <translation>table %1 has a value outside 1..%2 in row %3, column %4</translation>
    </message>
    <message>
        <source>la tabella %1 ha %2 colonne: calcolo per sorte %3</source>
        <translation>table %1 has %2 columns: computed for bet class %3</translation>
    </message>
    <message>
        <source>due tabelloni diversi: %1 e --board %2</source>
        <translation>two different boards: %1 and --board %2</translation>
    </message>
    <message>
        <source>manca il tabellone: analytic, comparative o draws</source>
        <translation>missing board: analytic, comparative or draws</translation>
    </message>
    <message>
        <source>tabellone sconosciuto: &quot;%1&quot; (analytic, comparative o draws)</source>
        <translation>unknown board: &quot;%1&quot; (analytic, comparative or draws)</translation>
    </message>
    <message>
        <source>[--format text|json]</source>
        <translation>[--format text|json]</translation>
    </message>
    <message>
        <source>Le tabelle del file RadarTab.dat che contengono qualcosa: numero, righe e colonne usate, descrizione e nome breve.</source>
        <translation>The tables of the file RadarTab.dat that hold something: number, rows and columns in use, description and short name.</translation>
    </message>
    <message>
        <source>--table N --sorte K [periodo] [--format text|html|csv|json]</source>
        <translation>--table N --sorte K [period] [--format text|html|csv|json]</translation>
    </message>
    <message>
        <source>Per ogni riga della tabella N (1..250) ritardo attuale, ritardo storico e frequenza per la sorte K (1 estratto .. 5 cinquina).</source>
        <translation>For each row of table N (1..250) the current delay, longest delay and frequency for bet class K (1 single .. 5 five-fold).</translation>
    </message>
    <message>
        <source>analytic|comparative|draws [periodo] [--format text|html|csv|json]</source>
        <translation>analytic|comparative|draws [period] [--format text|html|csv|json]</translation>
    </message>
    <message>
        <source>I tabelloni: analitico, comparativo, le estrazioni dell&apos;anno. Il nome va subito dopo il comando, oppure con --board NOME.</source>
        <translation>The boards: analytic, comparative, the year&apos;s draws. The name goes right after the command, or with --board NAME.</translation>
    </message>
    <message>
        <source>manca il file da importare</source>
        <translation>the file to import is missing</translation>
    </message>
    <message>
        <source>%1: nessuna estrazione importata.</source>
        <translation>%1: no draw imported.</translation>
    </message>
    <message>
        <source>Prova: nulla è stato scritto.</source>
        <translation>Dry run: nothing was written.</translation>
    </message>
    <message>
        <source>manca la cartella del nuovo archivio</source>
        <translation>the folder of the new archive is missing</translation>
    </message>
    <message>
        <source>Creato l&apos;archivio vuoto %1</source>
        <translation>Created the empty archive %1</translation>
    </message>
    <message>
        <source>l&apos;estrazione %1 del %2: %3</source>
        <translation>draw %1 of %2: %3</translation>
    </message>
    <message>
        <source>verrebbe eliminata %1; aggiungere --yes per confermare</source>
        <translation>%1 would be removed; add --yes to confirm</translation>
    </message>
    <message>
        <source>Eliminata %1</source>
        <translation>Removed %1</translation>
    </message>
    <message>
        <source>FILE [--dry-run]</source>
        <translation>FILE [--dry-run]</translation>
    </message>
    <message>
        <source>Aggiunge le estrazioni di un file CSV o di testo; con un errore in una riga non aggiunge nulla.</source>
        <translation>Adds the draws of a CSV or text file; with an error in one line it adds nothing.</translation>
    </message>
    <message>
        <source>[periodo] [--format csv|json] [--output FILE]</source>
        <translation>[period] [--format csv|json] [--output FILE]</translation>
    </message>
    <message>
        <source>Esporta le estrazioni del periodo in CSV o JSON.</source>
        <translation>Exports the period&apos;s draws as CSV or JSON.</translation>
    </message>
    <message>
        <source>CARTELLA [--force]</source>
        <translation>FOLDER [--force]</translation>
    </message>
    <message>
        <source>--yes</source>
        <translation>--yes</translation>
    </message>
    <message>
        <source>Elimina l&apos;ultima estrazione e ne scrive una copia nel log.</source>
        <translation>Removes the newest draw and writes a copy of it to the log.</translation>
    </message>
    <message>
        <source>Verifica l&apos;archivio: date, giorni, numeri da inizio anno e mese, numeri, frammenti.</source>
        <translation>Checks the archive: dates, days, year and month ordinals, numbers, fragments.</translation>
    </message>
    <message>
        <source>--numbers vuole numeri da 1 a %1 separati da virgole o spazi, senza ripetizioni</source>
        <translation>--numbers wants numbers from 1 to %1 separated by commas or blanks, none repeated</translation>
    </message>
    <message>
        <source>--guarantee vuole la garanzia, da %1 (ambo) a %2 (cinquina)</source>
        <translation>--guarantee wants the guarantee, from %1 (double) to %2 (five-fold)</translation>
    </message>
    <message>
        <source>il catalogo non ha il sistema %1 (i sistemi vanno da 1 a %2)</source>
        <translation>the catalogue has no system %1 (systems run from 1 to %2)</translation>
    </message>
    <message>
        <source>il sistema %1 è per %2 numeri, non per %3</source>
        <translation>system %1 is for %2 numbers, not for %3</translation>
    </message>
    <message>
        <source>--size vuole i numeri per schedina, da %1 a %2</source>
        <translation>--size wants the numbers per ticket, from %1 to %2</translation>
    </message>
    <message>
        <source>Numeri selezionati insufficienti</source>
        <translation>Insufficient numbers selected</translation>
    </message>
    <message>
        <source>serve --draw N oppure --date GG/MM/AAAA, uno dei due</source>
        <translation>give either --draw N or --date DD/MM/YYYY, one of the two</translation>
    </message>
    <message>
        <source>nessuna estrazione in archivio il %1</source>
        <translation>no draw in the archive on %1</translation>
    </message>
    <message>
        <source>--min vuole un numero da %1 a %2</source>
        <translation>--min wants a number from %1 to %2</translation>
    </message>
    <message>
        <source>--n vuole il totale dei numeri, da 1 a %1</source>
        <translation>--n wants the total of numbers, from 1 to %1</translation>
    </message>
    <message>
        <source>--k vuole i numeri per giocata, da 1 a %1</source>
        <translation>--k wants the numbers per bet, from 1 to %1</translation>
    </message>
    <message>
        <source>il totale dei numeri sale a %1, i numeri per giocata</source>
        <translation>the total of numbers rises to %1, the numbers per bet</translation>
    </message>
    <message>
        <source>[--count N] [--format text|json]</source>
        <translation>[--count N] [--format text|json]</translation>
    </message>
    <message>
        <source>I sistemi del catalogo RadarSis1.dat, o solo quelli per N numeri.</source>
        <translation>The systems of the catalogue RadarSis1.dat, or only those for N numbers.</translation>
    </message>
    <message>
        <source>--entry E --numbers a,b,...</source>
        <translation>--entry E --numbers a,b,...</translation>
    </message>
    <message>
        <source>Le schedine del sistema E del catalogo sviluppato sui numeri dati, dopo averne controllato la garanzia.</source>
        <translation>The tickets of catalogue system E laid onto the given numbers, after checking its guarantee.</translation>
    </message>
    <message>
        <source>--numbers a,b,... --size M --guarantee K</source>
        <translation>--numbers a,b,... --size M --guarantee K</translation>
    </message>
    <message>
        <source>Il sistema integrale con garanzia K in schedine di M numeri.</source>
        <translation>The full system with guarantee K in tickets of M numbers.</translation>
    </message>
    <message>
        <source>--tickets FILE (--draw N | --date GG/MM/AAAA) [--min M]</source>
        <translation>--tickets FILE (--draw N | --date DD/MM/YYYY) [--min M]</translation>
    </message>
    <message>
        <source>Le schedine del file con almeno M numeri (3 se non indicato) nell&apos;estrazione scelta.</source>
        <translation>The tickets of the file with at least M numbers (3 unless given) in the chosen draw.</translation>
    </message>
    <message>
        <source>--tickets FILE --guarantee T [--numbers a,b,...] [--format json|text]</source>
        <translation>--tickets FILE --guarantee T [--numbers a,b,...] [--format json|text]</translation>
    </message>
    <message>
        <source>Controlla che ogni gruppo di T numeri stia in almeno una schedina del file (i numeri sono quelli delle schedine se non indicati).</source>
        <translation>Checks that every group of T numbers lies in at least one ticket of the file (the numbers are those of the tickets unless given).</translation>
    </message>
    <message>
        <source>--n N --k K [--draws D] [--format text|json]</source>
        <translation>--n N --k K [--draws D] [--format text|json]</translation>
    </message>
    <message>
        <source>Combinazioni, giocate, vincite teoriche e cicli per N numeri giocati in giocate di K.</source>
        <translation>Combinations, bets, theoretical wins and cycles for N numbers played in bets of K.</translation>
    </message>
    <message>
        <source>--%1 %2 non è un&apos;estrazione del periodo (da %3 a %4)</source>
        <translation>--%1 %2 is not a draw of the period (%3 to %4)</translation>
    </message>
    <message>
        <source>--method 1|2|3 (--draw N | --date GG/MM/AAAA) [--brief] [--stop-on-hit] [--no-chance] [periodo] [--format text|json]</source>
        <translation>--method 1|2|3 (--draw N | --date DD/MM/YYYY) [--brief] [--stop-on-hit] [--no-chance] [period] [--format text|json]</translation>
    </message>
    <message>
        <source>Il metodo di previsione applicato a un&apos;estrazione del periodo, con la verifica sulle estrazioni del periodo fino a quella: --brief senza il dettaglio dei casi, --stop-on-hit ferma ogni caso alla prima vincita, --no-chance senza il confronto con il caso.</source>
        <translation>The forecast method applied to a draw of the period, checked against the period&apos;s draws up to it: --brief without the case details, --stop-on-hit stops each case at its first win, --no-chance without the comparison with chance.</translation>
    </message>
    <message>
        <source>--class vuole estratto, ambo, terno, quaterna o cinquina</source>
        <translation>--class wants estratto, ambo, terno, quaterna or cinquina</translation>
    </message>
    <message>
        <source>serve una sola fra --profit e --percent</source>
        <translation>exactly one of --profit and --percent is needed</translation>
    </message>
    <message>
        <source>--class estratto|ambo|terno|quaterna|cinquina --numbers K --bills B --draws N --stake S --step T (--profit P | --percent X) [--withholding R] [--format text|csv|json]</source>
        <translation>--class estratto|ambo|terno|quaterna|cinquina --numbers K --bills B --draws N --stake S --step T (--profit P | --percent X) [--withholding R] [--format text|csv|json]</translation>
    </message>
    <message>
        <source>La progressione di gioco: per ogni estrazione la giocata minima che lascia l&apos;utile richiesto.</source>
        <translation>The betting progression: for each draw the smallest stake that leaves the required profit.</translation>
    </message>
    <message>
        <source>l&apos;opzione --%1 non vale per il grafico %2</source>
        <translation>option --%1 does not apply to the chart %2</translation>
    </message>
    <message>
        <source>--number vuole un numero da 1 a %1</source>
        <translation>--number wants a number from 1 to %1</translation>
    </message>
    <message>
        <source>manca il grafico: frequency, delays, histogram, drawn, sums o sum-curve</source>
        <translation>missing chart: frequency, delays, histogram, drawn, sums or sum-curve</translation>
    </message>
    <message>
        <source>grafico sconosciuto: &quot;%1&quot; (frequency, delays, histogram, drawn, sums o sum-curve)</source>
        <translation>unknown chart: &quot;%1&quot; (frequency, delays, histogram, drawn, sums or sum-curve)</translation>
    </message>
    <message>
        <source>--output vuole un file .png, .pdf o .svg, non %1</source>
        <translation>--output wants a .png, .pdf or .svg file, not %1</translation>
    </message>
    <message>
        <source>frequency|delays [--cycles C] [--threshold T] | histogram --number N [periodo] | drawn|sums [periodo] | sum-curve [--output FILE.png|FILE.pdf|FILE.svg] [--format text|json]</source>
        <translation>frequency|delays [--cycles C] [--threshold T] | histogram --number N [period] | drawn|sums [period] | sum-curve [--output FILE.png|FILE.pdf|FILE.svg] [--format text|json]</translation>
    </message>
    <message>
        <source>I dati dei grafici: frequenze e ritardi delle ultime C×18 estrazioni, frequenza dei ritardi di un numero con la curva Y=a+b/X+c/X^2, estratti, somme delle estrazioni, curva teorica delle somme; con --output anche il grafico.</source>
        <translation>The charts&apos; data: frequencies and delays of the last C×18 draws, delay frequency of one number with the curve Y=a+b/X+c/X^2, drawn numbers, draw sums, theoretical sum curve; with --output also the chart.</translation>
    </message>
    <message>
        <source>manca il file dello script</source>
        <translation>the script file is missing</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Stampa lo script Pascal di FILE impaginato dal formattatore.</source>
        <translation>Prints the Pascal script of FILE as laid out by the formatter.</translation>
    </message>
    <message>
        <source>script interrotto dopo %1 secondi</source>
        <translation>script stopped after %1 seconds</translation>
    </message>
    <message>
        <source>FILE [--dialect pascal|basic] [--timeout S] [periodo]</source>
        <translation>FILE [--dialect pascal|basic] [--timeout S] [period]</translation>
    </message>
    <message>
        <source>Esegue lo script di FILE sull&apos;archivio e sul periodo e stampa le righe che scrive; il dialetto segue l&apos;estensione (.bas: Basic).</source>
        <translation>Runs the script of FILE on the archive and the period and prints the lines it writes; the dialect follows the extension (.bas: Basic).</translation>
    </message>
    <message>
        <source>--date GG/MM/AAAA</source>
        <translation>--date DD/MM/YYYY</translation>
    </message>
    <message>
        <source>La data dell&apos;estrazione, dopo quella dell&apos;ultima.</source>
        <translation>The draw&apos;s date, after the newest draw&apos;s.</translation>
    </message>
    <message>
        <source>I sei numeri estratti, da 1 a 42, separati da virgole.</source>
        <translation>The six numbers drawn, 1 to 42, separated by commas.</translation>
    </message>
    <message>
        <source>Il testo copiato dalla pagina: una riga &quot;Concorso N.&quot;, la data, una riga, i sei numeri; senza FILE, lo standard input.</source>
        <translation>The text copied from the page: a &quot;Concorso N.&quot; line, the date, a line, the six numbers; without FILE, standard input.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del servizio; senza, l&apos;impostazione [Web] DrawService.</source>
        <translation>The service&apos;s address; without it, the setting [Web] DrawService.</translation>
    </message>
    <message>
        <source>Un&apos;estrazione per riga: la data (gg/mm/aaaa o aaaa-mm-gg), i sei numeri e, se si vuole, i numeri da inizio anno e mese.</source>
        <translation>One draw per line: the date (dd/mm/yyyy or yyyy-mm-dd), the six numbers and, optionally, the year and month ordinals.</translation>
    </message>
    <message>
        <source>Controlla il file e dice cosa aggiungerebbe, senza scrivere nulla.</source>
        <translation>Checks the file and says what it would add, writing nothing.</translation>
    </message>
    <message>
        <source>Scrive in FILE invece che sullo standard output.</source>
        <translation>Writes to FILE instead of standard output.</translation>
    </message>
    <message>
        <source>CARTELLA</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>La cartella del nuovo archivio, creata se manca.</source>
        <translation>The new archive&apos;s folder, created when missing.</translation>
    </message>
    <message>
        <source>Conferma l&apos;eliminazione; senza, dice solo quale estrazione eliminerebbe (uscita 2).</source>
        <translation>Confirms the removal; without it, only says which draw it would remove (exit 2).</translation>
    </message>
    <message>
        <source>Il grafico; solo histogram, drawn e sums tengono conto del periodo.</source>
        <translation>The chart; only histogram, drawn and sums heed the period.</translation>
    </message>
    <message>
        <source>frequency, delays: i cicli di 18 estrazioni contati dall&apos;ultima (predefinito: 6).</source>
        <translation>frequency, delays: the cycles of 18 draws counted back from the newest (default: 6).</translation>
    </message>
    <message>
        <source>frequency, delays: la soglia delle linee dei numeri (predefinito: 18).</source>
        <translation>frequency, delays: the threshold of the numbers&apos; lines (default: 18).</translation>
    </message>
    <message>
        <source>histogram: il numero di cui contare i ritardi.</source>
        <translation>histogram: the number whose delays are counted.</translation>
    </message>
    <message>
        <source>Disegna anche il grafico come la finestra, in PNG, PDF o SVG.</source>
        <translation>Also draws the chart as the window does, as PNG, PDF or SVG.</translation>
    </message>
    <message>
        <source>--from GG/MM/AAAA</source>
        <translation>--from DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Il primo giorno del periodo; una data senza estrazione vale l&apos;estrazione precedente.</source>
        <translation>The first day of the period; a date without a draw stands for the draw before it.</translation>
    </message>
    <message>
        <source>--to GG/MM/AAAA</source>
        <translation>--to DD/MM/YYYY</translation>
    </message>
    <message>
        <source>L&apos;ultimo giorno del periodo; un inizio dopo la fine diventa la fine.</source>
        <translation>The last day of the period; a start after the end becomes the end.</translation>
    </message>
    <message>
        <source>La prima estrazione del periodo per indice (1 è la più vecchia); non si usa con --from e --to.</source>
        <translation>The period&apos;s first draw by index (1 is the oldest); not used with --from and --to.</translation>
    </message>
    <message>
        <source>L&apos;ultima estrazione del periodo per indice. Senza opzioni di periodo, tutto l&apos;archivio.</source>
        <translation>The period&apos;s last draw by index. Without period options, the whole archive.</translation>
    </message>
    <message>
        <source>--data-dir CARTELLA</source>
        <translation>--data-dir DIR</translation>
    </message>
    <message>
        <source>La lingua dei messaggi; senza, quella delle impostazioni.</source>
        <translation>The language of the messages; without it, the one in the settings.</translation>
    </message>
    <message>
        <source>Come il comando help; dopo il nome di un comando, l&apos;aiuto di quel comando, senza eseguirlo.</source>
        <translation>Like the help command; after a command&apos;s name, that command&apos;s help, without running it.</translation>
    </message>
    <message>
        <source>Il formato dell&apos;uscita (predefinito: %1).</source>
        <translation>The output format (default: %1).</translation>
    </message>
    <message>
        <source>Esempi:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>Uso: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>radar-cli [--data-dir CARTELLA] [--lang it|en]</source>
        <translation>radar-cli [--data-dir DIR] [--lang it|en]</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>COMANDO [opzioni]</source>
        <translation>COMMAND [options]</translation>
    </message>
    <message>
        <source>Opzioni globali:</source>
        <translation>Global options:</translation>
    </message>
    <message>
        <source>&quot;radar-cli help COMANDO&quot; o &quot;radar-cli COMANDO --help&quot; mostra l&apos;uso, le opzioni e gli esempi di un comando.</source>
        <translation>&quot;radar-cli help COMMAND&quot; or &quot;radar-cli COMMAND --help&quot; shows a command&apos;s usage, options and examples.</translation>
    </message>
    <message>
        <source>Il metodo di previsione.</source>
        <translation>The forecast method.</translation>
    </message>
    <message>
        <source>L&apos;estrazione a cui applicarlo, per indice (la colonna &quot;C.&quot;).</source>
        <translation>The draw to apply it to, by index (the &quot;C.&quot; column).</translation>
    </message>
    <message>
        <source>L&apos;estrazione a cui applicarlo, per data.</source>
        <translation>The draw to apply it to, by date.</translation>
    </message>
    <message>
        <source>Senza il dettaglio dei casi.</source>
        <translation>Without the case details.</translation>
    </message>
    <message>
        <source>Ferma ogni caso alla prima vincita.</source>
        <translation>Stops each case at its first win.</translation>
    </message>
    <message>
        <source>Senza il confronto con il caso.</source>
        <translation>Without the comparison with chance.</translation>
    </message>
    <message>
        <source>Quante estrazioni ha l&apos;archivio e quale periodo vale.</source>
        <translation>How many draws the archive holds and which period is in force.</translation>
    </message>
    <message>
        <source>Le estrazioni dal primo dicembre 2025, in CSV.</source>
        <translation>The draws since 1 December 2025, as CSV.</translation>
    </message>
    <message>
        <source>Ritardo e frequenza di ogni numero in JSON, con i messaggi in inglese.</source>
        <translation>Each number&apos;s delay and frequency as JSON, with messages in English.</translation>
    </message>
    <message>
        <source>Aggiunge dal servizio di aggiornamento le estrazioni mancanti all&apos;archivio di un&apos;altra cartella.</source>
        <translation>Adds the missing draws from the update service to the archive of another folder.</translation>
    </message>
    <message>
        <source>Le impostazioni, tra cui la lingua e le quote.</source>
        <translation>The settings, among them the language and the payout odds.</translation>
    </message>
    <message>
        <source>Le tabelle dell&apos;utente.</source>
        <translation>The user&apos;s tables.</translation>
    </message>
    <message>
        <source>Il catalogo dei sistemi e le loro schedine.</source>
        <translation>The systems catalogue and their tickets.</translation>
    </message>
    <message>
        <source>Riuscito.</source>
        <translation>Success.</translation>
    </message>
    <message>
        <source>Errore di dati o di file: archivio mancante o danneggiato, file illeggibile o non scrivibile.</source>
        <translation>Data or file error: archive missing or damaged, file unreadable or not writable.</translation>
    </message>
    <message>
        <source>Errore d&apos;uso: comando, opzione o valore non validi.</source>
        <translation>Usage error: invalid command, option or value.</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>le analisi di VelmoraRadar dalla riga di comando</source>
        <translation>VelmoraRadar&apos;s analyses from the command line</translation>
    </message>
    <message>
        <source>SINOSSI</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>DESCRIZIONE</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>radar-cli esegue dalla riga di comando le analisi di VelmoraRadar sull&apos;archivio delle estrazioni del lotto Zived (sei numeri da 1 a 42). I risultati vanno sullo standard output, i messaggi sullo standard error nella lingua scelta. Il formato text di un&apos;analisi è il resoconto della sua finestra, riga per riga; json ne riporta ogni cifra con chiavi che si spiegano da sole.</source>
        <translation>radar-cli runs VelmoraRadar&apos;s analyses from the command line on the archive of Zived Lotto draws (six numbers from 1 to 42). Results go to standard output, messages to standard error in the chosen language. An analysis&apos;s text format is its window&apos;s report, line for line; json carries every figure with self-explaining keys.</translation>
    </message>
    <message>
        <source>OPZIONI GLOBALI</source>
        <translation>GLOBAL OPTIONS</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the section of the manual page</comment>
        <translation>FILES</translation>
    </message>
    <message>
        <source>STATO DI USCITA</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>ESEMPI</source>
        <translation>EXAMPLES</translation>
    </message>
    <message>
        <source>VEDERE ANCHE</source>
        <translation>SEE ALSO</translation>
    </message>
    <message>
        <source>La guida di VelmoraRadar (F1 in ogni finestra) spiega le analisi; la sua pagina su radar-cli riassume i comandi.</source>
        <translation>The VelmoraRadar guide (F1 in any window) explains the analyses; its radar-cli page sums up the commands.</translation>
    </message>
    <message>
        <source>COMANDI</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>Il numero da seguire, da 1 a 42.</source>
        <translation>The number to follow, 1 to 42.</translation>
    </message>
    <message>
        <source>Conta i numeri usciti esattamente V estrazioni dopo (V da 0 a 36).</source>
        <translation>Counts the numbers drawn exactly V draws later (V from 0 to 36).</translation>
    </message>
    <message>
        <source>Conta i numeri usciti da 0 a V estrazioni dopo; con 0, quelli usciti insieme al numero.</source>
        <translation>Counts the numbers drawn 0 to V draws later; with 0, those drawn together with the number.</translation>
    </message>
    <message>
        <source>La prima lunghetta: un suo ambo sceglie l&apos;estrazione.</source>
        <translation>The first set: a pair of it picks the draw.</translation>
    </message>
    <message>
        <source>La seconda lunghetta, il cui ambo si cerca dopo; l&apos;estrazione trovata può stare oltre il periodo.</source>
        <translation>The second set, whose pair is looked for later; the draw found may lie past the period.</translation>
    </message>
    <message>
        <source>Esattamente G estrazioni dopo (0..36).</source>
        <translation>Exactly G draws later (0..36).</translation>
    </message>
    <message>
        <source>Da 0 a G estrazioni dopo (0..36).</source>
        <translation>0 to G draws later (0..36).</translation>
    </message>
    <message>
        <source>L&apos;estrazione scelta, per indice.</source>
        <translation>The chosen draw, by index.</translation>
    </message>
    <message>
        <source>L&apos;estrazione scelta per data: quella del giorno o la precedente.</source>
        <translation>The chosen draw by date: that day&apos;s or the one before.</translation>
    </message>
    <message>
        <source>Il lato del disegno in pixel (predefinito: 400).</source>
        <translation>The picture&apos;s side in pixels (default: 400).</translation>
    </message>
    <message>
        <source>Scrive anche il disegno, in PNG o in SVG.</source>
        <translation>Also writes the picture, as PNG or SVG.</translation>
    </message>
    <message>
        <source>La sorte giocata.</source>
        <translation>The bet class played.</translation>
    </message>
    <message>
        <source>I numeri giocati, da 1 a 10.</source>
        <translation>The numbers played, 1 to 10.</translation>
    </message>
    <message>
        <source>Le bollette giocate, da 1 a 2000.</source>
        <translation>The betting slips played, 1 to 2000.</translation>
    </message>
    <message>
        <source>Le estrazioni della progressione, da 1 a 250.</source>
        <translation>The progression&apos;s draws, 1 to 250.</translation>
    </message>
    <message>
        <source>La posta iniziale, da 1 a 200.</source>
        <translation>The starting stake, 1 to 200.</translation>
    </message>
    <message>
        <source>L&apos;aumento minimo della posta, da 1 a 200.</source>
        <translation>The least raise of the stake, 1 to 200.</translation>
    </message>
    <message>
        <source>L&apos;utile da lasciare a ogni vincita.</source>
        <translation>The profit to leave at each win.</translation>
    </message>
    <message>
        <source>L&apos;utile da lasciare, in percentuale di quanto speso.</source>
        <translation>The profit to leave, as a percentage of what was spent.</translation>
    </message>
    <message>
        <source>La ritenuta sulle vincite in percentuale; senza, quella delle impostazioni.</source>
        <translation>The withholding on wins as a percentage; without it, the one in the settings.</translation>
    </message>
    <message>
        <source>[COMANDO] [--man]</source>
        <translation>[COMMAND] [--man]</translation>
    </message>
    <message>
        <source>Elenca i comandi, o descrive il comando nominato.</source>
        <translation>Lists the commands, or describes the command named.</translation>
    </message>
    <message>
        <source>COMANDO</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Il comando da descrivere: uso, opzioni ed esempi.</source>
        <translation>The command to describe: usage, options and examples.</translation>
    </message>
    <message>
        <source>Stampa invece la pagina di manuale radar-cli.1, in troff.</source>
        <translation>Prints the manual page radar-cli.1 instead, in troff.</translation>
    </message>
    <message>
        <source>Lo script; un errore stampa FILE:RIGA:COLONNA e il messaggio (uscita 1).</source>
        <translation>The script; an error prints FILE:LINE:COLUMN and the message (exit 1).</translation>
    </message>
    <message>
        <source>Il dialetto; senza, .bas è Basic e ogni altra estensione Pascal.</source>
        <translation>The dialect; without it, .bas is Basic and any other extension Pascal.</translation>
    </message>
    <message>
        <source>Ferma lo script ancora in corso dopo S secondi (uscita 1).</source>
        <translation>Stops the script still running after S seconds (exit 1).</translation>
    </message>
    <message>
        <source>Lo script Pascal da impaginare; il file resta com&apos;è.</source>
        <translation>The Pascal script to lay out; the file stays as it is.</translation>
    </message>
    <message>
        <source>I numeri cercati, da 1 a 42, separati da virgole.</source>
        <translation>The numbers looked for, 1 to 42, separated by commas.</translation>
    </message>
    <message>
        <source>Quanti dei numeri devono uscire insieme: da 1 estratto a 5 cinquina.</source>
        <translation>How many of the numbers must come out together: 1 estratto to 5 cinquina.</translation>
    </message>
    <message>
        <source>Le figure delle 15 coppie di numeri di ogni estrazione: somme fuori 42, somme, differenze o distanze ciclometriche; senza, somma, media, pari e dispari.</source>
        <translation>The figures of the 15 pairs of each draw&apos;s numbers: sums outside 42, sums, differences or cyclometric distances; without it, sum, average, even and odd.</translation>
    </message>
    <message>
        <source>L&apos;elenco: le coppie per ritardo (ambo) o per frequenza (freq), tutte le coppie (all), le coppie in ritardo (late), o le lunghette di 3..10 numeri.</source>
        <translation>The listing: pairs by delay (ambo) or by frequency (freq), every pair (all), the late pairs (late), or the sets of 3..10 numbers.</translation>
    </message>
    <message>
        <source>Il file delle schedine, una per riga come le salva la finestra dei sistemi.</source>
        <translation>The tickets file, one per line as the systems window saves them.</translation>
    </message>
    <message>
        <source>Solo i sistemi per N numeri (1..42).</source>
        <translation>Only the systems for N numbers (1..42).</translation>
    </message>
    <message>
        <source>Il numero del sistema nel catalogo, come lo elenca systems.</source>
        <translation>The system&apos;s number in the catalogue, as systems lists it.</translation>
    </message>
    <message>
        <source>I numeri su cui svilupparlo, tanti quanti ne vuole il sistema.</source>
        <translation>The numbers to lay it onto, as many as the system needs.</translation>
    </message>
    <message>
        <source>I numeri giocati.</source>
        <translation>The numbers played.</translation>
    </message>
    <message>
        <source>I numeri di ogni schedina, da 2 a 10 (almeno K).</source>
        <translation>The numbers of each ticket, 2 to 10 (at least K).</translation>
    </message>
    <message>
        <source>La garanzia, da 2 ambo a 5 cinquina.</source>
        <translation>The guarantee, 2 ambo to 5 cinquina.</translation>
    </message>
    <message>
        <source>L&apos;estrazione, per indice.</source>
        <translation>The draw, by index.</translation>
    </message>
    <message>
        <source>L&apos;estrazione, per data.</source>
        <translation>The draw, by date.</translation>
    </message>
    <message>
        <source>I numeri indovinati che bastano per elencare una schedina (1..6, predefinito: 3).</source>
        <translation>The hits that list a ticket (1..6, default: 3).</translation>
    </message>
    <message>
        <source>La grandezza dei gruppi da coprire.</source>
        <translation>The size of the groups to cover.</translation>
    </message>
    <message>
        <source>I numeri del sistema; senza, quelli delle schedine.</source>
        <translation>The system&apos;s numbers; without it, those of the tickets.</translation>
    </message>
    <message>
        <source>I numeri giocati, da 1 a 42.</source>
        <translation>The numbers played, 1 to 42.</translation>
    </message>
    <message>
        <source>I numeri di ogni giocata, da 1 a 10.</source>
        <translation>The numbers of each bet, 1 to 10.</translation>
    </message>
    <message>
        <source>Le estrazioni su cui contare cicli e vincite attese; senza, quelle dell&apos;archivio.</source>
        <translation>The draws to count cycles and expected wins over; without it, the archive&apos;s.</translation>
    </message>
    <message>
        <source>Il numero della tabella, da 1 a 250.</source>
        <translation>The table&apos;s number, 1 to 250.</translation>
    </message>
    <message>
        <source>La sorte, da 1 estratto a 5 cinquina; una tabella con meno colonne conta per le sue colonne.</source>
        <translation>The bet class, 1 estratto (single) to 5 cinquina (five-fold); a table with fewer columns counts for its columns.</translation>
    </message>
    <message>
        <source>Il tabellone: i numeri per ritardo e posizione, ritardo e frequenza di ogni numero, o le estrazioni dell&apos;anno della fine del periodo.</source>
        <translation>The board: the numbers by delay and position, each number&apos;s delay and frequency, or the draws of the year of the period&apos;s end.</translation>
    </message>
    <message>
        <source>--board NOME</source>
        <translation>--board NAME</translation>
    </message>
    <message>
        <source>Il tabellone, al posto del nome dopo il comando.</source>
        <translation>The board, in place of the name after the command.</translation>
    </message>
    <message>
        <source>Crea un archivio vuoto nella cartella (al posto di uno esistente solo con --force, che lo conserva in una copia datata).</source>
        <translation>Creates an empty archive in the folder (in place of an existing one only with --force, which keeps it in a dated copy).</translation>
    </message>
    <message>
        <source>Sostituisce con un archivio vuoto quello che c&apos;è, dopo averlo conservato accanto come RadarExtr-AAAA-MM-GG-hhmmss.dat.</source>
        <translation>Replaces the archive there with an empty one, after keeping it beside it as RadarExtr-YYYY-MM-DD-hhmmss.dat.</translation>
    </message>
    <message>
        <source>La cartella dei file di dati, archivio compreso; senza, quella accanto al programma o, per un programma installato, la cartella dei dati dell&apos;utente, con l&apos;archivio aperto l&apos;ultima volta dalle finestre.</source>
        <translation>The folder of the data files, the archive included; without it, the one beside the program or, for an installed program, the user&apos;s data folder, with the archive the windows opened last.</translation>
    </message>
    <message>
        <source>L&apos;archivio delle estrazioni: nella cartella dei dati o in quella che le impostazioni ricordano ([Archivio] Cartella=).</source>
        <translation>The draw archive: in the data folder or in the one the settings remember ([Archivio] Cartella=).</translation>
    </message>
    <message>
        <source>Un archivio sostituito da &quot;Nuovo archivio&quot; o da init --force, conservato accanto a quello nuovo.</source>
        <translation>An archive replaced by &quot;New archive&quot; or by init --force, kept beside the new one.</translation>
    </message>
    <message>
        <source>Senza --data-dir i file stanno accanto al programma, quando la sua cartella ha l&apos;archivio e vi si può scrivere. Un programma installato li tiene nella cartella dei dati dell&apos;utente, ~/.local/share/VelmoraRadar ($XDG_DATA_HOME/VelmoraRadar), riempita al primo avvio con i file forniti, senza mai sostituirne uno. L&apos;archivio è quello che la finestra Caricamento Estrazioni ha aperto l&apos;ultima volta con &quot;Nuovo archivio&quot;, che le impostazioni ricordano, finché c&apos;è; gli altri file restano nella cartella dei dati. --data-dir CARTELLA sceglie sempre la cartella, per l&apos;archivio e per tutti gli altri file.</source>
        <translation>Without --data-dir the files are beside the program, when its folder holds the archive and may be written. An installed program keeps them in the user&apos;s data folder, ~/.local/share/VelmoraRadar ($XDG_DATA_HOME/VelmoraRadar), filled on the first start from the shipped files, never replacing one. The archive is the one the Load Draws window last opened with &quot;New archive&quot;, which the settings remember, as long as it is there; the other files stay in the data folder. --data-dir DIR always chooses the folder, for the archive and for every other file.</translation>
    </message>
    <message>
        <source>valore non valido per --timeout: %1 (da 1 a %2 secondi)</source>
        <translation>invalid value for --timeout: %1 (1 to %2 seconds)</translation>
    </message>
    <message>
        <source>I secondi di attesa della risposta, da 1 a 3600; senza, l&apos;impostazione [Web] UpdateTimeout.</source>
        <translation>How many seconds to wait for the answer, 1 to 3600; without it, the [Web] UpdateTimeout setting.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione nell&apos;anno; senza, quello del calendario: uno più dell&apos;ultima, 1 con un anno nuovo. Dato, deve essere quello; per la prima estrazione di un archivio non supera il giorno dell&apos;anno.</source>
        <translation>The draw&apos;s ordinal in the year; without it, the calendar&apos;s: one more than the newest draw&apos;s, 1 in a new year. When given it must be that one; for the first draw of an archive it is at most the day of the year.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione nel mese; senza, quello del calendario: uno più dell&apos;ultima, 1 con un mese nuovo. Dato, deve essere quello; per la prima estrazione di un archivio non supera il giorno del mese.</source>
        <translation>The draw&apos;s ordinal in the month; without it, the calendar&apos;s: one more than the newest draw&apos;s, 1 in a new month. When given it must be that one; for the first draw of an archive it is at most the day of the month.</translation>
    </message>
    <message>
        <source>--%1 %2: l&apos;archivio non contiene estrazioni</source>
        <translation>--%1 %2: the archive holds no draws</translation>
    </message>
</context>
<context>
    <name>ReportDates</name>
    <message>
        <source>nessuna estrazione</source>
        <translation>no draws</translation>
    </message>
</context>
<context>
    <name>ReportHtml</name>
    <message>
        <source>vavaz aradavezo velmoralotto estrazioni tabelle ambata estratto ambo terno quaterna cinquina</source>
        <translation>zived lottery velmoralotto draws tables single double treble four-fold five-fold</translation>
    </message>
    <message>
        <source>Tutto o quasi... sul mondo del Lotto...</source>
        <translation>Everything, or nearly, about the Lotto...</translation>
    </message>
</context>
<context>
    <name>ScriptEngine</name>
    <message>
        <source>stringa non terminata</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>numero non valido: %1</source>
        <translation>invalid number: %1</translation>
    </message>
    <message>
        <source>carattere non valido: %1</source>
        <translation>invalid character: %1</translation>
    </message>
    <message>
        <source>costrutto non supportato: %1</source>
        <translation>unsupported construct: %1</translation>
    </message>
    <message>
        <source>fine del sorgente</source>
        <translation>end of source</translation>
    </message>
    <message>
        <source>fine riga</source>
        <translation>end of line</translation>
    </message>
    <message>
        <source>stringa</source>
        <translation>string</translation>
    </message>
    <message>
        <source>atteso %1 invece di %2</source>
        <translation>expected %1 instead of %2</translation>
    </message>
    <message>
        <source>fine istruzione</source>
        <translation>end of statement</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>name</translation>
    </message>
    <message>
        <source>nidificazione troppo profonda</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>istruzione</source>
        <translation>statement</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <source>tipo sconosciuto: %1</source>
        <translation>unknown type: %1</translation>
    </message>
    <message>
        <source>operatore di confronto</source>
        <translation>comparison operator</translation>
    </message>
    <message>
        <source>%1 non è dentro un ciclo %2</source>
        <translation>%1 is not inside a %2 loop</translation>
    </message>
    <message>
        <source>&apos;For&apos;, &apos;Do&apos;, &apos;Sub&apos; o &apos;Function&apos;</source>
        <translation>&apos;For&apos;, &apos;Do&apos;, &apos;Sub&apos; or &apos;Function&apos;</translation>
    </message>
    <message>
        <source>espressione</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>identificatore già dichiarato: %1</source>
        <translation>identifier already declared: %1</translation>
    </message>
    <message>
        <source>tipi incompatibili</source>
        <translation>incompatible types</translation>
    </message>
    <message>
        <source>espressione costante attesa</source>
        <translation>constant expression expected</translation>
    </message>
    <message>
        <source>numero intero atteso</source>
        <translation>integer expected</translation>
    </message>
    <message>
        <source>limiti dell&apos;array non validi</source>
        <translation>invalid array bounds</translation>
    </message>
    <message>
        <source>condizione non booleana</source>
        <translation>condition is not boolean</translation>
    </message>
    <message>
        <source>istruzione fuori da un ciclo</source>
        <translation>statement outside a loop</translation>
    </message>
    <message>
        <source>identificatore sconosciuto: %1</source>
        <translation>unknown identifier: %1</translation>
    </message>
    <message>
        <source>non si può assegnare un valore a %1</source>
        <translation>cannot assign a value to %1</translation>
    </message>
    <message>
        <source>argomento per riferimento non variabile nella chiamata di %1</source>
        <translation>by-reference argument is not a variable in the call of %1</translation>
    </message>
    <message>
        <source>routine sconosciuta: %1</source>
        <translation>unknown routine: %1</translation>
    </message>
    <message>
        <source>%1 non restituisce un valore</source>
        <translation>%1 does not return a value</translation>
    </message>
    <message>
        <source>variabile array attesa</source>
        <translation>array variable expected</translation>
    </message>
    <message>
        <source>numero di argomenti errato per %1: attesi %2</source>
        <translation>wrong number of arguments for %1: %2 expected</translation>
    </message>
    <message>
        <source>commento non terminato</source>
        <translation>unterminated comment</translation>
    </message>
    <message>
        <source>numero intero troppo grande: %1</source>
        <translation>integer number too large: %1</translation>
    </message>
    <message>
        <source>codice di carattere non valido: %1</source>
        <translation>invalid character code: %1</translation>
    </message>
    <message>
        <source>identificatore</source>
        <translation>identifier</translation>
    </message>
    <message>
        <source>dichiarazioni di tipo non supportate</source>
        <translation>type declarations are not supported</translation>
    </message>
    <message>
        <source>routine annidate non supportate</source>
        <translation>nested routines are not supported</translation>
    </message>
    <message>
        <source>non si può assegnare un valore a una chiamata: %1</source>
        <translation>cannot assign a value to a call: %1</translation>
    </message>
    <message>
        <source>il sorgente non è un testo (contiene il carattere NUL)</source>
        <translation>the source is not text (it contains the NUL character)</translation>
    </message>
    <message>
        <source>stringa troppo lunga</source>
        <translation>string too long</translation>
    </message>
    <message>
        <source>dimensione %1 inesistente</source>
        <translation>no dimension %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; is not a valid integer</translation>
    </message>
    <message>
        <source>divisione per zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>array troppo grande</source>
        <translation>array too large</translation>
    </message>
    <message>
        <source>numero di indici errato: attesi %1</source>
        <translation>wrong number of indexes: %1 expected</translation>
    </message>
    <message>
        <source>indice %1 fuori dai limiti %2..%3</source>
        <translation>index %1 outside the bounds %2..%3</translation>
    </message>
    <message>
        <source>passo zero nel ciclo For</source>
        <translation>zero step in For loop</translation>
    </message>
    <message>
        <source>troppe chiamate annidate (ricorsione troppo profonda)</source>
        <translation>too many nested calls (recursion too deep)</translation>
    </message>
    <message>
        <source>Script interrotto</source>
        <translation>Script stopped</translation>
    </message>
    <message>
        <source>script troppo grande: più di %1 caratteri</source>
        <translation>script too large: more than %1 characters</translation>
    </message>
    <message>
        <source>memoria esaurita: lo script supera il limite di %1 MB</source>
        <translation>out of memory: the script exceeds its limit of %1 MB</translation>
    </message>
    <message>
        <source>memoria del sistema esaurita</source>
        <translation>the system is out of memory</translation>
    </message>
    <message>
        <source>un valore</source>
        <translation>a value</translation>
    </message>
    <message>
        <source>un numero</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un intero</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>una stringa</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>un array</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>una stringa o un array</source>
        <translation>a string or an array</translation>
    </message>
    <message>
        <source>un numero, un booleano o una stringa</source>
        <translation>a number, a boolean or a string</translation>
    </message>
    <message>
        <source>un booleano o un numero</source>
        <translation>a boolean or a number</translation>
    </message>
    <message>
        <source>un intero, un booleano o un carattere</source>
        <translation>an integer, a boolean or a character</translation>
    </message>
    <message>
        <source>una variabile</source>
        <translation>a variable</translation>
    </message>
    <message>
        <source>un reale</source>
        <translation>a real</translation>
    </message>
    <message>
        <source>un booleano</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>argomento %1 di %2: atteso %3, trovato %4</source>
        <translation>argument %1 of %2: expected %3, found %4</translation>
    </message>
    <message>
        <source>argomento %1 di %2: valore non valido</source>
        <translation>argument %1 of %2: invalid value</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Il file skin %1 non esiste.</source>
        <translation>The skin file %1 does not exist.</translation>
    </message>
    <message>
        <source>Il file skin %1 non ha un colore valido per &quot;%2&quot;.</source>
        <translation>The skin file %1 has no valid colour for &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>è più grande di %1 byte, troppo per un foglio di stile</source>
        <translation>is larger than %1 bytes, too large for a style sheet</translation>
    </message>
</context>
<context>
    <name>StandardBoards</name>
    <message>
        <source>Ritardo</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>n.</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>Il Tabellone Analitico di VelmoraLotto Zived</source>
        <translation>VelmoraLotto Zived Analytical Board</translation>
    </message>
    <message>
        <source>Ritardo |------------------ |</source>
        <translation>  Delay |------------------ |</translation>
    </message>
    <message>
        <source> Vavaz Aradavezo </source>
        <translation> Zived </translation>
    </message>
    <message>
        <source> Irlandese </source>
        <translation> Zived Lottery </translation>
    </message>
    <message>
        <source>Tabellone Analitico</source>
        <translation>Analytical Board</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Il Tabellone Comparativo di VelmoraLotto</source>
        <translation>VelmoraLotto Comparative Board</translation>
    </message>
    <message>
        <source>att-sto-frq</source>
        <translation>cur-max-frq</translation>
    </message>
    <message>
        <source>Tabellone Comparativo</source>
        <translation>Comparative Board</translation>
    </message>
    <message>
        <source>Estrazione</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Le Estrazioni di VelmoraLotto</source>
        <translation>The VelmoraLotto draws</translation>
    </message>
    <message>
        <source>Data Estrazione</source>
        <translation>Draw date</translation>
    </message>
    <message>
        <source>Ultime Estrazioni</source>
        <translation>Latest Draws</translation>
    </message>
    <message>
        <source>Analitico</source>
        <translation>Analytical</translation>
    </message>
    <message>
        <source>Comparativo</source>
        <translation>Comparative</translation>
    </message>
    <message>
        <source>Estrazioni</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source> Tabellone Analitico </source>
        <translation> Analytical Board </translation>
    </message>
    <message>
        <source> Tabellone Comparativo </source>
        <translation> Comparative Board </translation>
    </message>
    <message>
        <source> Le ultime estrazioni</source>
        <translation> Latest draws</translation>
    </message>
</context>
<context>
    <name>SystemCatalog</name>
    <message>
        <source>Manca il file %1.</source>
        <translation>The file %1 is missing.</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Il file %1 è lungo %2 byte, che non formano un numero intero di sistemi da %3 byte.</source>
        <translation>The file %1 is %2 bytes long, which is not a whole number of %3-byte systems.</translation>
    </message>
    <message>
        <source>Sistema %1: impossibile leggere il file %2: %3</source>
        <translation>System %1: cannot read the file %2: %3</translation>
    </message>
    <message>
        <source>Sistema %1: i dati (da %2, %3 byte) escono dal file %4.</source>
        <translation>System %1: the data (from %2, %3 bytes) lies outside the file %4.</translation>
    </message>
    <message>
        <source>Sistema %1: il file %2 contiene %3 byte di schedine invece di %4.</source>
        <translation>System %1: the file %2 holds %3 bytes of tickets instead of %4.</translation>
    </message>
    <message>
        <source>Sistema %1: il file %2 contiene la posizione %3, fuori dai numeri da 1 a %4.</source>
        <translation>System %1: the file %2 holds the position %3, outside the numbers 1 to %4.</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Sistema %1: il file %2 indica uno sviluppo ortogonale, che non si applica a %3 numeri.</source>
        <translation>System %1: the file %2 marks an orthogonal expansion, which does not apply to %3 numbers.</translation>
    </message>
    <message>
        <source>Sistema %1: il file %2 indica schedine di %3 numeri, più dei %4 possibili.</source>
        <translation>System %1: the file %2 gives tickets of %3 numbers, more than the %4 possible.</translation>
    </message>
</context>
<context>
    <name>SystemExpansion</name>
    <message>
        <source>Sistema %1: è fatto per %2 numeri, ma i numeri scelti sono %3.</source>
        <translation>System %1: it is made for %2 numbers, but %3 numbers are chosen.</translation>
    </message>
    <message>
        <source>Sistema %1: non mantiene la garanzia di %2 su questi numeri (combinazioni scoperte: %3).</source>
        <translation>System %1: it does not keep its %2 guarantee on these numbers (uncovered combinations: %3).</translation>
    </message>
</context>
<context>
    <name>SystemListing</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Garanzia</source>
        <translation>Guarantee</translation>
    </message>
    <message>
        <source>Combinazione</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Giocate</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SystemNames</name>
    <message>
        <source>ortogonale</source>
        <translation>orthogonal</translation>
    </message>
    <message>
        <source>ortogonale rid.</source>
        <translation>orthogonal reduced</translation>
    </message>
    <message>
        <source>ridotto</source>
        <translation>reduced</translation>
    </message>
    <message>
        <source>2: ambo</source>
        <translation>2: double</translation>
    </message>
    <message>
        <source>3: terno</source>
        <translation>3: treble</translation>
    </message>
    <message>
        <source>4: quaterna</source>
        <translation>4: four-fold</translation>
    </message>
    <message>
        <source>5: cinquina</source>
        <translation>5: five-fold</translation>
    </message>
    <message>
        <source>ambo</source>
        <translation>double</translation>
    </message>
    <message>
        <source>terno</source>
        <translation>treble</translation>
    </message>
    <message>
        <source>quaterna</source>
        <translation>four-fold</translation>
    </message>
    <message>
        <source>cinquina</source>
        <translation>five-fold</translation>
    </message>
    <message>
        <source> 2: ambi</source>
        <translation> 2: doubles</translation>
    </message>
    <message>
        <source> 3: terzine</source>
        <translation> 3: trebles</translation>
    </message>
    <message>
        <source> 4: quartine</source>
        <translation> 4: four-folds</translation>
    </message>
    <message>
        <source> 5: cinquine</source>
        <translation> 5: five-folds</translation>
    </message>
    <message>
        <source> 6: sestine</source>
        <translation> 6: six-folds</translation>
    </message>
    <message>
        <source> 7: settine</source>
        <translation> 7: seven-folds</translation>
    </message>
    <message>
        <source> 8: ottine</source>
        <translation> 8: eight-folds</translation>
    </message>
    <message>
        <source> 9: nonine</source>
        <translation> 9: nine-folds</translation>
    </message>
    <message>
        <source>10: decine</source>
        <translation>10: ten-folds</translation>
    </message>
    <message>
        <source>ambi</source>
        <translation>doubles</translation>
    </message>
    <message>
        <source>terzine</source>
        <translation>trebles</translation>
    </message>
    <message>
        <source>quartine</source>
        <translation>four-folds</translation>
    </message>
    <message>
        <source>cinquine</source>
        <translation>five-folds</translation>
    </message>
    <message>
        <source>sestine</source>
        <translation>six-folds</translation>
    </message>
    <message>
        <source>settine</source>
        <translation>seven-folds</translation>
    </message>
    <message>
        <source>ottine</source>
        <translation>eight-folds</translation>
    </message>
    <message>
        <source>nonine</source>
        <translation>nine-folds</translation>
    </message>
    <message>
        <source>decine</source>
        <translation>ten-folds</translation>
    </message>
    <message>
        <source>%1 numeri in %2 %3 garanzia %4</source>
        <translation>%1 numbers in %2 %3 guarantee %4</translation>
    </message>
    <message>
        <source>Sistema ridotto a garanzia di %1 - </source>
        <translation>Reduced system with %1 guarantee - </translation>
    </message>
    <message>
        <source>Sistema integrale a garanzia di %1</source>
        <translation>Full system with %1 guarantee</translation>
    </message>
</context>
<context>
    <name>SystemVerification</name>
    <message>
        <source>Possibile errore nel valore di uno dei numeri ( n° %1 - %2)</source>
        <translation>Possible error in the value of one of the numbers ( n° %1 - %2)</translation>
    </message>
    <message>
        <source>Numeri duplicati! ( n° %1 - %2)</source>
        <translation>Duplicate numbers! ( n° %1 - %2)</translation>
    </message>
    <message>
        <source>Valore non numerico nel campo &quot;%1&quot; ( n° %2 - %3)</source>
        <translation>Value is not a whole number in field &quot;%1&quot; ( n° %2 - %3)</translation>
    </message>
    <message>
        <source>Trovato schedina vincente! ( n° %1 - %2 Realizzato: %3)</source>
        <translation>Winning ticket found! ( n° %1 - %2 Matched: %3)</translation>
    </message>
</context>
<context>
    <name>TableComputation</name>
    <message>
        <source>Calcolo per Estratto</source>
        <translation>Calculation for Single</translation>
    </message>
    <message>
        <source>Estratti</source>
        <translation>Singles</translation>
    </message>
    <message>
        <source> - ritardo per Estratto</source>
        <translation> - delay for Single</translation>
    </message>
    <message>
        <source>Calcolo per Ambo</source>
        <translation>Calculation for Double</translation>
    </message>
    <message>
        <source>Ambi</source>
        <translation>Doubles</translation>
    </message>
    <message>
        <source> - ritardo per Ambo</source>
        <translation> - delay for Double</translation>
    </message>
    <message>
        <source>Calcolo per Terno</source>
        <translation>Calculation for Treble</translation>
    </message>
    <message>
        <source>Terni</source>
        <translation>Trebles</translation>
    </message>
    <message>
        <source> - ritardo per Terno</source>
        <translation> - delay for Treble</translation>
    </message>
    <message>
        <source>Calcolo per Quaterna</source>
        <translation>Calculation for Four-fold</translation>
    </message>
    <message>
        <source>Quaterne</source>
        <translation>Four-folds</translation>
    </message>
    <message>
        <source> - ritardo per Quaterna</source>
        <translation> - delay for Four-fold</translation>
    </message>
    <message>
        <source>Calcolo per Cinquina</source>
        <translation>Calculation for Five-fold</translation>
    </message>
    <message>
        <source>Cinquine</source>
        <translation>Five-folds</translation>
    </message>
    <message>
        <source> - ritardo per Cinquina</source>
        <translation> - delay for Five-fold</translation>
    </message>
    <message>
        <source> di </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Composizione Formula</source>
        <translation>Composition Formula</translation>
    </message>
    <message>
        <source>Le Tabelle di VelmoraLotto</source>
        <translation>The VelmoraLotto Tables</translation>
    </message>
    <message>
        <source>att- sto- frq</source>
        <translation>cur- max- frq</translation>
    </message>
    <message>
        <source>  I dati di questa tabella sono ricavati dell&apos;estrazione n° %1 del %2 all&apos;estrazione n° %3 del %4</source>
        <translation>  The data of this table come from draw no. %1 of %2 to draw no. %3 of %4</translation>
    </message>
    <message>
        <source> (ritardo per Ambo)</source>
        <translation> (delay for Double)</translation>
    </message>
    <message>
        <source> (ritardo per Terno)</source>
        <translation> (delay for Treble)</translation>
    </message>
    <message>
        <source>  I dati di questa tabella non sono ricavati da alcuna estrazione: il periodo non ne contiene.</source>
        <translation>  The data of this table come from no draw: the period holds none.</translation>
    </message>
</context>
<context>
    <name>TableMeasure</name>
    <message>
        <source>Tabella: </source>
        <translation>Table: </translation>
    </message>
</context>
<context>
    <name>TableNotices</name>
    <message>
        <source>© 2026 Velmora Software - tutti i diritti riservati. VelmoraLotto® è un marchio di Velmora Software. </source>
        <translation>© 2026 Velmora Software - all rights reserved. VelmoraLotto® is a trademark of Velmora Software. </translation>
    </message>
    <message>
        <source>  Sono rappresentati il Ritardo Attuale (Att.), il Ritardo Storico (Sto.) e la Frequenza (Frq.)</source>
        <translation>  Shown: the current delay (Cur.), the longest delay (Max.) and the frequency (Frq.)</translation>
    </message>
    <message>
        <source>Sono rappresentati il Ritardo Attuale (Att.),&lt;br&gt; il Ritardo Storico (Sto.) e la Frequenza (Frq.)</source>
        <translation>Shown: the current delay (Cur.),&lt;br&gt; the longest delay (Max.) and the frequency (Frq.)</translation>
    </message>
    <message>
        <source>Le Tabelle di VelmoraLotto Zived</source>
        <translation>VelmoraLotto Zived Tables</translation>
    </message>
    <message>
        <source>Att.</source>
        <translation>Cur.</translation>
    </message>
    <message>
        <source>Sto.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Frq.</source>
        <translation>Frq.</translation>
    </message>
    <message>
        <source>  Tutte le tabelle sono ricavate con gli archivi delle estrazioni dal %1 ad oggi.</source>
        <translation>  All tables are computed from the draw archives from %1 to today.</translation>
    </message>
</context>
<context>
    <name>TablePageFrame</name>
    <message>
        <source>Velmora Lotto&amp;reg; - Zived Tabelle</source>
        <translation>Velmora Lotto&amp;reg; - Zived Tables</translation>
    </message>
    <message>
        <source>Aggiornato all&apos;estrazione del </source>
        <translation>Updated to the draw of </translation>
    </message>
    <message>
        <source>&amp;copy; 2026 Velmora Software - tutti i diritti riservati. </source>
        <translation>&amp;copy; 2026 Velmora Software - all rights reserved. </translation>
    </message>
    <message>
        <source>VelmoraLotto&amp;reg; &amp;egrave; un marchio di Velmora Software.</source>
        <translation>VelmoraLotto&amp;reg; is a trademark of Velmora Software.</translation>
    </message>
    <message>
        <source>Nessuna estrazione</source>
        <translation>No draws</translation>
    </message>
</context>
<context>
    <name>TablesFile</name>
    <message>
        <source>Errore con il file delle tabelle %1: %2</source>
        <translation>Error with the tables file %1: %2</translation>
    </message>
    <message>
        <source>Il file delle tabelle %1 esiste già: non viene sovrascritto.</source>
        <translation>The tables file %1 already exists: it is not overwritten.</translation>
    </message>
    <message>
        <source>La tabella %1 non esiste: le tabelle vanno da 1 a %2.</source>
        <translation>Table %1 does not exist: tables go from 1 to %2.</translation>
    </message>
    <message>
        <source>Manca il file delle tabelle %1.</source>
        <translation>The tables file %1 is missing.</translation>
    </message>
    <message>
        <source>è una cartella, non un file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>Il file delle tabelle %1 contiene %2 tabelle invece di %3.</source>
        <translation>The tables file %1 holds %2 tables instead of %3.</translation>
    </message>
</context>
<context>
    <name>TicketLines</name>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
    <message>
        <source>è più grande di %1 byte, troppo per una lista di schedine</source>
        <translation>is larger than %1 bytes, too much for a list of tickets</translation>
    </message>
    <message>
        <source>contiene byte nulli: non è un testo</source>
        <translation>holds NUL bytes: it is not text</translation>
    </message>
    <message>
        <source>la riga %1 è più lunga di %2 caratteri</source>
        <translation>line %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>contiene più di %1 schedine, troppe da leggere</source>
        <translation>holds more than %1 tickets, too many to read</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Supporto</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Gioca On-line</source>
        <translation>Play Online</translation>
    </message>
    <message>
        <source>Scambia opinioni con gli altri giocatori, suggerisci miglioramenti e segnala gli errori sul</source>
        <translation>Exchange opinions with other players, suggest improvements and report errors on the</translation>
    </message>
    <message>
        <source>forum di VelmoraLotto.</source>
        <translation>VelmoraLotto forum.</translation>
    </message>
    <message>
        <source>Caratteristiche</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Analizza l&apos;archivio delle estrazioni del Zived Lotto: ritardi, frequenze, lunghette, tabelle, sistemi, previsioni e grafici sul periodo che scegli.</source>
        <translation>It analyses the archive of the Zived Lotto draws: delays, frequencies, number sets, tables, systems, forecasts and charts over the period you choose.</translation>
    </message>
    <message>
        <source>Per iniziare</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Aggiorna l&apos;archivio da Archivi, Caricamento Dati.</source>
        <translation>Bring the archive up to date from Archives, Load Draws.</translation>
    </message>
    <message>
        <source>Scegli il periodo da Funzioni, Personalizza, Settaggio calendari.</source>
        <translation>Choose the period from Functions, Configure, Analysis Period.</translation>
    </message>
    <message>
        <source>Avvia una ricerca dal menu Statistica.</source>
        <translation>Run a search from the Statistics menu.</translation>
    </message>
    <message>
        <source>Gioca i tuoi numeri in sicurezza su %1.</source>
        <translation>Play your numbers safely on %1.</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visita %1 per le versioni più recenti.</source>
        <translation>Visit %1 for the newest versions.</translation>
    </message>
    <message>
        <source>© 2026 Velmora Software. Nessun metodo garantisce vincite: gioca responsabilmente.</source>
        <translation>© 2026 Velmora Software. No method guarantees winnings: play responsibly.</translation>
    </message>
    <message>
        <source>VelmoraRadar è scritto per i desktop Linux con Qt 6. I dati restano sul tuo computer: l&apos;archivio delle estrazioni, le tabelle e le impostazioni stanno accanto al programma o, se è installato, nella tua cartella dei dati.</source>
        <translation>VelmoraRadar is written for Linux desktops with Qt 6. Your data stays on your computer: the draw archive, the tables and the settings live beside the program or, for an installed program, in your data folder.</translation>
    </message>
    <message>
        <source>Home Page VelmoraLotto</source>
        <translation>VelmoraLotto Home Page</translation>
    </message>
    <message>
        <source>Home Page %1</source>
        <translation>%1 Home Page</translation>
    </message>
</context>
<context>
    <name>WheelCheck</name>
    <message>
        <source>Schedine: %1</source>
        <translation>Tickets: %1</translation>
    </message>
    <message>
        <source>Numeri: %1</source>
        <translation>Numbers: %1</translation>
    </message>
    <message>
        <source>Garanzia: %1</source>
        <translation>Guarantee: %1</translation>
    </message>
    <message>
        <source>Sottoinsiemi: %1</source>
        <translation>Subsets: %1</translation>
    </message>
    <message>
        <source>Non coperti: %1</source>
        <translation>Uncovered: %1</translation>
    </message>
    <message>
        <source>Troppi sottoinsiemi da controllare.</source>
        <translation>Too many subsets to check.</translation>
    </message>
    <message>
        <source>Garanzia rispettata.</source>
        <translation>Guarantee kept.</translation>
    </message>
    <message>
        <source>Garanzia NON rispettata.</source>
        <translation>Guarantee NOT kept.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>disco pieno</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>spazio disco dell&apos;utente esaurito (quota)</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura sul disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disco di sola lettura</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>file o cartella inesistente</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>un elemento del percorso non è una cartella</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>esiste già un file con quel nome</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>nome del file troppo lungo</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>troppi file aperti</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>memoria esaurita</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>errore di sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>radar::ArchivePathPanel</name>
    <message>
        <source>Archivio: %1</source>
        <translation>Archive: %1</translation>
    </message>
</context>
<context>
    <name>radar::ColorPickerButton</name>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Bordeaux</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Marrone</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Oliva</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Ottanio</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Blu marino</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Porpora</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Grigio scuro</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <source>Cremisi</source>
        <translation>Crimson</translation>
    </message>
    <message>
        <source>Ruggine</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>Senape</source>
        <translation>Mustard</translation>
    </message>
    <message>
        <source>Verde prato</source>
        <translation>Grass Green</translation>
    </message>
    <message>
        <source>Turchese scuro</source>
        <translation>Dark Turquoise</translation>
    </message>
    <message>
        <source>Blu reale</source>
        <translation>Royal Blue</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Acqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fucsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Argento</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Salmone</source>
        <translation>Salmon</translation>
    </message>
    <message>
        <source>Albicocca</source>
        <translation>Apricot</translation>
    </message>
    <message>
        <source>Giallo chiaro</source>
        <translation>Light Yellow</translation>
    </message>
    <message>
        <source>Verde chiaro</source>
        <translation>Light Green</translation>
    </message>
    <message>
        <source>Turchese chiaro</source>
        <translation>Light Turquoise</translation>
    </message>
    <message>
        <source>Pervinca</source>
        <translation>Periwinkle</translation>
    </message>
    <message>
        <source>Lilla</source>
        <translation>Lilac</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Pesca</source>
        <translation>Peach</translation>
    </message>
    <message>
        <source>Crema</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Verde menta</source>
        <translation>Mint Green</translation>
    </message>
    <message>
        <source>Celeste</source>
        <translation>Pale Cyan</translation>
    </message>
    <message>
        <source>Azzurro cielo</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Lavanda</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>Automatico</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>&amp;Altri colori...</source>
        <translation>&amp;More colours...</translation>
    </message>
</context>
<context>
    <name>radar::MainMenu</name>
    <message>
        <source>Archivi </source>
        <translation>Archives </translation>
    </message>
    <message>
        <source>Caricamento Dati </source>
        <translation>Load Draws </translation>
    </message>
    <message>
        <source>Fine Lavoro</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Statistica</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Ricerca statistica </source>
        <translation>Statistical Search </translation>
    </message>
    <message>
        <source>Analisi Estratti</source>
        <translation>Drawn Number Analysis</translation>
    </message>
    <message>
        <source>Numeri caldi e freddi </source>
        <translation>Hot and Cold Numbers </translation>
    </message>
    <message>
        <source>Ambi Isocroni </source>
        <translation>Isochronous Doubles </translation>
    </message>
    <message>
        <source>Ritardi lunghette</source>
        <translation>Double Delays in Sets</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Gestione Tabelle </source>
        <translation>Table Management </translation>
    </message>
    <message>
        <source>Elaborazione Tabelle </source>
        <translation>Table Computations </translation>
    </message>
    <message>
        <source>Grafici </source>
        <translation>Charts </translation>
    </message>
    <message>
        <source>Frequenze/Ritardi </source>
        <translation>Frequencies/Delays </translation>
    </message>
    <message>
        <source>Frequenza dei ritardi </source>
        <translation>Delay Frequency </translation>
    </message>
    <message>
        <source>Singoli estratti</source>
        <translation>Drawn Numbers</translation>
    </message>
    <message>
        <source>Ciclometria per Estrazione </source>
        <translation>Cyclometry by Draw </translation>
    </message>
    <message>
        <source>Utilità</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Verifica Sistemi</source>
        <translation>Check Systems</translation>
    </message>
    <message>
        <source>Progressioni </source>
        <translation>Progressions </translation>
    </message>
    <message>
        <source>Combinazioni</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Calcolatrice</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Mini Editor</source>
        <translation>Mini Editor</translation>
    </message>
    <message>
        <source>Visualizza estrazioni</source>
        <translation>Show Draws</translation>
    </message>
    <message>
        <source>Analisi Estrazioni</source>
        <translation>Draw Analysis</translation>
    </message>
    <message>
        <source>Equilibrio instabile</source>
        <translation>Unstable Balance</translation>
    </message>
    <message>
        <source>Spoglio sistemi</source>
        <translation>System Scrutiny</translation>
    </message>
    <message>
        <source>Verifica estrazioni</source>
        <translation>Check Draws</translation>
    </message>
    <message>
        <source>Calcola vincite</source>
        <translation>Calculate Wins</translation>
    </message>
    <message>
        <source>Tabella vincite</source>
        <translation>Winnings Table</translation>
    </message>
    <message>
        <source>Regolamento</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Funzioni</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Sistemistica</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Previsioni</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Script (Pascal)</source>
        <translation>Script (Pascal)</translation>
    </message>
    <message>
        <source>Script (Basic)</source>
        <translation>Script (Basic)</translation>
    </message>
    <message>
        <source>Personalizza</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Settaggio calendari </source>
        <translation>Analysis Period </translation>
    </message>
    <message>
        <source>Gioca On-Line</source>
        <translation>Play Online</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Suggerimenti del giorno...</source>
        <translation>Tip of the Day...</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Cerca nuove versioni</source>
        <translation>Check for New Versions</translation>
    </message>
    <message>
        <source>Gioca On-line</source>
        <translation>Play Online</translation>
    </message>
    <message>
        <source>Home Page VelmoraLotto</source>
        <translation>VelmoraLotto Home Page</translation>
    </message>
    <message>
        <source>Home Page %1</source>
        <translation>%1 Home Page</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Segnala Errori</source>
        <translation>Report a Bug</translation>
    </message>
    <message>
        <source>About </source>
        <translation>About </translation>
    </message>
</context>
<context>
    <name>radar::MessageDialog</name>
    <message>
        <source>Si</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Termina</source>
        <translation>A&amp;bort</translation>
    </message>
    <message>
        <source>Riprova</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Tutto</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>No a tutto</source>
        <translation>No &amp;to All</translation>
    </message>
    <message>
        <source>Si a tutto</source>
        <translation>Yes to A&amp;ll</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>radar::ReportPane</name>
    <message>
        <source>File di Testo (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Tutti i File (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Settaggio pagina</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Settaggio Font</source>
        <translation>Font Setup</translation>
    </message>
    <message>
        <source>Passa a MiniEditor</source>
        <translation>Send to Mini Editor</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1:
%2</source>
        <translation>Cannot read the file %1:
%2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1:
%2</source>
        <translation>Cannot write the file %1:
%2</translation>
    </message>
    <message>
        <source>Impostazione stampante</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>radar::ScriptWindow</name>
    <message>
        <source>VelmoraRadar Script</source>
        <comment>Pascal window</comment>
        <translation>Script - Pascal</translation>
    </message>
    <message>
        <source>VelmoraRadar Script</source>
        <comment>Basic window</comment>
        <translation>Script - Basic</translation>
    </message>
    <message>
        <source>Archivi </source>
        <translation>Archives </translation>
    </message>
    <message>
        <source>Apri Script</source>
        <translation>Open Script</translation>
    </message>
    <message>
        <source>Salva Script</source>
        <translation>Save Script</translation>
    </message>
    <message>
        <source>Nuovo Script</source>
        <translation>New Script</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Utilità</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Formatta Script</source>
        <translation>Format Script</translation>
    </message>
    <message>
        <source>Esegui Script</source>
        <translation>Run Script</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Pascal Script (*.pas.script)</source>
        <comment>Pascal window</comment>
        <translation>Pascal Script (*.pas)</translation>
    </message>
    <message>
        <source>Pascal Script (*.pas.script)</source>
        <comment>Basic window</comment>
        <translation>Basic Script (*.bas)</translation>
    </message>
    <message>
        <source>Script interrotto</source>
        <translation>Script stopped</translation>
    </message>
    <message>
        <source>Riga %1, colonna %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>radar::SearchDialog</name>
    <message>
        <source>Sostituisci testo</source>
        <translation>Replace text</translation>
    </message>
    <message>
        <source>Cerca testo</source>
        <translation>Search Text</translation>
    </message>
    <message>
        <source>&amp;Cerca:</source>
        <translation>&amp;Search for:</translation>
    </message>
    <message>
        <source>&amp;Sostituisci con:</source>
        <translation>&amp;Replace with:</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Maiuscole/minuscole</source>
        <translation>C&amp;ase sensitivity</translation>
    </message>
    <message>
        <source>Solo parole i&amp;ntere</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>Dalla posizione del c&amp;ursore</source>
        <translation>Search from &amp;caret</translation>
    </message>
    <message>
        <source>Solo nel testo se&amp;lezionato</source>
        <translation>&amp;Selected text only</translation>
    </message>
    <message>
        <source>Direzione</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Avanti</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Indietro</source>
        <translation>&amp;Backward</translation>
    </message>
</context>
<context>
    <name>radar::TFormAbout</name>
    <message>
        <source>Informazioni su %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Versione </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>© 2026 Velmora Software. Programma di analisi statistica: nessun metodo garantisce vincite. Gioca responsabilmente.</source>
        <translation>© 2026 Velmora Software. Statistical analysis program: no method guarantees winnings. Play responsibly.</translation>
    </message>
    <message>
        <source>Apre il sito del produttore nel browser</source>
        <translation>Opens the maker&apos;s web site in the browser</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormCalcola</name>
    <message>
        <source>Non si può dividere per zero</source>
        <translation>Cannot divide by zero</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Il valore visualizzato non è un numero</source>
        <translation>The value shown is not a number</translation>
    </message>
    <message>
        <source>Calcolatore</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>radar::TFormCaldi</name>
    <message>
        <source>Numeri Caldi - Tiepidi - Freddi</source>
        <translation>Hot, Warm and Cold Numbers</translation>
    </message>
    <message>
        <source>Analisi Estratti</source>
        <translation>Drawn Number Analysis</translation>
    </message>
    <message>
        <source>Frequenze Ciclo</source>
        <translation>Cycle Frequencies</translation>
    </message>
    <message>
        <source>Numeri Caldi</source>
        <translation>Hot Numbers</translation>
    </message>
    <message>
        <source>assoluto</source>
        <translation>absolute</translation>
    </message>
    <message>
        <source>Imposta Periodo</source>
        <translation>Set Period</translation>
    </message>
</context>
<context>
    <name>radar::TFormCalendari</name>
    <message>
        <source>Impostazione Periodo Calcolo</source>
        <translation>Analysis Period</translation>
    </message>
    <message>
        <source>    inizio</source>
        <translation>     start</translation>
    </message>
    <message>
        <source>      fine</source>
        <translation>       end</translation>
    </message>
    <message>
        <source>Prima</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>L&apos;archivio non contiene estrazioni: il periodo si potrà scegliere dopo aver caricato delle estrazioni.</source>
        <translation>The archive holds no draws: a period can be chosen once draws have been loaded.</translation>
    </message>
</context>
<context>
    <name>radar::TFormCarica</name>
    <message>
        <source>Archivio</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Importa da file CSV o di testo...</source>
        <translation>Import from CSV or text file...</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tutto l&apos;archivio...</source>
        <translation>Whole archive...</translation>
    </message>
    <message>
        <source>Il periodo di analisi...</source>
        <translation>Analysis period...</translation>
    </message>
    <message>
        <source>Nuovo archivio...</source>
        <translation>New archive...</translation>
    </message>
    <message>
        <source>Elimina ultima estrazione</source>
        <translation>Remove newest draw</translation>
    </message>
    <message>
        <source>Verifica archivio</source>
        <translation>Check archive</translation>
    </message>
    <message numerus="yes">
        <source>... e altre %n righe</source>
        <translation>
            <numerusform>... and %n more line</numerusform>
            <numerusform>... and %n more lines</numerusform>
        </translation>
    </message>
    <message>
        <source>Anteprima importazione</source>
        <translation>Import preview</translation>
    </message>
    <message>
        <source>Estrazioni da aggiungere: %1</source>
        <translation>Draws to add: %1</translation>
    </message>
    <message>
        <source>Estrazioni già presenti in archivio: %1</source>
        <translation>Draws already in the archive: %1</translation>
    </message>
    <message>
        <source>Attenzione:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importa estrazioni</source>
        <translation>Import draws</translation>
    </message>
    <message>
        <source>File CSV o di testo (*.csv *.txt)</source>
        <translation>CSV or text files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Il file %1 non può essere importato; l&apos;archivio non è stato modificato.</source>
        <translation>The file %1 cannot be imported; the archive has not been changed.</translation>
    </message>
    <message numerus="yes">
        <source>Il file %1 non contiene estrazioni nuove (%n già presenti in archivio).</source>
        <translation>
            <numerusform>The file %1 holds no new draws (%n already in the archive).</numerusform>
            <numerusform>The file %1 holds no new draws (%n already in the archive).</numerusform>
        </translation>
    </message>
    <message>
        <source>Esporta estrazioni</source>
        <translation>Export draws</translation>
    </message>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>File JSON (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message numerus="yes">
        <source>%n estrazioni esportate in %1</source>
        <translation>
            <numerusform>%n draw exported to %1</numerusform>
            <numerusform>%n draws exported to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartella del nuovo archivio</source>
        <translation>Folder of the new archive</translation>
    </message>
    <message>
        <source>Nella cartella %1 esiste già un archivio. Sostituirlo con un archivio vuoto? Quello che c&apos;è sarà conservato, con tutte le sue estrazioni, in una copia datata nella stessa cartella.</source>
        <translation>The folder %1 already holds an archive. Replace it with an empty archive? The present one will be kept, with all its draws, in a dated copy in the same folder.</translation>
    </message>
    <message>
        <source>Il programma non potrà ricordare il nuovo archivio alla prossima apertura: %1</source>
        <translation>The program will not be able to remember the new archive at the next start: %1</translation>
    </message>
    <message>
        <source>Il nuovo archivio vuoto è %1.</source>
        <translation>The new empty archive is %1.</translation>
    </message>
    <message>
        <source>L&apos;archivio non contiene estrazioni.</source>
        <translation>The archive holds no draws.</translation>
    </message>
    <message>
        <source>Eliminare l&apos;ultima estrazione dell&apos;archivio?

Estrazione n. %1 del %2: %3</source>
        <translation>Remove the newest draw of the archive?

Draw no. %1 of %2: %3</translation>
    </message>
    <message>
        <source>Caricamento Estrazioni</source>
        <translation>Load Draws</translation>
    </message>
    <message>
        <source>Da inizio estrazioni: </source>
        <translation>Overall draw no.: </translation>
    </message>
    <message>
        <source>Da inizio anno: </source>
        <translation>Draw no. in year: </translation>
    </message>
    <message>
        <source>Da inizio mese: </source>
        <translation>Draw no. in month: </translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Doppio click per azzerare</source>
        <translation>Double click to reset</translation>
    </message>
    <message>
        <source>Inserisci Nuova Estrazione</source>
        <translation>Insert New Draw</translation>
    </message>
    <message>
        <source>Salva Estrazione</source>
        <translation>Save Draw</translation>
    </message>
    <message>
        <source>Incolla da clipboard</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>Vedi clipboard</source>
        <translation>Show Clipboard</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Aggiorna da Internet</source>
        <translation>Update from Internet</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Attenzione al giorno della settimana! Potrebbe essere errato</source>
        <translation>Check the weekday: it may be wrong</translation>
    </message>
    <message>
        <source>Collegamento in corso... attendere </source>
        <translation>Connecting... please wait </translation>
    </message>
    <message>
        <source>Collegamento non riuscito...</source>
        <translation>Connection failed...</translation>
    </message>
    <message>
        <source>Aggiornamento interrotto</source>
        <translation>Update stopped</translation>
    </message>
    <message>
        <source>Collegamento effettuato... attendere </source>
        <translation>Connected... please wait </translation>
    </message>
    <message>
        <source>operazione effettuata con successo </source>
        <translation>done </translation>
    </message>
    <message numerus="yes">
        <source>%n estrazioni aggiunte</source>
        <translation>
            <numerusform>%n draw added</numerusform>
            <numerusform>%n draws added</numerusform>
        </translation>
    </message>
    <message>
        <source>Il %1° numero dell&apos;estrazione manca o non è valido.</source>
        <translation>Number %1 of the draw is missing or not valid.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione da inizio anno manca o non è valido.</source>
        <translation>The draw&apos;s ordinal within the year is missing or not valid.</translation>
    </message>
    <message>
        <source>Il numero dell&apos;estrazione da inizio mese manca o non è valido.</source>
        <translation>The draw&apos;s ordinal within the month is missing or not valid.</translation>
    </message>
</context>
<context>
    <name>radar::TFormCiclometria</name>
    <message>
        <source>Ciclometria</source>
        <translation>Cyclometry</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png);;Immagine SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1:
%2</source>
        <translation>Cannot write the file %1:
%2</translation>
    </message>
</context>
<context>
    <name>radar::TFormClipBoard</name>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormCombinazioni</name>
    <message>
        <source>Combinazioni</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Totale numeri (1-42):</source>
        <translation>Total numbers (1-42):</translation>
    </message>
    <message>
        <source>Numeri per Giocata (1-10):</source>
        <translation>Numbers per bet (1-10):</translation>
    </message>
    <message>
        <source>Totale Estrazioni</source>
        <translation>Total Draws</translation>
    </message>
</context>
<context>
    <name>radar::TFormConfigura</name>
    <message>
        <source>Estratto</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Ambo</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Terno</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Quaterna</source>
        <translation>Four-fold</translation>
    </message>
    <message>
        <source>Cinquina</source>
        <translation>Five-fold</translation>
    </message>
    <message>
        <source>Ritenute</source>
        <translation>Withholding</translation>
    </message>
    <message>
        <source>Inglese,Italiano</source>
        <translation>English,Italian</translation>
    </message>
    <message>
        <source>Configurazione...</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Odds</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Resetta tutte le impostazioni colore</source>
        <translation>Reset all colour settings</translation>
    </message>
    <message>
        <source>Linguaggio</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Se vuoi che il programma sia tradotto nella tua lingua madre, contatta:</source>
        <translation>If you would like the program translated into your mother tongue, contact:</translation>
    </message>
    <message>
        <source>Seleziona lo skin...</source>
        <translation>Select the skin...</translation>
    </message>
    <message>
        <source>Cerca nuove versioni del programma</source>
        <translation>Check for new versions of the program</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pulsante di prova</source>
        <translation>Sample button</translation>
    </message>
</context>
<context>
    <name>radar::TFormEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Linea %1/%2: Colonna %3 </source>
        <translation>Ln %1/%2: Col %3 </translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Sola lettura</source>
        <translation>Read Only</translation>
    </message>
    <message>
        <source>Sovrascrivi</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Salvo le modifiche di %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Errore: </source>
        <translation>Error : </translation>
    </message>
    <message>
        <source>Questo file ha gli attributi impostati in sola lettura.</source>
        <translation>This file exists with Read Only attributes.</translation>
    </message>
    <message>
        <source>Si prega di usare un differente nome per il file.</source>
        <translation>Please use a different file name.</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>OK per sovrascrivere %1</source>
        <translation>OK to overwrite %1</translation>
    </message>
    <message>
        <source>Sostituire questa occorrenza di &quot;%1&quot;?</source>
        <translation>Replace this occurrence of &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Testo non trovato</source>
        <translation>Text not found</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Apri...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva &amp;con nome...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Impostazione pagina</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Impostazione stampante</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Incolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Trova</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Trova successivo</source>
        <translation>Find Again</translation>
    </message>
    <message>
        <source>Cancella riga</source>
        <translation>Delete Line</translation>
    </message>
    <message>
        <source>Vai alla riga</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>&amp;Carattere...</source>
        <translation>Set &amp;Font...</translation>
    </message>
    <message>
        <source>Sempre in primo piano</source>
        <translation>OnTop</translation>
    </message>
    <message>
        <source>Mostra barra File</source>
        <translation>Show File Bar</translation>
    </message>
    <message>
        <source>Mostra barra Ricerca</source>
        <translation>Show Search Bar</translation>
    </message>
    <message>
        <source>Mostra barra Impostazioni</source>
        <translation>Show Settings Bar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>File recenti</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Mostra</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Sintassi</source>
        <translation>Set Syntax</translation>
    </message>
    <message>
        <source>Ricerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>radar::TFormEstrazioni</name>
    <message>
        <source>Somme col Fuori 42</source>
        <translation>Sums outside 42</translation>
    </message>
    <message>
        <source>Somme matematiche</source>
        <translation>Mathematical sums</translation>
    </message>
    <message>
        <source>Differenze matematiche</source>
        <translation>Mathematical differences</translation>
    </message>
    <message>
        <source>Distanze ciclometriche</source>
        <translation>Cyclometric distances</translation>
    </message>
    <message>
        <source>Estrazioni</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Imposta Colori</source>
        <translation>Set Colours</translation>
    </message>
    <message>
        <source>Azzera Selezione</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Somme e Distanze</source>
        <translation>Sums and Distances</translation>
    </message>
</context>
<context>
    <name>radar::TFormGesTabelle</name>
    <message>
        <source>Gestione Tabelle</source>
        <translation>Table Management</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>&amp;Descrizione</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;Nome breve</source>
        <translation>&amp;Short name</translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Verifica Tabella</source>
        <translation>Check Table</translation>
    </message>
    <message>
        <source>Salva Tabella</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>Devo creare un nuovo file %1 di %2 tabelle vuote?</source>
        <translation>Create a new file %1 of %2 empty tables?</translation>
    </message>
    <message>
        <source>La tabella contiene valori non validi: i campi in rosso vanno corretti prima di usarla.</source>
        <translation>The table holds invalid values: the fields in red must be corrected before it is used.</translation>
    </message>
    <message>
        <source>La tabella è stata modificata... devo salvarla?</source>
        <translation>The table has been changed... save it?</translation>
    </message>
    <message>
        <source>Errore nella tabella... i campi in rosso contengono valori non validi!</source>
        <translation>Error in the table... the fields in red hold invalid values!</translation>
    </message>
    <message>
        <source>Selezionare prima una tabella da salvare.</source>
        <translation>Select a table to save first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un valore valido: una casella contiene un numero intero da 0 a %2 (0 per una casella vuota).</source>
        <translation>&quot;%1&quot; is not a valid value: a cell holds a whole number from 0 to %2 (0 for an empty cell).</translation>
    </message>
</context>
<context>
    <name>radar::TFormGrafici</name>
    <message>
        <source>Grafici</source>
        <translation>Frequencies/Delays</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>cicli</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>Frequenze</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Ritardi</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Una Linea blu scura indica il numero con frequenza/ritardo uguale a quella impostata</source>
        <translation>A dark blue line marks a number whose frequency/delay equals the set value</translation>
    </message>
    <message>
        <source>Massimo ritardo nel periodo considerato</source>
        <translation>Longest delay in the period</translation>
    </message>
    <message>
        <source>Sfondo tratteggiato</source>
        <translation>Hatched background</translation>
    </message>
    <message>
        <source>Una linea blu chiara indica un numero con frequenza superiore a quella impostata</source>
        <translation>A light blue line marks a number whose frequency is above the set value</translation>
    </message>
    <message>
        <source>Una linea blu chiara indica un numero con ritardo massimo inferiore a quello impostato</source>
        <translation>A light blue line marks a number whose longest delay is below the set value</translation>
    </message>
</context>
<context>
    <name>radar::TFormGraficoEstratti</name>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Grafico estrazioni</source>
        <translation>Drawn Numbers</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Scalinata</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Estratti</source>
        <translation>Drawn numbers</translation>
    </message>
    <message>
        <source>Somma Estratti</source>
        <translation>Sums of the draws</translation>
    </message>
    <message>
        <source>Curva somma</source>
        <translation>Sum curve</translation>
    </message>
</context>
<context>
    <name>radar::TFormGraficoFrequenza</name>
    <message>
        <source>Grafico Frequenza Ritardi</source>
        <translation>Delay Frequency</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Statistica</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Scalinata</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Curva teorica</source>
        <translation>Theoretical curve</translation>
    </message>
    <message>
        <source>Totale Estrazioni:</source>
        <translation>Total draws:</translation>
    </message>
    <message>
        <source>Totale Uscite:</source>
        <translation>Times drawn:</translation>
    </message>
    <message>
        <source>Ritardo Storico:</source>
        <translation>Longest delay:</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Frequenza Effettiva</source>
        <translation>Actual frequency</translation>
    </message>
    <message>
        <source>Frequenza Teorica</source>
        <translation>Theoretical frequency</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Scarto Teorico Max ±</source>
        <translation>Theoretical Max Difference ±</translation>
    </message>
    <message>
        <source>Attendibilità: </source>
        <translation>Reliability: </translation>
    </message>
    <message>
        <source>Ritardo: </source>
        <translation>Delay: </translation>
    </message>
    <message>
        <source> Valore: </source>
        <translation> Value: </translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>radar::TFormHelp</name>
    <message>
        <source>Guida di VelmoraRadar</source>
        <translation>VelmoraRadar Guide</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Sommario</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Parole da cercare nella guida</source>
        <translation>Words to search the guide for</translation>
    </message>
    <message>
        <source>Nessuna pagina contiene queste parole.</source>
        <translation>No page contains these words.</translation>
    </message>
</context>
<context>
    <name>radar::TFormIsocroni</name>
    <message>
        <source>Ricerca Combinazioni Ambi Isocroni</source>
        <translation>Isochronous Doubles</translation>
    </message>
    <message>
        <source>Primo  Ambo</source>
        <translation>First Double</translation>
    </message>
    <message>
        <source>Secondo Ambo</source>
        <translation>Second Double</translation>
    </message>
    <message>
        <source>Resetta Selezione</source>
        <translation>Reset Selection</translation>
    </message>
    <message>
        <source>assoluto</source>
        <translation>absolute</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Imposta Periodo</source>
        <translation>Set Period</translation>
    </message>
</context>
<context>
    <name>radar::TFormMain</name>
    <message>
        <source>VelmoraLotto® Zived - Versione </source>
        <translation>VelmoraLotto® Zived - Version </translation>
    </message>
    <message>
        <source>L&apos;archivio non contiene estrazioni.</source>
        <translation>The archive holds no draws.</translation>
    </message>
    <message>
        <source>L&apos;archivio contiene %1 estrazioni, dal %2 al %3.</source>
        <translation>The archive holds %1 draws, from %2 to %3.</translation>
    </message>
    <message>
        <source>Come si gioca </source>
        <translation>How to Play </translation>
    </message>
    <message>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Nessun archivio delle estrazioni: la prima estrazione aggiunta da Archivi, Caricamento Dati lo crea.</source>
        <translation>No draw archive yet: the first draw added from Archives, Load Draws creates it.</translation>
    </message>
    <message>
        <source>Nessun archivio</source>
        <translation>No archive</translation>
    </message>
</context>
<context>
    <name>radar::TFormPrevisioni</name>
    <message>
        <source>Previsioni</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Estrazioni</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Metodi</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> Metodi </source>
        <translation> Methods </translation>
    </message>
    <message>
        <source>Report Completo</source>
        <translation>Full Report</translation>
    </message>
    <message>
        <source>Interrompi verifica a sfaldamento avvenuto</source>
        <translation>Stop checking once the forecast has hit</translation>
    </message>
    <message>
        <source>Confronto con il caso</source>
        <translation>Compare with chance</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>C.</source>
        <translation>C.</translation>
    </message>
    <message>
        <source>In grassetto le estrazioni su cui il metodo scelto dà una previsione.</source>
        <translation>The draws in bold are those on which the chosen method gives a forecast.</translation>
    </message>
</context>
<context>
    <name>radar::TFormPrintPreview</name>
    <message>
        <source>Stampa (</source>
        <translation>Print (</translation>
    </message>
    <message>
        <source>Stampa il documento su </source>
        <translation>Print the document on </translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source> Pagina: </source>
        <translation> Page: </translation>
    </message>
    <message>
        <source>Impossibile stampare su %1.</source>
        <translation>Cannot print on %1.</translation>
    </message>
    <message>
        <source>File PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1:
%2</source>
        <translation>Cannot write the file %1:
%2</translation>
    </message>
    <message>
        <source>Nessuna Stampante disponibile.
Salvare la stampa in un file PDF?</source>
        <translation>No printer available.
Save the printout as a PDF file?</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Prima</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Successiva</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Pagina intera</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Larghezza pagina</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormProgressioni</name>
    <message>
        <source>Progressioni</source>
        <translation>Progressions</translation>
    </message>
    <message>
        <source>Giocata</source>
        <translation>Bet</translation>
    </message>
    <message>
        <source>Progressione</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Parametri di Calcolo</source>
        <translation>Calculation Parameters</translation>
    </message>
    <message>
        <source>% ritenuta:</source>
        <translation>% withholding:</translation>
    </message>
    <message>
        <source>Numeri per giocata:</source>
        <translation>Numbers per bet:</translation>
    </message>
    <message>
        <source>Numero giocate:</source>
        <translation>Number of bets:</translation>
    </message>
    <message>
        <source>Numero Estrazioni:</source>
        <translation>Number of draws:</translation>
    </message>
    <message>
        <source>Importo giocata:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Giocata minima:</source>
        <translation>Minimum stake:</translation>
    </message>
    <message>
        <source>estratto</source>
        <translation>single</translation>
    </message>
    <message>
        <source>ambo</source>
        <translation>double</translation>
    </message>
    <message>
        <source>terno</source>
        <translation>treble</translation>
    </message>
    <message>
        <source>quaterna</source>
        <translation>four-fold</translation>
    </message>
    <message>
        <source>cinquina</source>
        <translation>five-fold</translation>
    </message>
    <message>
        <source>Vincita a quota fissa</source>
        <translation>Fixed win</translation>
    </message>
    <message>
        <source>Utile minimo</source>
        <translation>Minimum profit</translation>
    </message>
    <message>
        <source>Vincita a percentuale fissa</source>
        <translation>Fixed percentage win</translation>
    </message>
    <message>
        <source>% minima</source>
        <translation>Minimum %</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormRitardi</name>
    <message>
        <source>Ritardo Ambi</source>
        <translation>Statistical Search</translation>
    </message>
    <message>
        <source>Numeri in gioco:</source>
        <translation>Numbers in play:</translation>
    </message>
    <message>
        <source>Sorte:</source>
        <translation>Bet class:</translation>
    </message>
    <message>
        <source>Estratto</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Ambo</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Terno</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Quaterna</source>
        <translation>Four-fold</translation>
    </message>
    <message>
        <source>Cinquina</source>
        <translation>Five-fold</translation>
    </message>
    <message>
        <source>Estratti: </source>
        <translation>Drawn: </translation>
    </message>
    <message>
        <source>Ricalcola</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Imposta Periodo</source>
        <translation>Set Period</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Ritardo: </source>
        <translation>Delay: </translation>
    </message>
    <message>
        <source>Storico: </source>
        <translation>Longest: </translation>
    </message>
    <message>
        <source>Frequenza: </source>
        <translation>Frequency: </translation>
    </message>
</context>
<context>
    <name>radar::TFormRitardiAmbo2</name>
    <message>
        <source>Ritardi per Ambo in Lunghetta</source>
        <translation>Double Delays in Sets</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>Html</source>
        <translation>Html</translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Ambo</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Freq. ambi</source>
        <translation>Double frequencies</translation>
    </message>
    <message>
        <source>Ambi ritardatari</source>
        <translation>Late doubles</translation>
    </message>
    <message>
        <source>Tutti gli ambi</source>
        <translation>All doubles</translation>
    </message>
    <message>
        <source>Imposta Periodo</source>
        <translation>Set Period</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>radar::TFormSistemi</name>
    <message>
        <source>Sistemistica</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Numeri</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Sistemi</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Risultati</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>I numeri colorati indicano i sistemi disponibili</source>
        <translation>The coloured numbers show the systems available</translation>
    </message>
    <message>
        <source>Seleziona la quantità di numeri che vuoi nel sistema</source>
        <translation>Select how many numbers you want in the system</translation>
    </message>
    <message>
        <source>Salva su file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Carica da file</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sistemi integrali</source>
        <translation>Full systems</translation>
    </message>
    <message>
        <source>Calcolo Sistema Integrale</source>
        <translation>Compute Full System</translation>
    </message>
    <message>
        <source>%1 num. per Schedina</source>
        <translation>%1 num. per ticket</translation>
    </message>
    <message>
        <source>Garanzia di ambo</source>
        <translation>Double guarantee</translation>
    </message>
    <message>
        <source>Garanzia di terno</source>
        <translation>Treble guarantee</translation>
    </message>
    <message>
        <source>Garanzia di quaterna</source>
        <translation>Four-fold guarantee</translation>
    </message>
    <message>
        <source>Garanzia di cinquina</source>
        <translation>Five-fold guarantee</translation>
    </message>
    <message>
        <source>Totale numeri: </source>
        <translation>Total numbers: </translation>
    </message>
    <message>
        <source>Schedine elaborate: </source>
        <translation>Tickets processed: </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Garanzia</source>
        <translation>Guarantee</translation>
    </message>
    <message>
        <source>Combinazione</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Giocate</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nessun numero selezionato</source>
        <translation>No number selected</translation>
    </message>
    <message>
        <source>Numeri selezionati insufficienti</source>
        <translation>Insufficient numbers selected</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1:
%2</source>
        <translation>Cannot write the file %1:
%2</translation>
    </message>
</context>
<context>
    <name>radar::TFormTabelle</name>
    <message>
        <source>Tabelle</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Vedi Tabella</source>
        <translation>Show Table</translation>
    </message>
    <message>
        <source>Preferenze</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Combinazione</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Estratto</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Ambo</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Terno</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Quaterna</source>
        <translation>Four-fold</translation>
    </message>
    <message>
        <source>Cinquina</source>
        <translation>Five-fold</translation>
    </message>
    <message>
        <source>Calcolo Tabella</source>
        <translation>Compute Table</translation>
    </message>
    <message>
        <source>Imposta Periodo</source>
        <translation>Set Period</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>La tabella &quot;%1&quot; contiene un valore non valido (%2) alla riga %3, colonna %4: non può essere calcolata.</source>
        <translation>The table &quot;%1&quot; holds an invalid value (%2) in row %3, column %4: it cannot be computed.</translation>
    </message>
    <message>
        <source>Dovete prima selezionare una tabella</source>
        <translation>Select a table first</translation>
    </message>
</context>
<context>
    <name>radar::TFormTabelleView</name>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormTips</name>
    <message>
        <source>Consultare frequentemente il sito Internet di Velmoralotto per tenersi aggiornati sulle ultime novità riguardanti il programma</source>
        <translation>Visit the VelmoraLotto website often to keep up with the latest news about the program</translation>
    </message>
    <message>
        <source>Premere il tasto F1 per accedere da qualsiasi posizione all&apos;Help in linea.</source>
        <translation>Press F1 anywhere to open the help.</translation>
    </message>
    <message>
        <source>Se stai cercando un programma che ti dia indicazioni sui numeri da giocare in base a ritardi o frequenze, prova Velmoralotto </source>
        <translation>If you are looking for a program that suggests numbers to play from delays or frequencies, try VelmoraLotto </translation>
    </message>
    <message>
        <source>Per calcolare progressioni, vincite, probabilità e molto altro ancora ti serve Velmoralotto </source>
        <translation>To calculate progressions, winnings, odds and much more, you need VelmoraLotto </translation>
    </message>
    <message>
        <source>Il miglior software in circolazione per la ricerca di ritardi e frequenze... Velmoralotto </source>
        <translation>The best software around for finding delays and frequencies... VelmoraLotto </translation>
    </message>
    <message>
        <source>Cliccando con il tasto destro del mouse in un qualsiasi punto della finestra si accede al menu di scelta rapida contenente le opzioni più comuni</source>
        <translation>Right-click anywhere in a window to open a shortcut menu with the most common options</translation>
    </message>
    <message>
        <source>Se volete inviare una mail all&apos;autore del programma potete usare il link presente sull&apos;about</source>
        <translation>To send an e-mail to the author of the program, use the link in the About window</translation>
    </message>
    <message>
        <source>Suggerimenti del Giorno</source>
        <translation>Tip of the Day</translation>
    </message>
    <message>
        <source>Move the cursor over an control, where you need help. The help text will be shown here.</source>
        <translation>Move the cursor over a control, where you need help. The help text will be shown here.</translation>
    </message>
    <message>
        <source>Sapevate che...</source>
        <translation>Did you know...</translation>
    </message>
    <message>
        <source>Visualizza Tips all&apos;avvio</source>
        <translation>Show tips at startup</translation>
    </message>
    <message>
        <source>Prossimo Aiuto</source>
        <translation>Next Tip</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>radar::TFormVerifica</name>
    <message>
        <source>Controlla Sistemi</source>
        <translation>Check Systems</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Verifica</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Apri Sistema</source>
        <translation>Open System</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Min: </source>
        <translation>Min: </translation>
    </message>
    <message>
        <source>Controlla garanzia</source>
        <translation>Check guarantee</translation>
    </message>
    <message>
        <source>Garanzia:</source>
        <translation>Guarantee:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>radar::TFormWebUpdate</name>
    <message>
        <source>errore HTTP %1</source>
        <translation>HTTP error %1</translation>
    </message>
    <message>
        <source>ricevuti %1 byte invece di %2</source>
        <translation>received %1 bytes instead of %2</translation>
    </message>
    <message>
        <source>il codice di controllo SHA-256 non corrisponde</source>
        <translation>the SHA-256 checksum does not match</translation>
    </message>
    <message>
        <source>Nome programma:</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <source>Autore:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>Versione corrente: </source>
        <translation>Current version: </translation>
    </message>
    <message>
        <source>Versione presente sul server:</source>
        <translation>Version on the server:</translation>
    </message>
    <message>
        <source>Dimensione file: </source>
        <translation>File size: </translation>
    </message>
    <message>
        <source>Modificato il: </source>
        <comment>caption</comment>
        <translation>Modified: </translation>
    </message>
    <message>
        <source>non trovata</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Nome programma: </source>
        <translation>Program name: </translation>
    </message>
    <message>
        <source>Autore: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Versione presente sul server: </source>
        <translation>Version on the server: </translation>
    </message>
    <message>
        <source>Modificato il: </source>
        <comment>value</comment>
        <translation>Modified on: </translation>
    </message>
    <message>
        <source>File di aggiornamento salvato: </source>
        <translation>Update file saved: </translation>
    </message>
    <message>
        <source>Errore con il collegamento...</source>
        <translation>Connection error...</translation>
    </message>
    <message>
        <source>Risposta del server non valida.</source>
        <translation>Invalid answer from the server.</translation>
    </message>
    <message>
        <source>Errore con il download... </source>
        <translation>Download error... </translation>
    </message>
    <message>
        <source>Operazione terminata: download disponibile... premere il pulsante per iniziare</source>
        <translation>Done: an update is available... click the button to download it</translation>
    </message>
    <message>
        <source>Operazione terminata: nessun aggiornamento disponibile.</source>
        <translation>Done: no update available.</translation>
    </message>
    <message>
        <source>Attendere ricerca in corso</source>
        <translation>Searching, please wait...</translation>
    </message>
    <message>
        <source>Attendere download in corso</source>
        <translation>Downloading, please wait...</translation>
    </message>
    <message>
        <source>impossibile creare la cartella %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>il file supera la dimensione annunciata</source>
        <translation>the file is larger than the announced size</translation>
    </message>
    <message>
        <source>interrotto</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>Velmoralotto WebUpdate</source>
        <translation>Check for New Versions</translation>
    </message>
    <message>
        <source>Cerca nuove versioni</source>
        <translation>Check for new versions</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Operazione terminata: ricerca non riuscita, non si sa se ci sono aggiornamenti.</source>
        <translation>Done: the check failed, so it is not known whether an update exists.</translation>
    </message>
    <message>
        <source>La ricerca di nuove versioni è disattivata.
Si attiva in Configurazione, pagina Generale.</source>
        <translation>The check for new versions is turned off.
Turn it on in Configuration, General page.</translation>
    </message>
</context>
<context>
    <name>radar::TPageSetupDlg</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numero non valido!</source>
        <translation>Invalid number!</translation>
    </message>
    <message>
        <source>Sinistro:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Destro:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Superiore:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Inferiore:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Rilegatura:</source>
        <translation>Gutter:</translation>
    </message>
    <message>
        <source>Testata:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Piè di pagina:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Distanza di testata e piè dal testo:</source>
        <translation>Header and footer spacing from the text:</translation>
    </message>
    <message>
        <source>Rientro sinistro di testata e piè:</source>
        <translation>Header and footer left indent:</translation>
    </message>
    <message>
        <source>Rientro destro di testata e piè:</source>
        <translation>Header and footer right indent:</translation>
    </message>
    <message>
        <source>Impostazione pagina</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Margini &amp;&amp; Opzioni</source>
        <translation>Margins &amp;&amp; Options</translation>
    </message>
    <message>
        <source>Testata &amp;&amp; Piè di pagina</source>
        <translation>Header &amp;&amp; Footer</translation>
    </message>
    <message>
        <source>Unità:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Pollici</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Millesimi di pollice</source>
        <translation>Thousandths of an inch</translation>
    </message>
    <message>
        <source>Margini speculari</source>
        <translation>Mirror margins</translation>
    </message>
    <message>
        <source>Numeri di riga</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Numeri di riga nel margine</source>
        <translation>Line numbers in the margin</translation>
    </message>
    <message>
        <source>Stampa con evidenziazione della sintassi</source>
        <translation>Print with syntax highlighting</translation>
    </message>
    <message>
        <source>Usa i colori</source>
        <translation>Use colors</translation>
    </message>
    <message>
        <source>A capo automatico</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>Numero di pagina</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Numero di pagine</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Testata</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Piè di pagina</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Posizione speculare</source>
        <translation>Mirror position</translation>
    </message>
    <message>
        <source>Aspetto</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Linea sotto</source>
        <translation>Line under</translation>
    </message>
    <message>
        <source>Linea sopra</source>
        <translation>Line above</translation>
    </message>
    <message>
        <source>Riquadro</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Ombreggiatura</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Colore linea</source>
        <translation>Line color</translation>
    </message>
    <message>
        <source>Colore ombreggiatura</source>
        <translation>Shadow color</translation>
    </message>
</context>
<context>
    <name>radar::TPrintDlg</name>
    <message>
        <source>Stampa Grafici</source>
        <translation>Print Chart</translation>
    </message>
    <message>
        <source>Imposta dimensione...</source>
        <translation>Set size...</translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Adatta alla pagina</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Stampante...</source>
        <translation>Printer...</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Impossibile avviare la stampa: il file %1 non può essere scritto.</source>
        <translation>Printing could not start: the file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Impossibile avviare la stampa: la stampante %1 non accetta il lavoro.</source>
        <translation>Printing could not start: the printer %1 does not accept the job.</translation>
    </message>
</context>
</TS>
