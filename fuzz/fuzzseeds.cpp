/*
 * Builds the starting inputs for the fuzz targets and hands them out by target name. FuzzSeeds
 * looks the name up in the table in Makers, runs the function found there on a fresh Seeds
 * collector and takes the finished list out of it. The functions get their bytes from the fixture
 * builders, from the program's own writers by way of a temporary folder, or from literals, and add
 * a prefix or a final choice byte where the target expects one. Two further entry points need no
 * table: one reads the inputs kept in a folder, the other derives cut and altered copies from one
 * input, repeatably.
 */
#include "fuzz/fuzzseeds.h"

#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "useradmin/cuserstore.h"
#include "loggers/headers/loggerentry.h"
#include "mainwindow/profileexchange.h"
#include "presentation/reportlogger.h"
#include "useradmin/usersfile.h"
#include "fuzz/fuzztarget.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/settingsfilebuilder.h"
#include "platform/settingsformat.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>

namespace {

// The name's end of a seed made to reach a target's slow check.
const QLatin1String SlowCheckSuffix("-written-back");

using Model = CDataFileBuilder::Model;

// With a second channel the values alternate: even places hold the sine around 20, odd places a
// step from 40 to 46. So 24 readings make 12 pairs, beginning 20.0, 41.0. Without it the whole
// list is the sine, between 15 and 25. No randomness enters, so a seed built from these readings
// stays comparable between runs.
QList<double> Readings(int count, bool withSecond)
{
    QList<double> readings;
    for (int i = 0; i < count; ++i)
        readings.append(withSecond && i % 2 ? 40.0 + i % 7 : 20.0 + 5.0 * std::sin(i * 0.3));
    return readings;
}

// Collects the inputs of one target. The position in the list becomes part of the name, so two
// seeds added under the same short name still differ.
class Seeds
{
public:
    void Add(const QString& name, const QByteArray& bytes)
    {
        // The number is the list's size before the append: the first seed added as "trips" would
        // be "seed-0-trips". The given name must stay last, because FuzzSeedMadeForSlowCheck
        // recognises a seed by the end of its name.
        m_list.append({ QStringLiteral("seed-%1-%2").arg(m_list.size()).arg(name), bytes });
    }
    // Moves the list out instead of copying it, so this is the last call on a collector.
    FuzzSeedList Take() { return std::move(m_list); }

private:
    FuzzSeedList m_list;
};

// Data files of every model and variant, as the loggers hold them.
QList<QPair<QString, CDataFileBuilder>> DataFiles()
{
    // Fifteen builders come out: twelve from the table of variants and three with special memory
    // states. They are made anew on each call, and AddDataFiles and AddSavedCopies both draw on
    // them, so a variant added here reaches both kinds of target.
    QList<QPair<QString, CDataFileBuilder>> files;
    struct Variant
    {
        Model model;
        // Serves twice: as the variant text given to the builder and as the short name of the
        // seed.
        const char* name;
        // Whether the readings alternate between two channels; passed on to Readings as it is.
        bool second;
    };
    const Variant variants[] = {
        { Model::P1Lcd, "p1Lcd", false },       { Model::P1Lcd, "p1LcdC", false },
        { Model::P1LcdRi, "p1LcdRi", false },   { Model::P1LcdRi, "p1LcdRiH", true },
        { Model::P1LcdRi, "p1LcdRiL", true },   { Model::P1LcdRi, "p1LcdRiE", false },
        { Model::P1LcdRi, "p1LcdRiEC", false }, { Model::P1LcdRi, "p1LcdRiT1", false },
        { Model::P1Ri, "p1Ri", false },         { Model::P1Ri, "p1RiH", true },
        { Model::P1Ri, "p1HT", true },          { Model::Tuvo, "Tuvo", true },
    };
    for (const Variant& v : variants) {
        CDataFileBuilder builder(v.model, QString::fromLatin1(v.name));
        builder.SetValues(Readings(24, v.second));
        files.append({ QString::fromLatin1(v.name), builder });
    }

    CDataFileBuilder trips(Model::P1LcdRi);
    // The status bit and the marks belong together: the bit declares the trip mode, the marks
    // below give two separate trips within the 30 readings.
    trips.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
    trips.SetValues(Readings(30, false)).MarkTrip(3, 9).MarkTrip(15, 29);
    files.append({ QStringLiteral("trips"), trips });

    CDataFileBuilder loop(Model::P1LcdRi);
    // The wrapped bit is set along with both loop counters, so that the file describes a memory
    // that has been overwritten and not just a short recording.
    loop.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
    loop.P1LcdRi().SetNbLoop(2);
    loop.P1LcdRi().SetRecNbLoop(7);
    loop.SetValues(Readings(20, false));
    files.append({ QStringLiteral("loop"), loop });

    // Uses the variant with two channels, so the 16 readings are 8 pairs.
    CDataFileBuilder raw(Model::P1Ri, QStringLiteral("p1RiH"));
    raw.P1Ri().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
    raw.P1Ri().Channel().SetAlarmConfig(0x8F);
    raw.SetValues(Readings(16, true));
    files.append({ QStringLiteral("raw"), raw });
    return files;
}

void AddDataFiles(Seeds& seeds, Model model)
{
    // Goes through the whole list and keeps the builders of one model; only those are built.
    // Numbers are given after the choice, so Model::P1Ri yields seed-0-p1Ri, seed-1-p1RiH,
    // seed-2-p1HT and seed-3-raw.
    for (const auto& [name, builder] : DataFiles()) {
        if (builder.GetModel() == model)
            seeds.Add(name, builder.Build());
    }
}

// The copy the program saves of a data file, read as from the logger.
template <typename T>
QByteArray SavedCopy(const QByteArray& file, const QString& note)
{
    T model(nullptr);
    // A file the model refuses gives empty bytes; AddSavedCopies adds a seed under the name all
    // the same, so the numbering of the later ones does not move.
    if (!model.ReadLoggerFile(file))
        return QByteArray();
    model.m_note = note;
    // Decided at compile time: for the other models this branch is dropped, so they need no graph
    // note members. The three lists run in parallel, entry i of each describing the same note, and
    // must keep equal lengths.
    if constexpr (std::is_same_v<T, Cp1LcdRi>) {
        model.m_graphNoteTexts = { QStringLiteral("door open"), QStringLiteral("back") };
        model.m_graphNoteX = { 1.7e9, 1.7e9 + 600 };
        model.m_graphNoteY = { 21.5, 19.0 };
    }
    return model.SavedFileBytes();
}

void AddSavedCopies(Seeds& seeds)
{
    for (const auto& [name, builder] : DataFiles()) {
        const QByteArray file = builder.Build();
        const QString note = QStringLiteral("note of %1").arg(name);
        // The model is known only at run time while SavedCopy needs the class as a template
        // argument; this switch joins the two. A new model needs a case here as well as its
        // builders in DataFiles.
        switch (builder.GetModel()) {
        case Model::P1Lcd: seeds.Add(name, SavedCopy<Cp1Lcd>(file, note)); break;
        case Model::P1LcdRi: seeds.Add(name, SavedCopy<Cp1LcdRi>(file, note)); break;
        case Model::P1Ri: seeds.Add(name, SavedCopy<Cp1Ri>(file, note)); break;
        case Model::Tuvo: seeds.Add(name, SavedCopy<CTuvo>(file, note)); break;
        }
    }
}

// A few records of each firmware form, with their addressing, and the end of an image file of
// each form, where its versions and check words lie (the target puts bytes 0xFF before it).
void AddFirmware(Seeds& seeds)
{
    using Layout = CFirmwareImage::Layout;
    for (Layout layout : { Layout::Small, Layout::LcdRiSmall, Layout::Large, Layout::RiLarge, Layout::Tuvo }) {
        // Built once for each form and used for both seeds below, the HEX text and the image file.
        const QByteArray image = CHexBuilder::MakeImage(layout, 5, 7, 'B');
        CHexBuilder hex(layout);
        hex.Image(0, QByteArray::fromHex("0123456789abcdef0011223344556677"));
        // The address is counted back from the form's size, so the record block ends exactly at
        // the end of the image whatever the form.
        hex.Image(CFirmwareImage::Size(layout) - 64, image.right(64));
        // The first byte picks the form, and with bit 3 an image file.
        seeds.Add(QStringLiteral("hex%1").arg(int(layout)), char(int(layout)) + hex.End().Build());
        // The target receives only the last 4096 bytes and fills up the rest with 0xFF, so the
        // same picture is made here first: an image of full size, 0xFF throughout, with the real
        // tail laid over its end.
        QByteArray whole(CFirmwareImage::Size(layout), char(0xFF));
        const int tail = 4096;
        whole.replace(whole.size() - tail, tail, image.right(tail));
        // Has to come after the tail is in place and before it is cut off again: the words must
        // fit the padded image that the target will rebuild, not the one MakeImage returned.
        CFirmwareImage::StoreCheckWords(layout, &whole);
        // Setting bit 3 keeps the form in the lower bits: a layout of value 2 gives the first byte
        // 10.
        seeds.Add(QStringLiteral("image%1").arg(int(layout)), char(int(layout) | 8) + whole.right(tail));
    }
}

void AddAnswers(Seeds& seeds)
{
    // The doubled backslash puts the four characters \260 into the answer, the octal escape for
    // the degree sign in Latin-1, and not the single byte 0xB0. The three answers differ in their
    // fields: one value, two values with a tab before the date, and an empty field between two
    // tabs with a line end.
    seeds.Add(QStringLiteral("answer-lcd"), QByteArray("+23.45\\260C 12/03/24 10:11:12"));
    seeds.Add(QStringLiteral("answer-lcdri"), QByteArray("+-5.20\\260C 45.6%\t12/03/24 10:11:12"));
    seeds.Add(QStringLiteral("answer-ri"), QByteArray("+23.45\\260F\t\t12/03/24 10:11:12\r\n"));
}

// The choice byte that targets read from the end of their input.
QByteArray WithChoice(QByteArray bytes, quint8 choice)
{
    // The bytes were taken by value, so the caller's array keeps its length and can be used again
    // with another choice, as AddServer does with its calibration text.
    bytes.append(char(choice));
    return bytes;
}

// A settings file with a serialized value nested as deep as the reader takes it, one nested
// one deeper, and one nested far deeper behind a doubled mark (a text for the reader).
void AddNested(Seeds& seeds, const QByteArray& file, const QByteArray& key)
{
    using SettingsFileBuilder::NestedLists;
    // The line is appended at the end of the file, so the key falls into whichever section the
    // file opened last. Callers choose or trim the file with that in mind.
    const int limit = SettingsFormat::MaxDepth + 1;
    seeds.Add(QStringLiteral("nested-limit"), file + SettingsFileBuilder::Line(key, NestedLists(limit)));
    seeds.Add(QStringLiteral("nested-past"), file + SettingsFileBuilder::Line(key, NestedLists(limit + 1)));
    seeds.Add(QStringLiteral("nested-doubled"), file + SettingsFileBuilder::Line(key, NestedLists(40000, true)));
}

// Shared settings files as the program writes them: plain, with the template page and
// profiles, and of the version whose languages are renumbered.
void AddSettings(Seeds& seeds)
{
    // The folder and what it holds vanish at the end of the function; the bytes are read back
    // before that.
    QTemporaryDir dir;
    CFile file;
    for (int variant = 0; variant < 3; ++variant) {
        AppSettings s;
        s.HomePath = QStringLiteral("/home/lab/Pemto");
        s.language = 4;
        s.dataStatus = 0x8F;
        s.curveColor = QColor(10, 20, 30);
        s.plotLegendPosition = QRectF(0.7, 0.1, 1.1, 0.3);
        // Semicolon, comma and quotes have a meaning of their own in INI text, so this value comes
        // back whole only if writer and reader agree on quoting.
        s.prodDescription = QStringLiteral("Lot 7, \"cold\" room; 5 %");
        if (variant == 1) {
            s.modeTemplateEnable = 1;
            s.templateButtons[0] = { 1, QStringLiteral("Freezer"), QStringLiteral("/p/f.png"), QStringLiteral("/t/f.pmd") };
            // The second profile has an empty template path, so a list with and one without a path
            // are covered by the same file.
            s.profiles = { { QStringLiteral("Fridge"), QStringLiteral("FR1"), QColor(0, 128, 255), QStringLiteral("/t/fr.pmd") },
                           { QStringLiteral("Oven"), QStringLiteral("OV"), QColor(255, 0, 0), QString() } };
        }
        // One file name for each variant: QSettings keeps parsed files by name within the process,
        // and a shared name could carry the values of one variant into the next.
        const QString path = dir.filePath(QStringLiteral("%1.ini").arg(variant));
        {
            // The inner block matters: QSettings writes its changes out at the latest when it is
            // destroyed, so the file is complete only after the closing brace.
            QSettings store(path, QSettings::IniFormat);
            file.WriteSettings(store, s);
        }
        QByteArray bytes = Fuzz::ReadFile(path);
        // Only the version text changes, in each place where it occurs; the values stay those of
        // the first variant, so the reader meets current data under an old version number.
        if (variant == 2)
            bytes.replace(PEMTO_VERSION, "1.04.79");
        seeds.Add(QStringLiteral("settings%1").arg(variant), bytes);
        // The same file among the inputs written back (a comment line decides).
        seeds.Add(QStringLiteral("settings%1").arg(variant) + SlowCheckSuffix, Fuzz::MadeSampled(bytes, Fuzz::SettingsRoundTrip, "; "));
        // Once is enough, since the nesting does not depend on the variant.
        if (variant == 0)
            AddNested(seeds, bytes, "anything");
    }
    // The pieces two readers of the format most easily read apart.
    SettingsFileBuilder::Tricky tricky(93);
    for (int i = 0; i < 8; ++i)
        seeds.Add(QStringLiteral("tricky%1").arg(i), tricky.Next());
}

// A calibration file as the program saves it, and the two runs of a merge.
void AddCalibration(Seeds& seeds)
{
    QTemporaryDir dir;
    CFile file;
    AppSettings s;
    // The calibration file is saved below this folder, so it goes away with the temporary folder.
    s.CalHomePath = dir.path();
    s.appVersion = QStringLiteral(PEMTO_VERSION);
    CalibrationData& c = s.calibrationData;
    c.sensorId = QStringLiteral("1M00042");
    c.calDate = QDate(2024, 3, 12);
    c.calDue = QDate(2025, 3, 12);
    c.temperature.nbPoint = 3;
    // The loop below still fills three humidity places; the third lies beyond this count.
    c.humidity.nbPoint = 2;
    for (int i = 0; i < 3; ++i) {
        // Gives references -20, 10 and 40 with logger values -20, 10.1 and 40.2; the coefficients
        // become 0, 1.001 and 0.02, the middle one near 1 and the outer ones near 0.
        c.temperature.ref[i] = -20.0 + 30.0 * i;
        c.temperature.logg[i] = c.temperature.ref[i] + 0.1 * i;
        c.temperature.coeff[i] = i == 1 ? 1.001 : 0.01 * i;
        c.humidity.ref[i] = 30.0 + 20.0 * i;
        c.humidity.logg[i] = c.humidity.ref[i] - 0.5;
    }
    c.humidity.coeff[0] = 0.4;
    c.humidity.coeff[1] = 1.01;
    QString written;
    // Hands back the path it wrote to, so the file name is not repeated here. If that path cannot
    // be opened, ReadFile returns empty bytes.
    file.SaveCalibrationFile(s, false, &written);
    QByteArray ini = Fuzz::ReadFile(written);
    // The RTD reference table of the probe loggers.
    ini += "\n[calTable]\ncalNbPoint=2\ncalRef0=0\ncalLogg0=100.1\ncalRef1=100\ncalLogg1=138.6\n";

    CDataFileBuilder temperature(Model::Tuvo);
    temperature.SetValues(Readings(12, true));
    CDataFileBuilder humidity(Model::Tuvo);
    humidity.SetValues(Readings(12, false));
    seeds.Add(QStringLiteral("file"), ini);
    // The table section is cut off, because a line appended after it would belong to that section;
    // the +1 keeps the line end before it. The existing sensorId line is taken out so that the
    // nested value is the only one for its key.
    AddNested(seeds, ini.left(ini.indexOf("\n[calTable]") + 1).replace("sensorId=1M00042\n", ""), "sensorId");
    seeds.Add(QStringLiteral("ambient"), WithChoice(ini, 1));
    // Three parts in a fixed order: calibration, temperature run, humidity run. The text form
    // below keeps the same order, and its first run has no humidity values: dashes in one line, an
    // empty field in the other.
    seeds.Add(QStringLiteral("merge"), Fuzz::Join({ ini, temperature.Build(), humidity.Build() }));
    seeds.Add(QStringLiteral("merge-text"),
              Fuzz::Join({ ini, "1\t05/03/2024 10:00:00\t21.50\t-------\r\n2\t05/03/2024 10:01:00\t21.60\t\r\n",
                           "1\t05/03/2024 10:00:00\t21.40\t45.20\r\n2\t05/03/2024 10:01:00\t21.30\t45.90\r\n" }));
}

void AddChamber(Seeds& seeds)
{
    // Each cell differs from its neighbours, so swapped rows and columns show: with base -20, row
    // 1 and column 2 hold -20 + 1 + 0.2 = -18.8.
    const auto table = [](int rows, int columns, double base) {
        QJsonArray t;
        for (int r = 0; r < rows; ++r) {
            QJsonArray row;
            for (int c = 0; c < columns; ++c)
                row.append(base + r + c / 10.0);
            t.append(row);
        }
        return t;
    };
    for (int k = 0; k < 4; ++k) {
        // The order is part of the input format, as the index goes out as the first byte. QSize is
        // width first: QSize(3, 5) makes 5 rows of 3 columns.
        static const QSize sizes[] = { QSize(2, 2), QSize(3, 5), QSize(7, 3), QSize(1, 1) };
        const QSize size = sizes[k];
        QJsonObject low { { QStringLiteral("-20"), table(size.height(), size.width(), -20) },
                          { QStringLiteral("5"), table(size.height(), size.width(), 5) } };
        QJsonObject high { { QStringLiteral("40"), table(size.height(), size.width(), 40) } };
        const QJsonObject root { { QStringLiteral("low"), low }, { QStringLiteral("high"), high } };
        // The first byte picks the size; the document follows it whole.
        seeds.Add(QStringLiteral("tables%1").arg(k), char(k) + QJsonDocument(root).toJson(QJsonDocument::Compact));
    }
}

void AddProfiles(Seeds& seeds)
{
    const QList<ProfileEntry> profiles = {
        { QStringLiteral("Fridge"), QStringLiteral("FR1"), QColor(0, 128, 255), QStringLiteral("/t/fr.pmd") },
        { QStringLiteral("Oven é"), QStringLiteral("OV"), QColor(255, 0, 0, 128), QString() },
    };
    // The second profile brings what the first lacks: a letter beyond ASCII, a colour that is half
    // transparent and an empty path.
    seeds.Add(QStringLiteral("profiles"), ProfileExchange::ToDocument(profiles));
    seeds.Add(QStringLiteral("none"), ProfileExchange::ToDocument({}));
    // A member nested as deep as the toolkit's JSON reader takes a document (1024 arrays and
    // objects), and one deeper.
    for (const int depth : { 1024, 1025 }) {
        // Two levels are already taken by the outer array and the object in it, hence depth - 2:
        // for 1024 there are 1022 brackets inside, and 1022 + 2 = 1024.
        const QByteArray member = QByteArray(depth - 2, '[') + QByteArray(depth - 2, ']');
        seeds.Add(QStringLiteral("nested%1").arg(depth), "[{\"name\":\"Fridge\",\"id\":\"FR1\",\"x\":" + member + "}]");
    }
}

// The server's replies of each kind, with the choice byte of the request that was pending.
void AddServer(Seeds& seeds)
{
    seeds.Add(QStringLiteral("update"), WithChoice("Ver=1.26.03\nFixes in the report table\n", 0));
    // The macro is a string literal joined at compile time, so this reply names the running
    // program's version in every build and stands for "nothing newer".
    seeds.Add(QStringLiteral("update-same"), WithChoice("Ver=" PEMTO_VERSION "\n\n", 0));
    seeds.Add(QStringLiteral("info"), WithChoice("Desc=Freezer 3 %&% CalDate=12-3-2024 %&% CalDue=12-3-2025", 1));
    // One text for three of the seeds below, which differ in their choice byte alone, so the same
    // reply is read along different paths.
    const QByteArray calibration = "[Settings]\nappVersion=" PEMTO_VERSION "\nsensorId=1M00042\ncalDate=03/12/2024\n"
                                   "calDue=03/12/2025\ncalNbPoint=3\ncalRef0=-20\ncalLogg0=-19.9\ncalCoeff0=0.01\n"
                                   "calRef1=10\ncalLogg1=10.1\ncalCoeff1=1.001\ncalNbPointHum=2\ncalCoeffHumC0=0.4\n"
                                   "calCoeffHumC1=1.01\n";
    seeds.Add(QStringLiteral("calfile"), WithChoice(calibration, 2));
    seeds.Add(QStringLiteral("calfile-ambient"), WithChoice(calibration, 0x82));
    seeds.Add(QStringLiteral("coefficients"), WithChoice(calibration, 3));
    // The arguments 4, 7 and 'B' match the file name p1Ri_4_07B in the next seed; change them
    // together.
    const QByteArray image = CHexBuilder::MakeImage(CFirmwareImage::Layout::Small, 4, 7, 'B').left(4096);
    seeds.Add(QStringLiteral("firmware-ri"), WithChoice(Fuzz::Join({ "p1Ri_4_07B.pmf\r\n", image }), 4));
    // 10: the firmware list (10 modulo 6 is 4) for the second model (10 >> 3 is 1).
    seeds.Add(QStringLiteral("firmware-lcd"), WithChoice(Fuzz::Join({ "p1Lcd_5_12.pmf", image }), 10));
    // A web page in the place of the image, as a server may send for a file it does not have.
    seeds.Add(QStringLiteral("firmware-page"), WithChoice(Fuzz::Join({ "p1LcdRi_2_03.pmf", "<!DOCTYPE html><html></html>" }), 5));
}

QList<UserEntry> Users()
{
    // One stored password serves every seed: making one takes long on purpose.
    static const QString stored = CUserStore::ProtectPassword(QStringLiteral("Secret12"));
    const QDateTime expiry(QDate(2034, 3, 12), QTime(10, 0));
    QList<UserEntry> users;
    // The entries are filled by position, and several neighbouring fields are strings: a changed
    // field order in UserEntry could still compile and put values into the wrong fields.
    users.append({ QStringLiteral("admin"), QStringLiteral("Ada"), QStringLiteral("Min"), stored, QString(),
                   QStringLiteral("0"), expiry, QDate(2024, 9, 1), quint16(0xC001), 0, QDateTime() });
    users.append({ QStringLiteral("lab1"), QStringLiteral("Lee"), QStringLiteral("Ab"), stored, stored,
                   QStringLiteral("1"), expiry, QDate(2024, 6, 1), quint16(0x800E), 0, QDateTime() });
    users.append({ QStringLiteral("view"), QStringLiteral("Vi"), QStringLiteral("Ew"), QString(), QString(),
                   QStringLiteral("2"), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC), QDate(), quint16(0x8002), 0, QDateTime() });
    // Holds plain text where the first two accounts hold a protected password, so the reader also
    // meets a value of another form.
    users.append({ QStringLiteral("gone"), QStringLiteral("Go"), QStringLiteral("Ne"), QStringLiteral("clear"), QString(),
                   QStringLiteral("3"), expiry, QDate(), quint16(0x2004), 0, QDateTime() });
    return users;
}

QByteArray UsersFileBytes()
{
    const QList<UserEntry> users = Users();
    // Depends on the order in Users: the first three go into the first list, and the fourth,
    // "gone", is alone in the second. A user inserted before it moves this border.
    return UsersFile::Encode(users.mid(0, 3), users.mid(3));
}

void AddUsers(Seeds& seeds)
{
    seeds.Add(QStringLiteral("users"), UsersFileBytes());
    // The smallest filled file: one account and an empty second list.
    seeds.Add(QStringLiteral("admin"), UsersFile::Encode(Users().mid(0, 1), {}));
}

QByteArray AuditDay()
{
    const QDate day(2024, 3, 12);
    QString text;
    text += CUserStore::AuditEntry(QDateTime(day, QTime(8, 0)), QStringLiteral("Ada Min"), QStringLiteral("Login"));
    text += CUserStore::AuditEntry(QDateTime(day, QTime(8, 5)), QStringLiteral("Ada Min"), QStringLiteral("Download: 1M00042"));
    // No user name, and a line break inside the text: in a format of text lines, an entry must not
    // be mistaken for two.
    text += CUserStore::AuditEntry(QDateTime(day, QTime(9, 0)), QString(), QStringLiteral("Note\nover two lines"));
    return text.toUtf8();
}

void AddAudit(Seeds& seeds)
{
    const QByteArray day = AuditDay();
    seeds.Add(QStringLiteral("chained"), WithChoice(day, 1));
    seeds.Add(QStringLiteral("with-chain"),
              Fuzz::Join({ day, "0 49 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n" }));
    // Still one byte long, the choice itself, so the target gets an empty day and not an empty
    // input.
    seeds.Add(QStringLiteral("empty"), WithChoice(QByteArray(), 1));
}

// The files of a user-administration folder, each as a name line and its bytes.
QByteArray NamedFile(const QString& name, const QByteArray& bytes)
{
    // The first line end closes the name, so the name itself must hold none; later ones belong to
    // the contents, which may be binary.
    return name.toUtf8() + '\n' + bytes;
}

void AddBackup(Seeds& seeds)
{
    const QByteArray users = UsersFileBytes();
    const QByteArray day = AuditDay();
    seeds.Add(QStringLiteral("folder"),
              WithChoice(Fuzz::Join({ NamedFile(QStringLiteral(".ua.bin"), users),
                                      NamedFile(QStringLiteral(".PemtoManagerAudit-240311.txt"), day),
                                      NamedFile(QStringLiteral(".PemtoManagerAudit-240312.txt"), day),
                                      NamedFile(QStringLiteral(".settings.ini"), "[Settings]\nappVersion=1\n") }),
                         1));
    // A single part is joined without a separator. The choice carries two numbers, 3 in the low
    // bits and 5 from bit 4 on: 3 + 80 = 83.
    seeds.Add(QStringLiteral("changed"), WithChoice(Fuzz::Join({ NamedFile(QStringLiteral(".ua.bin"), users) }), 3 | (5 << 4)));
    seeds.Add(QStringLiteral("backup-folder"),
              WithChoice(Fuzz::Join({ NamedFile(QStringLiteral("ua.bin"), users), NamedFile(QStringLiteral("check.txt"), "FFFFFED9"),
                                      NamedFile(QStringLiteral("check.sha256"), "hmac-sha256 00\n") }),
                         0));
}

// The logger's own PDF: the template the writer makes, post-processed as for a configuration,
// with the creation time written over its field as the firmware writes it.
template <typename T, typename Write>
QByteArray LoggerPdf(const CDataFileBuilder& builder, Write write)
{
    QTemporaryDir dir;
    // Declared before the model and the PDF writer, which receive its address, so it is destroyed
    // after them.
    AppSettings settings;
    settings.language = 1;
    T model(nullptr);
    model.SetSettings(&settings);
    if (!model.ReadLoggerFile(builder.Build()))
        return QByteArray();
    LoggerEntry entry;
    model.FillLoggerEntry(entry);
    // The two calls of DecodeSamples take different arguments, so the choice must be made at
    // compile time.
    if constexpr (std::is_same_v<T, CTuvo>) {
        entry.SetModel(&model);
        model.DecodeSamples(entry);
    } else {
        if constexpr (std::is_same_v<T, Cp1Lcd>)
            entry.SetModel(&model);
        else if constexpr (std::is_same_v<T, Cp1LcdRi>)
            entry.SetModel(&model);
        else
            entry.SetModel(&model);
        model.DecodeSamples(entry, true);
    }
    // Taken from the entry only after its samples are decoded, and set before the writer runs,
    // which gets this same entry.
    entry.m_startTime = ReportLogger(entry).RecordingStart();
    const QString path = dir.filePath(QStringLiteral("t.pdf"));
    CPdf pdf(&settings, nullptr);
    write(pdf, entry, path);
    QByteArray bytes = Fuzz::ReadFile(path);
    // When the post-processing fails, the bytes read so far are returned, so the target still gets
    // an input.
    if (!model.CreatePdfTemplate(path, &bytes))
        return bytes;
    using Block = decltype(T::Pemto);
    const PdfFieldRecord record(model.Pemto.Pdf(), Block::kPdfSize,
                                std::is_same_v<T, CTuvo> ? PdfFieldRecord::Layout::Tuvo : PdfFieldRecord::Layout::Standard);
    // Position and length of the creation time are read from the model's own field record, which
    // is why this follows CreatePdfTemplate.
    const int at = record.U16(PdfFieldRecord::kFileCreatedPos);
    const QByteArray created = QByteArrayLiteral("12/03/24 10:11:12").left(record.U8(PdfFieldRecord::kFileCreatedLen));
    // The text has 17 characters and is shortened to the field's length if that is smaller.
    // Replacing as many bytes as are put in keeps the file's length, so offsets inside the PDF
    // remain valid. A position not found or running past the end leaves the bytes alone.
    if (at != PdfFieldRecord::kNotFound && at + created.size() <= bytes.size())
        bytes.replace(at, created.size(), created);
    return bytes;
}

void AddLoggerPdfs(Seeds& seeds)
{
    CDataFileBuilder lcd(Model::P1Lcd);
    lcd.SetValues(Readings(24, false));
    // The lambda names the CPdf method for the model, the one step LoggerPdf cannot derive from
    // its template argument.
    seeds.Add(QStringLiteral("p1Lcd"), LoggerPdf<Cp1Lcd>(lcd, [](CPdf& pdf, LoggerEntry& e, const QString& path) {
        pdf.CreateLoggerPdfP1Lcd(e, path);
    }));
    CDataFileBuilder lcdRi(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
    lcdRi.SetValues(Readings(24, true));
    seeds.Add(QStringLiteral("p1LcdRiH"), LoggerPdf<Cp1LcdRi>(lcdRi, [](CPdf& pdf, LoggerEntry& e, const QString& path) {
        pdf.CreateLoggerPdfP1LcdRi(e, path);
    }));
    CDataFileBuilder tuvo(Model::Tuvo);
    tuvo.SetValues(Readings(24, true));
    seeds.Add(QStringLiteral("Tuvo"), LoggerPdf<CTuvo>(tuvo, [](CPdf& pdf, LoggerEntry& e, const QString& path) {
        pdf.CreateLoggerPdfTuvo(e, path);
    }));
    // A label beyond ASCII as the template writer prints it: Latin-1 with the PDF escapes.
    seeds.Add(QStringLiteral("translated"), "%PDF-1.3\nBT (Fichier cr\\351\\351 le : 29/02/24 23:59:59) Tj ET\n%%EOF\n");
}

const std::map<QString, std::function<void(Seeds&)>>& Makers()
{
    // Built on the first call and kept, so the returned reference stays valid and FuzzSeeds can
    // compare iterators from separate calls. The keys are the target names: a target without an
    // entry here gets no seeds.
    static const std::map<QString, std::function<void(Seeds&)>> makers = {
        { QStringLiteral("p1lcd"), [](Seeds& s) { AddDataFiles(s, Model::P1Lcd); } },
        { QStringLiteral("p1lcdri"), [](Seeds& s) { AddDataFiles(s, Model::P1LcdRi); } },
        { QStringLiteral("p1ri"), [](Seeds& s) { AddDataFiles(s, Model::P1Ri); } },
        { QStringLiteral("tuvo"), [](Seeds& s) { AddDataFiles(s, Model::Tuvo); } },
        { QStringLiteral("savedfile"), &AddSavedCopies },
        { QStringLiteral("commandanswer"), &AddAnswers },
        { QStringLiteral("firmware"), &AddFirmware },
        { QStringLiteral("loggerpdf"), &AddLoggerPdfs },
        { QStringLiteral("settings"), &AddSettings },
        { QStringLiteral("usersfile"), &AddUsers },
        { QStringLiteral("audit"), &AddAudit },
        { QStringLiteral("backup"), &AddBackup },
        { QStringLiteral("calibration"), &AddCalibration },
        { QStringLiteral("chamber"), &AddChamber },
        { QStringLiteral("profiles"), &AddProfiles },
        { QStringLiteral("server"), &AddServer },
    };
    return makers;
}

} // namespace

bool FuzzSeedMadeForSlowCheck(const QString& name)
{
    return name.endsWith(SlowCheckSuffix);
}

FuzzSeedList FuzzSeeds(const QString& target)
{
    Seeds seeds;
    const auto it = Makers().find(target);
    // An unknown name is no error; the list is then empty.
    if (it != Makers().end())
        it->second(seeds);
    return seeds.Take();
}

FuzzSeedList FuzzKeptCorpus(const QString& corpusRoot, const QString& target)
{
    FuzzSeedList inputs;
    const QDir folder(corpusRoot + QLatin1Char('/') + target);
    // Sorted by name, so the order does not depend on the file system. A folder that does not
    // exist gives an empty list, and hidden files are passed over.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        inputs.append({ name, Fuzz::ReadFile(folder.filePath(name)) });
    return inputs;
}

QList<QByteArray> FuzzDamagedCopies(const QByteArray& input)
{
    QList<QByteArray> copies;
    // Cuts not shorter than the input are skipped: 600 bytes give lengths 0, 1, 100, 511, 513 and
    // 599, and an empty input gives none. Very short inputs can yield the same cut twice, as 2
    // bytes do with length 1.
    for (qsizetype cut : { qsizetype(0), qsizetype(1), qsizetype(100), qsizetype(511), qsizetype(513),
                           qsizetype(1023), qsizetype(1025), input.size() - 1 }) {
        if (cut >= 0 && cut < input.size())
            copies.append(input.left(cut));
    }
    // A fixed start plus the input's size makes the copies repeatable; inputs of equal size are
    // damaged at the same places.
    QRandomGenerator random(0x5eed + quint32(input.size()));
    for (int round = 0; round < 40; ++round) {
        QByteArray damaged = input;
        const int changes = 1 + random.bounded(8);
        // The check for empty keeps the index draw below from being asked for a number under zero;
        // an empty input therefore gives 40 empty copies.
        for (int c = 0; c < changes && !damaged.isEmpty(); ++c) {
            const qsizetype at = random.bounded(int(damaged.size()));
            // Extremes find the edge cases (counts, loop passes, intervals) more often.
            const char values[] = { char(0x00), char(0xFF), char(0x7F), char(0x80), char(random.bounded(256)) };
            // Four of the five choices are extremes. A place may be drawn twice or get the value
            // it already had, so fewer bytes may differ than were counted.
            damaged[at] = values[random.bounded(5)];
        }
        copies.append(damaged);
    }
    return copies;
}
