<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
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
        <source>Il file %1 contiene %2 estrazioni, più delle %3 che il programma può gestire: l'archivio non è stato caricato.</source>
        <translation>The file %1 holds %2 draws, more than the %3 the program can keep: the archive was not loaded.</translation>
    </message>
    <message>
        <source>Il file %1 contiene %2 estrazioni invece delle %3 caricate: è stato modificato da un altro programma. Riavviare il programma prima di aggiungere estrazioni.</source>
        <translation>The file %1 holds %2 draws instead of the %3 loaded: another program has changed it. Restart the program before adding draws.</translation>
    </message>
    <message>
        <source>L'archivio %1 è pieno: contiene già %2 estrazioni, il massimo che il programma può gestire.</source>
        <translation>The archive %1 is full: it already holds %2 draws, the most the program can keep.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Errore con il file %1: %2</source>
        <translation>Error with the file %1: %2</translation>
    </message>
</context>
<context>
    <name>RadarCli</name>
    <message>
        <source>Elenca i comandi.</source>
        <translation>Lists the commands.</translation>
    </message>
    <message>
        <source>Numero di estrazioni, data della prima e dell'ultima, periodo in vigore.</source>
        <translation>Number of draws, date of the first and the last, the period in force.</translation>
    </message>
    <message>
        <source>Le estrazioni del periodo, dalla più vecchia.</source>
        <translation>The period's draws, oldest first.</translation>
    </message>
    <message>
        <source>argomento inatteso: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>manca il valore dell'opzione --%1</source>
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
        <source>l'archivio è vuoto: non c'è un periodo da scegliere</source>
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
        <source>L'archivio %1 è vuoto.</source>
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
        <source>Periodo: dall'estrazione %1 all'estrazione %2 (%3 estrazioni)</source>
        <translation>Period: from draw %1 to draw %2 (%3 draws)</translation>
    </message>
    <message>
        <source>Periodo: nessuna estrazione</source>
        <translation>Period: no draws</translation>
    </message>
    <message>
        <source>Uso: radar-cli [--data-dir CARTELLA] [--lang it|en] COMANDO [opzioni]</source>
        <translation>Usage: radar-cli [--data-dir DIR] [--lang it|en] COMMAND [options]</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Uscita: 0 riuscito, 1 errore di dati o di file, 2 errore d'uso.</source>
        <translation>Exit status: 0 success, 1 data or file error, 2 usage error.</translation>
    </message>
    <message>
        <source>lingua non valida: %1 (it oppure en)</source>
        <translation>invalid language: %1 (it or en)</translation>
    </message>
    <message>
        <source>manca il comando; "radar-cli help" elenca i comandi</source>
        <translation>missing command; "radar-cli help" lists the commands</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1; "radar-cli help" elenca i comandi</source>
        <translation>unknown command: %1; "radar-cli help" lists the commands</translation>
    </message>
    <message>
        <source>formato non valido: %1 (%2)</source>
        <translation>invalid format: %1 (%2)</translation>
    </message>
    <message>
        <source>periodo: --from GG/MM/AAAA --to GG/MM/AAAA (date come nella finestra del periodo) oppure --start N --end N (indici delle estrazioni); senza, tutto l'archivio.</source>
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
</context>
<context>
    <name>radar::TFormMain</name>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>VelmoraLotto® Zived - Versione </source>
        <translation>VelmoraLotto® Zived - Version </translation>
    </message>
    <message>
        <source>L'archivio non contiene estrazioni.</source>
        <translation>The archive holds no draws.</translation>
    </message>
    <message>
        <source>%1 estrazioni, dal %2 al %3</source>
        <translation>%1 draws, from %2 to %3</translation>
    </message>
</context>
</TS>
