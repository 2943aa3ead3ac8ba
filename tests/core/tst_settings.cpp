/*
 * Tests the settings layer: LoadSettings and SaveSettings over an IniFile, the text forms of
 * stored colours and window placements, the per-number colour section, and how RadarState treats a
 * settings file it cannot read. init gives each test function, and each data row, a fresh
 * temporary folder. initTestCase sets an Italian default locale once for the whole run. Most tests
 * write raw bytes with WriteBytes, load them through IniFile, and then check key by key, so that a
 * bad value falls back for that key alone and every write reads back the same.
 */
#include "core/radar_state.h"
#include "core/settings.h"
#include "support/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace radar;
using radar::test::Unreadable;
using radar::test::UnreadableFile;

namespace radar {

// Readable failure messages for colour comparisons.
char* toString(const StoredColor& color) {
    // QTest calls these overloads to print the two sides of a failed QCOMPARE. A plain colour
    // prints as six zero-padded hex digits of rgb, and a system colour prints as the number of its
    // role.
    return QTest::toString(color.system == StoredColor::System::None
                               ? QStringLiteral("rgb %1").arg(color.rgb, 6, 16, QLatin1Char('0'))
                               : QStringLiteral("system %1").arg(static_cast<int>(color.system)));
}

char* toString(const WindowPlacement& p) {
    return QTest::toString(p.ToSettingText());
}

}  // namespace radar

// These are needed so that StoredColor and WindowPlacement can be columns in addColumn and values
// in QFETCH.
Q_DECLARE_METATYPE(radar::StoredColor)
Q_DECLARE_METATYPE(radar::WindowPlacement)

namespace {

// True only if the file opened and every byte was written, so a short write also counts as
// failure.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

StoredColor SystemColor(StoredColor::System role) {
    return StoredColor::SystemColor(role);
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void badValuesFallBackKeyByKey();
    void settingsRoundTrip();
    void unreadableSettingsFileIsLeftAlone_data();
    void unreadableSettingsFileIsLeftAlone();
    void missingSettingsFileIsWrittenAtExit();
    void colorText_data();
    void colorText();
    void colorParse_data();
    void colorParse();
    void readsNumberColors();
    void writeNumberColorsReplacesSection();
    void placementParse_data();
    void placementParse();
    void placementRoundTrip();
    void placementFallsBack_data();
    void placementFallsBack();

  private:
    // Valid only after init has made dir_ for the current test function or row.
    QString PathOf(const QString& name) const { return dir_->filePath(name); }

    // Reset in each init, which deletes the previous folder together with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSettings::initTestCase() {
    // The round trip expects 5.5 to be stored as "5,5". The load test also feeds both 10.5 and
    // 450,5.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestSettings::init() {
    // QtTest runs init before every data row as well, so no row sees files left by another.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestSettings::badValuesFallBackKeyByKey() {
    const QString path = PathOf("radar.ini");
    // The file uses CRLF line endings and mixes valid values with bad ones: "yes", an empty value,
    // "abc", "x", "many", and a missing Quaterna.
    QVERIFY(WriteBytes(path,
                       "[SetTabelle]\r\n"
                       "ShowTipsOnStartUp=yes\r\n"
                       "ActualTip=3\r\n"
                       "DisplaySplash=0\r\n"
                       "MinimizeTray=\r\n"
                       "Inizio=abc\r\n"
                       "Fine=7000\r\n"
                       "[Skin]\r\n"
                       "File=skins\\dark.skn\r\n"
                       "[Language]\r\n"
                       "Lang=x\r\n"
                       "[Quote]\r\n"
                       "Estratto=10.5\r\n"
                       "Ambo=many\r\n"
                       "Terno=450,5\r\n"
                       "Cinquina=\r\n"
                       "Ritenuta=6\r\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    // Each bad key falls back on its own while its valid neighbours keep their values. "abc" for
    // Inizio gives 1, "x" for Lang gives 0, "many" for Ambo gives 41, and the empty Cinquina gives
    // 44370.
    const ProgramSettings s = LoadSettings(file);
    QCOMPARE(s.ShowTipsOnStartUp, false);
    QCOMPARE(s.ActualTip, 3);
    QCOMPARE(s.DisplaySplash, false);
    QCOMPARE(s.MinimizeTray, false);
    QCOMPARE(s.Inizio, 1);
    QCOMPARE(s.Fine, 7000);
    QCOMPARE(s.SkinFile, QString("skins\\dark.skn"));
    QCOMPARE(s.LanguageIndex, 0);
    // Both a dot and a comma are accepted as the decimal separator: 10.5 and 450,5.
    QCOMPARE(s.Odds.Estratto, 10.5);
    QCOMPARE(s.Odds.Ambo, 41.0);
    QCOMPARE(s.Odds.Terno, 450.5);
    QCOMPARE(s.Odds.Quaterna, 4095.0);  // missing
    QCOMPARE(s.Odds.Cinquina, 44370.0);
    QCOMPARE(s.Odds.Ritenuta, 6.0);
}

void TestSettings::settingsRoundTrip() {
    ProgramSettings saved;
    saved.ShowTipsOnStartUp = true;
    saved.ActualTip = 12;
    saved.DisplaySplash = false;
    saved.MinimizeTray = true;
    saved.Inizio = 250;
    saved.Fine = 6000;
    // The skin path holds backslashes and a comma, and both must survive the write unchanged.
    saved.SkinFile = "C:\\Skins\\blue, light.skn";
    saved.LanguageIndex = 1;
    saved.Odds = PayoutOdds{5.5, 40, 450.25, 4000, 44000, 6};

    const QString path = PathOf("radar.ini");
    IniFile file(path);
    QVERIFY(SaveSettings(file, saved).ok);

    IniFile reread(path);
    QVERIFY(reread.Load().ok);
    // On disk, decimals take the comma form, booleans are written as 0 or 1, and the language is
    // stored as its index.
    QCOMPARE(reread.Value("Quote", "Estratto"), std::optional<QString>("5,5"));
    QCOMPARE(reread.Value("SetTabelle", "DisplaySplash"), std::optional<QString>("0"));
    QCOMPARE(reread.Value("Language", "Lang"), std::optional<QString>("1"));

    const ProgramSettings loaded = LoadSettings(reread);
    QCOMPARE(loaded.ShowTipsOnStartUp, saved.ShowTipsOnStartUp);
    QCOMPARE(loaded.ActualTip, saved.ActualTip);
    QCOMPARE(loaded.DisplaySplash, saved.DisplaySplash);
    QCOMPARE(loaded.MinimizeTray, saved.MinimizeTray);
    QCOMPARE(loaded.Inizio, saved.Inizio);
    QCOMPARE(loaded.Fine, saved.Fine);
    QCOMPARE(loaded.SkinFile, saved.SkinFile);
    QCOMPARE(loaded.LanguageIndex, saved.LanguageIndex);
    QVERIFY(loaded.Odds == saved.Odds);

    // The folder "missing" does not exist, so the save fails, and its message must name the file.
    IniFile unwritable(PathOf("missing/radar.ini"));
    const FileStatus failed = SaveSettings(unwritable, saved);
    QVERIFY(!failed.ok);
    QVERIFY(failed.message.contains("radar.ini"));
}

void TestSettings::unreadableSettingsFileIsLeftAlone_data() {
    radar::test::AddUnreadableRows();
}

void TestSettings::unreadableSettingsFileIsLeftAlone() {
    QFETCH(Unreadable, kind);

    const QString path = PathOf(RadarState::SettingsFileName());
    // Real settings values are used, so a file that had been read in spite of the failure would
    // show them, for example as Fine=7000.
    const UnreadableFile unreadable(kind, path,
                                    "[SetTabelle]\r\nFine=7000\r\n[Colori]\r\nFColor1=clRed\r\n"
                                    "[Web]\r\nPartner=Caff\xe8 Nicol\xf2\r\n");
    // Some kinds of unreadable file cannot be made on every system or account. The helper then
    // says why, and the row is skipped.
    if (!unreadable.Unavailable().isEmpty()) {
        QSKIP(qPrintable(unreadable.Unavailable()));
    }
    QVERIFY(unreadable.Made());
    const QString nativePath = QDir::toNativeSeparators(path);

    // Loading fails with a message naming the file in native separators. The state keeps that same
    // problem, and its settings stay at their defaults rather than the 7000 on disk.
    RadarState state(dir_->path());
    const FileStatus load = state.LoadSettings();
    QVERIFY(!load.ok);
    QVERIFY2(load.message.contains(nativePath), qPrintable(load.message));
    QVERIFY(!state.SettingsProblem().ok);
    QCOMPARE(state.SettingsProblem().message, load.message);
    QCOMPARE(state.Settings().Fine, ProgramSettings().Fine);

    // Every way of writing through the failed file must refuse: setting a key, saving, writing the
    // colours, and the state's own save after the period has changed.
    IniFile& file = state.SettingsFile();
    QVERIFY(!file.SetValue(PlacementSection, "FormMain", "1,2,3,4").ok);
    QVERIFY(!file.Save().ok);
    QVERIFY(!WriteNumberColors(file, state.Colors()).ok);
    state.Period().PeriodEnd = 10;
    const FileStatus saved = state.SaveSettings();
    QVERIFY(!saved.ok);
    QVERIFY2(saved.message.contains(nativePath), qPrintable(saved.message));

    // Changes reports any difference in the file since it was made, so empty text shows that
    // nothing touched it.
    const QString changes = unreadable.Changes();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
}

// With no settings file, loading still succeeds with no problem recorded. The exit save then
// creates the file, and the period end lands in SetTabelle/Fine.
void TestSettings::missingSettingsFileIsWrittenAtExit() {
    RadarState state(dir_->path());
    QVERIFY(state.LoadSettings().ok);
    QVERIFY(state.SettingsProblem().ok);

    state.Period().PeriodEnd = 321;
    QVERIFY(state.SaveSettings().ok);
    IniFile reread(PathOf(RadarState::SettingsFileName()));
    QVERIFY(reread.Load().ok);
    QCOMPARE(reread.Value("SetTabelle", "Fine"), std::optional<QString>("321"));
}

void TestSettings::colorText_data() {
    QTest::addColumn<StoredColor>("color");
    QTest::addColumn<QString>("text");

    // Colours without a name are written as a dollar sign and eight hex digits with the bytes
    // reversed, so rgb 12 34 56 becomes $00563412. Named colours are written by name.
    QTest::newRow("no name") << StoredColor::Rgb(0x12, 0x34, 0x56) << "$00563412";
    QTest::newRow("low values") << StoredColor::Rgb(1, 2, 3) << "$00030201";
    QTest::newRow("red") << StoredColor::Rgb(255, 0, 0) << "clRed";
    QTest::newRow("blue") << StoredColor::Rgb(0, 0, 255) << "clBlue";
    QTest::newRow("black") << StoredColor::Rgb(0, 0, 0) << "clBlack";
    QTest::newRow("sky blue") << StoredColor::Rgb(0xA6, 0xCA, 0xF0) << "clSkyBlue";
    QTest::newRow("window text") << SystemColor(StoredColor::System::WindowText) << "clWindowText";
    QTest::newRow("window") << SystemColor(StoredColor::System::Window) << "clWindow";
    QTest::newRow("info background") << SystemColor(StoredColor::System::InfoBk) << "clInfoBk";
}

void TestSettings::colorText() {
    QFETCH(StoredColor, color);
    QFETCH(QString, text);

    QCOMPARE(color.ToSettingText(), text);
    // Parsing the text must give back the same colour, so each row checks both directions.
    QCOMPARE(StoredColor::FromSettingText(text), std::optional<StoredColor>(color));
}

void TestSettings::colorParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<StoredColor>("color");

    const StoredColor red = StoredColor::Rgb(255, 0, 0);
    // Names are matched in any case, for plain and system colours alike.
    QTest::newRow("name, any case") << "CLRED" << true << red;
    QTest::newRow("system name, any case")
        << "clhighlighttext" << true << SystemColor(StoredColor::System::HighlightText);
    // Short hex is padded on the left, so $ff is 0x000000FF. Its low byte is red, which gives rgb
    // 255,0,0.
    QTest::newRow("short hex") << "$ff" << true << red;
    QTest::newRow("hex green") << "$0000FF00" << true << StoredColor::Rgb(0, 255, 0);
    // A top byte of 02 is dropped, while a top byte of FF gives a system colour instead of rgb.
    QTest::newRow("hex, top byte ignored")
        << "$02563412" << true << StoredColor::Rgb(0x12, 0x34, 0x56);
    QTest::newRow("hex system colour")
        << "$FF000008" << true << SystemColor(StoredColor::System::WindowText);
    // Decimal text is read as the same reversed value: 255 is red, and 16711680 = 0xFF0000 is
    // blue.
    QTest::newRow("decimal") << "255" << true << red;
    QTest::newRow("decimal blue") << "16711680" << true << StoredColor::Rgb(0, 0, 255);
    // More than eight hex digits, a bare dollar sign, a non-hex digit, an unknown name, empty text
    // and trailing characters are all rejected.
    QTest::newRow("nine hex digits") << "$123456789" << false << StoredColor();
    QTest::newRow("dollar alone") << "$" << false << StoredColor();
    QTest::newRow("not hex") << "$12G4" << false << StoredColor();
    QTest::newRow("unknown name") << "clPink" << false << StoredColor();
    QTest::newRow("empty") << "" << false << StoredColor();
    QTest::newRow("decimal with garbage") << "12a" << false << StoredColor();
}

void TestSettings::colorParse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(StoredColor, color);

    const std::optional<StoredColor> parsed = StoredColor::FromSettingText(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, color);
    }
}

void TestSettings::readsNumberColors() {
    const QString path = PathOf("radar.ini");
    // FColor keys set a number's text colour and BColor keys set its background. The entry "not a
    // colour" must leave number 5 at its default.
    QVERIFY(WriteBytes(path,
                       "[Colori]\n"
                       "FColor3=clRed\n"
                       "BColor3=$00563412\n"
                       "FColor5=not a colour\n"
                       "BColor42=clYellow\n"
                       "FColor43=clBlue\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    // Entries not set in a NumberColors hold the defaults, window text on the window background,
    // as the last two checks show.
    NumberColors expected;
    expected[3].text = StoredColor::Rgb(255, 0, 0);
    expected[3].background = StoredColor::Rgb(0x12, 0x34, 0x56);
    expected[42].background = StoredColor::Rgb(255, 255, 0);
    const NumberColors colors = ReadNumberColors(file);
    // Every number from 1 to HighestNumber is compared, so a key read into the wrong number would
    // show up.
    for (int n = 1; n <= HighestNumber; ++n) {
        QCOMPARE(colors[n].text, expected[n].text);
        QCOMPARE(colors[n].background, expected[n].background);
    }
    QCOMPARE(colors[5].text, SystemColor(StoredColor::System::WindowText));
    QCOMPARE(colors[1].background, SystemColor(StoredColor::System::Window));
}

void TestSettings::writeNumberColorsReplacesSection() {
    const QString path = PathOf("radar.ini");
    // A stray key, existing entries and a second section check that the write replaces the whole
    // Colori section and leaves other sections alone.
    QVERIFY(WriteBytes(path,
                       "[Colori]\n"
                       "Stale=1\n"
                       "BColor1=clRed\n"
                       "FColor1=clRed\n"
                       "[Other]\n"
                       "k=v\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    NumberColors colors;
    colors[1].text = StoredColor::Rgb(0, 128, 0);
    colors[7].background = StoredColor::Rgb(1, 2, 3);
    colors[42].text = SystemColor(StoredColor::System::GrayText);
    QVERIFY(WriteNumberColors(file, colors).ok);

    IniFile reread(path);
    QVERIFY(reread.Load().ok);
    // Afterwards the section holds exactly FColor then BColor for each number in order, including
    // numbers that keep their defaults, and Stale is gone.
    QStringList order;
    for (int n = 1; n <= HighestNumber; ++n) {
        order << QStringLiteral("FColor%1").arg(n) << QStringLiteral("BColor%1").arg(n);
    }
    QCOMPARE(reread.Keys("Colori"), order);
    QCOMPARE(reread.Value("Colori", "BColor7"), std::optional<QString>("$00030201"));
    QCOMPARE(reread.Value("Other", "k"), std::optional<QString>("v"));
    // Reading the section back gives the very colours that were written.
    QVERIFY(ReadNumberColors(reread) == colors);
}

void TestSettings::placementParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<WindowPlacement>("placement");

    // A placement is four comma-separated whole numbers. Blanks around pieces are allowed, and so
    // are negative values.
    QTest::newRow("plain") << "10,20,300,400" << true << WindowPlacement{10, 20, 300, 400};
    QTest::newRow("blanks") << " 10 , 20 ,300, 400 " << true << WindowPlacement{10, 20, 300, 400};
    QTest::newRow("negative") << "-5,-8,1,2" << true << WindowPlacement{-5, -8, 1, 2};
    // Any other count of pieces, an empty piece, a fraction or text makes the whole placement
    // invalid.
    QTest::newRow("three pieces") << "10,20,300" << false << WindowPlacement{};
    QTest::newRow("five pieces") << "10,20,300,400,5" << false << WindowPlacement{};
    QTest::newRow("not a number") << "10,x,300,400" << false << WindowPlacement{};
    QTest::newRow("empty piece") << "10,,300,400" << false << WindowPlacement{};
    QTest::newRow("fraction") << "1.5,2,3,4" << false << WindowPlacement{};
    QTest::newRow("empty") << "" << false << WindowPlacement{};
}

void TestSettings::placementParse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(WindowPlacement, placement);

    const std::optional<WindowPlacement> parsed = WindowPlacement::FromSettingText(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, placement);
    }
}

void TestSettings::placementRoundTrip() {
    const WindowPlacement placement{-10, 20, 300, 400};
    const QString path = PathOf("radar.ini");
    IniFile file(path);
    QVERIFY(WriteWindowPlacement(file, PlacementSection, "FormMain", placement).ok);

    IniFile reread(path);
    QVERIFY(reread.Load().ok);
    // The negative left coordinate is written as it is, and reading it back ignores the "0,0,1,1"
    // default.
    QCOMPARE(reread.Value(PlacementSection, "FormMain"), std::optional<QString>("-10,20,300,400"));
    QCOMPARE(ReadWindowPlacement(reread, PlacementSection, "FormMain", "0,0,1,1"),
             std::optional<WindowPlacement>(placement));
}

void TestSettings::placementFallsBack_data() {
    QTest::addColumn<QString>("stored");  // null: key missing
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<bool>("found");
    QTest::addColumn<WindowPlacement>("expected");

    // The stored text wins when it parses. Otherwise the default text is parsed: a window's own
    // default, or a general one for a window DefaultPlacementText does not know.
    QTest::newRow("stored wins") << "1,2,3,4" << DefaultPlacementText("FormMain") << true
                                 << WindowPlacement{1, 2, 3, 4};
    QTest::newRow("malformed stored")
        << "1,2,3" << DefaultPlacementText("FormMain") << true << WindowPlacement{0, 0, 476, 500};
    QTest::newRow("missing") << QString() << DefaultPlacementText("FormTips") << true
                             << WindowPlacement{0, 0, 157, 300};
    QTest::newRow("window without a default")
        << QString() << DefaultPlacementText("FormSomethingNew") << true
        << WindowPlacement{0, 0, 480, 640};
    // When neither text parses, the result is empty rather than a zero placement.
    QTest::newRow("nothing parses") << "junk"
                                    << "also junk" << false << WindowPlacement{};
}

void TestSettings::placementFallsBack() {
    QFETCH(QString, stored);
    QFETCH(QString, defaultText);
    QFETCH(bool, found);
    QFETCH(WindowPlacement, expected);

    IniFile file(PathOf("radar.ini"));
    // A null stored value leaves the key missing, so only the default text can supply the
    // placement.
    if (!stored.isNull()) {
        QVERIFY(file.SetValue(PlacementSection, "FormX", stored).ok);
    }
    const std::optional<WindowPlacement> read =
        ReadWindowPlacement(file, PlacementSection, "FormX", defaultText);
    QCOMPARE(read.has_value(), found);
    if (found) {
        QCOMPARE(*read, expected);
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
