/*
 * Drives the firmware upgrade dialog against simulated loggers and a local HTTPS server, from
 * showing the right model to completed upgrade runs. Table tests first pin which firmware list a
 * logger asks for and which image names are accepted; later tests push those lists and images
 * through the download, the file picker, drag and drop and the upgrade itself. One server serves
 * the whole run and its request log keeps growing, so tests count requests from a size noted
 * beforehand. Settings, clock and simulated drives are reset before each test. The last two tests
 * enter through the main window's Firmware action instead of building the dialog directly.
 */
#include "base/programtitle.h"
#include "dialogs/widgets/ui_cfirmware.h"
#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"
#include "server/cdownloader.h"
#include "server/cserverlink.h"
#include "calibration/firmwarelists.h"
#include "dialogs/widgets/cfirmware.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"
#include "tests/fixtures/firmwarebench.h"

#include <QDir>
#include <QMimeData>
#include <QtTest>

#include "mainwindow/widgets/ui_mainwindow.h"

using namespace FirmwareBench;

namespace {
// Drops scheme, host and port, so a logged request can be compared with a fixed path whatever base
// address the server runs under.
QString Path(const QUrl& url)
{
    return url.path();
}
} // namespace

// The server pointer is the only state the tests share. Dialog service, bench and dialog are
// locals of each test and are destroyed in reverse order, so a dialog goes before the bench it
// points into.
class TestFirmwareDialog : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;

    // The server's list for the model and the image it may name.
    void Serve(const QString& list, const QByteArray& listText, const QString& image, const QByteArray& body)
    {
        // The list is plain text whose content names the image; the image lies under its own path
        // in the same folder. A test can therefore serve a list that names something other than
        // the image offered here.
        m_server->SetText(QStringLiteral("/Pemto/firmware/") + list, listText);
        CTestHttpsServer::Reply reply;
        reply.body = body;
        reply.contentType = "application/octet-stream";
        m_server->SetReply(QStringLiteral("/Pemto/firmware/") + image, reply);
    }

private slots:
    // Runs once, ahead of the tests. A failed start ends the run here, since QVERIFY in
    // initTestCase keeps Qt Test from running the test functions.
    void initTestCase()
    {
        m_server = new CTestHttpsServer(this);
        QVERIFY(m_server->Start());
    }

    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees the settings or simulated drives of the row before.
    void init()
    {
        TestEnv::ResetSettings();
        // Points the application at the local server. This has to follow ResetSettings, so that
        // the reset does not come after the configuration just written.
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QStringLiteral("0123456789ABCDEF"));
        CClock::Reset();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    // The model number alone does not settle what is shown: both rows with 16 differ only in the
    // device name, and "Probe KR High T" yields type p1HT while "p1Ri" yields p1Ri. An empty
    // history means that no link is expected.
    void display_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("check");
        QTest::newRow("p1Lcd") << 17 << QString() << 5 << "p1LcdKi" << "p1Lcd.png" << "p1LcdFirmwareHis.txt" << true;
        QTest::newRow("p1Lcd major 4") << 17 << QString() << 4 << "p1LcdKi" << "p1Lcd.png" << "p1LcdFirmwareHis.txt" << false;
        QTest::newRow("p1LcdRi") << 18 << QString() << 5 << "p1LcdRi" << "p1Lcd.png" << "p1LcdRiFirmwareHis.txt" << true;
        QTest::newRow("p1Ri KR High T") << 16 << "Probe KR High T" << 5 << "p1HT" << "p1HT.png" << "p1HTFirmwareHis.txt" << true;
        QTest::newRow("p1Ri") << 16 << "p1Ri" << 5 << "p1Ri" << "p1RibanSmall.png" << "p1RiFirmwareHis.txt" << true;
        QTest::newRow("Tuvo") << 33 << QString() << 2 << "Rilo" << "Tuvo.png" << QString() << false;
    }

    // Each model is shown with its type, picture and history link; the server's list is
    // offered from major 5 on.
    void display()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, major);
        QFETCH(QString, type);
        QFETCH(QString, picture);
        QFETCH(QString, history);
        QFETCH(bool, check);
        CFakeDialogService dialogs;
        Bench bench;
        auto drive = std::make_unique<CSimLoggerDrive>(QLatin1String(LabelOf(Model(model))));
        CDataFileBuilder builder { Model(model) };
        // The minor is fixed at 7 and the major comes from the row, so major 5 must later be
        // displayed as "5.07".
        builder.SetSerial(QStringLiteral("D-1")).SetVersion(quint8(major), 7).SetValues({ 20.0, 21.0 });
        // An empty name in the table leaves the builder's own device name in place; it does not
        // set an empty one.
        if (!name.isEmpty())
            builder.SetDeviceName(name);
        drive->SetDataFile(builder.Build());
        // The tick is given by hand, as no timer has been started on the bench. The record looked
        // up next depends on it.
        bench.app->Timer1Sec();
        LoggerEntry* record = bench.Find(QStringLiteral("D-1"));
        QVERIFY(record);

        CFirmware dialog(bench.app.get(), &bench.host, *record, QString());
        Ui::CFirmware* ui = dialog.Form();
        QCOMPARE(dialog.windowTitle(), (QStringLiteral("Firmware Upgrade... PemtoManager ") + QString::fromLatin1(PemtoVersion)));
        QCOMPARE(ui->m_lineEditLoggerType->text(), type);
        // Only the beginning is compared, "5.07" for major 5, which leaves room for whatever
        // follows the minor.
        QVERIFY(ui->m_lineEditCurrentFirmwareVersion->text().startsWith(QStringLiteral("%1.07").arg(major)));
        QCOMPARE(ui->m_labelPicture->styleSheet(), QStringLiteral("image: url(:/Pictures/%1)").arg(picture));
        // A style sheet naming a picture that does not exist would still pass the text comparison
        // above, so the resource is loaded as well.
        QVERIFY(!QPixmap(QStringLiteral(":/Pictures/") + picture).isNull());
        if (history.isEmpty())
            QVERIFY(!ui->m_labelFirmwareHis->text().contains(QLatin1String("href")));
        else
            QVERIFY(ui->m_labelFirmwareHis->text().contains(m_server->BaseUrl().toString() + QStringLiteral("/Pemto/firmware/") + history));
        // Button and history label follow the same condition. The p1Lcd with major 4 shows the
        // difference: its history link is present, but the label holding it is disabled.
        QCOMPARE(ui->m_pushButtonCheckFirmware->isEnabled(), check);
        QCOMPARE(ui->m_labelFirmwareHis->isEnabled(), check);
        QVERIFY(!ui->m_pushButtonUpgrade->isEnabled());
        QVERIFY(ui->m_pushButtonUpgradeDebug->isHidden());
        QVERIFY(ui->m_labelInfoDebug->isHidden());
    }

    // An empty list together with kind 0 stands for a logger without a list. The version word
    // carries the major in its high byte and the minor in its low byte: 0x503 is 5 and 3.
    void lists_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("versionWord");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("kind");
        QTest::newRow("p1Lcd 5") << 17 << 5 << QString() << 0x503 << "p1LcdFirmware.txt" << 12;
        QTest::newRow("p1Lcd 4") << 17 << 4 << QString() << 0x403 << QString() << 0;
        QTest::newRow("p1LcdRi 5") << 18 << 5 << QString() << 0x503 << "p1LcdRiFirmware.txt" << 10;
        QTest::newRow("p1LcdRi 6") << 18 << 6 << QString() << 0x603 << "p1LcdRiV6Firmware.txt" << 10;
        QTest::newRow("p1LcdRi 7") << 18 << 7 << QString() << 0x703 << QString() << 0;
        // The device name outranks the version here: the word 0x601 would point to the V6 list,
        // yet the HT name still selects the p1HT list.
        QTest::newRow("p1Ri HT") << 16 << 5 << "Oven HT" << 0x601 << "p1HTFirmware.txt" << 5;
        // This row and the next sit on both sides of the boundary: 0x5FF is the highest word of
        // major 5 and 0x600 the lowest of major 6, where the V6 list takes over.
        QTest::newRow("p1Ri 5") << 16 << 5 << "p1Ri" << 0x5FF << "p1RiFirmware.txt" << 5;
        QTest::newRow("p1Ri 6") << 16 << 6 << "p1Ri" << 0x600 << "p1V6Firmware.txt" << 5;
        QTest::newRow("p1Ri 4") << 16 << 4 << "p1Ri" << 0x401 << QString() << 0;
        QTest::newRow("Tuvo") << 33 << 2 << QString() << 0x201 << QString() << 0;
    }

    void lists()
    {
        QFETCH(int, model);
        QFETCH(int, major);
        QFETCH(QString, name);
        QFETCH(int, versionWord);
        QFETCH(QString, list);
        QFETCH(int, kind);
        const FirmwareLists::Request request = FirmwareLists::ListFor(quint16(model), quint8(major), name, quint16(versionWord));
        // The table holds bare file names, so the folder is added here, except for an empty name,
        // which must give an empty path and not the folder alone.
        QCOMPARE(request.path, list.isEmpty() ? QString() : QStringLiteral("/Pemto/firmware/") + list);
        QCOMPARE(request.kind, kind);
    }

    // An image has another kind than the list that names it: the p1Lcd list is 12 and its image
    // 13, the p1LcdRi list 10 and its image 11. The p1Ri and p1HT lists share kind 5, but their
    // images are told apart as 6 and 14.
    void imageNames_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("kind"); // 0: refused
        QTest::newRow("p1LcdRi") << "p1LcdRi_5_03a.pmf" << 18 << 11;
        QTest::newRow("p1Lcd") << "p1Lcd_5_12a.pmf" << 17 << 13;
        QTest::newRow("p1Ri") << "p1Ri_6_01b.pmf" << 16 << 6;
        // The trailing letter is optional: "p1HT_5_01.pmf" is accepted just as "p1Ri_6_01b.pmf"
        // is.
        QTest::newRow("p1HT without letter") << "p1HT_5_01.pmf" << 16 << 14;
        QTest::newRow("other model") << "p2_1_00a.pmf" << 18 << 0;
        // The file name is valid for model 17; the folder step in front of it is what must get the
        // reply refused.
        QTest::newRow("path") << "../p1Lcd_5_03a.pmf" << 17 << 0;
        QTest::newRow("image of another model") << "p1Lcd_5_03a.pmf" << 18 << 0;
        // The page contains a valid name for this model, so looking for a name somewhere within
        // the reply would not be enough: the reply as a whole has to be one.
        QTest::newRow("HTML page") << "<html><body>p1Lcd_5_03a.pmf</body></html>" << 17 << 0;
        // Two valid names run together begin and end like a single one, which a check of prefix
        // and suffix alone would let through.
        QTest::newRow("two names") << "p1Lcd_5_03a.pmfp1Lcd_5_04a.pmf" << 17 << 0;
        QTest::newRow("empty") << QString() << 17 << 0;
    }

    // Only a plain image name of the logger's own model is fetched, from the firmware folder.
    void imageNames()
    {
        QFETCH(QString, reply);
        QFETCH(int, model);
        QFETCH(int, kind);
        FirmwareLists::Request request;
        // The return value says whether the name was accepted. The request is looked at only in
        // that case, so nothing is demanded of its content after a refusal.
        QCOMPARE(FirmwareLists::ImageRequestFor(reply, quint16(model), &request), kind != 0);
        if (kind) {
            QCOMPARE(request.kind, kind);
            QCOMPARE(request.path, QStringLiteral("/Pemto/firmware/") + reply);
        }
    }

    // "Check Firmware" asks for the list, the named image is fetched and becomes the chosen file.
    void checkFirmwareFetchesTheNewestImage()
    {
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1LcdRi, QStringLiteral("R-5"), 5, 1);
        // The list ends with a line break on purpose. The image is expected under a path without
        // it, so the break has to be removed before the name is checked and used.
        Serve(QStringLiteral("p1LcdRiFirmware.txt"), "p1LcdRi_5_03a.pmf\r\n", QStringLiteral("p1LcdRi_5_03a.pmf"),
              CHexBuilder::MakeImage(Layout::Large, 5, 3, 'a'));
        // Earlier tests have left their requests in the shared server's log, so only the growth
        // from here on counts.
        const int before = int(m_server->Requests().size());

        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("R-5")), QString());
        dialog.Form()->m_pushButtonCheckFirmware->click();
        // The replies arrive through the event loop, hence the repeated check. The file is chosen
        // only after list and image have both come in, so the request count can be compared right
        // after it.
        QTRY_VERIFY(dialog.FirmwareFile().endsWith(QLatin1String("/p1LcdRi_5_03a.pmf")));
        QCOMPARE(m_server->Requests().size(), before + 2);
        QCOMPARE(Path(m_server->Requests().at(before)), QStringLiteral("/Pemto/firmware/p1LcdRiFirmware.txt"));
        QCOMPARE(Path(m_server->Requests().at(before + 1)), QStringLiteral("/Pemto/firmware/p1LcdRi_5_03a.pmf"));
        // A downloaded image sets the automatic mode, as a file handed over with SetFirmwareFile
        // does in the production run.
        QVERIFY(dialog.Automatic());
        QCOMPARE(dialog.Form()->m_lineEditNewFirmwareVersion->text(), QStringLiteral("5.03a"));
        QVERIFY(dialog.Form()->m_pushButtonUpgrade->isEnabled());
        QVERIFY(CFileNameSanitizer::IsInside(CServerLink::DownloadFolder(), dialog.FirmwareFile()));
    }

    // The words "drip", "stall" and "redirect" are switches the test reads to set up a special
    // answer. The requests column tells how far the exchange gets: 1 when the list already fails,
    // 2 when the image is asked for as well.
    void badDownloadsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("said"); // how the dialog's line begins
        // The text stops at the opening bracket because the test compares only the beginning; the
        // detail that follows is left open.
        const QString noImage = QStringLiteral("The file from the server is no firmware image: not saved (");
        const QString failed = QStringLiteral("Server request failed: ");
        QTest::newRow("error page as list") << QByteArray("<html><body>Not here</body></html>") << QByteArray() << 1
                                            << QStringLiteral("The server's firmware list names no firmware file.");
        QTest::newRow("empty list") << QByteArray() << QByteArray() << 1
                                    << QStringLiteral("The server's firmware list names no firmware file.");
        QTest::newRow("a list dripping") << QByteArray("drip") << QByteArray() << 1
                                         << failed + QStringLiteral("The server did not answer within 0.3 seconds. (the firmware list)");
        // 600 * 1024 is 614400 bytes, above the limit of 512 kB, so this row ends with the size
        // message and not with the one about an invalid image.
        QTest::newRow("600 KiB image") << QByteArray("p1Lcd_5_04a.pmf") << QByteArray(600 * 1024, char(0xFF)) << 2
                                       << failed + QStringLiteral("The answer is larger than the 512 kB such an answer may hold. "
                                                                  "(the firmware image p1Lcd_5_04a.pmf)");
        QTest::newRow("an image stalling") << QByteArray("p1Lcd_5_04a.pmf") << QByteArray("stall") << 2
                                           << failed + QStringLiteral("The server did not answer within 0.3 seconds. "
                                                                      "(the firmware image p1Lcd_5_04a.pmf)");
        QTest::newRow("an image sent elsewhere") << QByteArray("p1Lcd_5_04a.pmf") << QByteArray("redirect") << 2
                                                 << failed + QStringLiteral("The server sent the request on to https://127.0.0.1:1/"
                                                                            "p1Lcd_5_04a.pmf, which is not the configured server: "
                                                                            "it was not followed.");
        QTest::newRow("page as image") << QByteArray("p1Lcd_5_04a.pmf")
                                       << QByteArray("<!DOCTYPE html><html><body>login</body></html>") << 2 << noImage;
        QTest::newRow("Not Found with 200") << QByteArray("p1Lcd_5_04a.pmf") << QByteArray("Not Found") << 2 << noImage;
        QTest::newRow("empty body") << QByteArray("p1Lcd_5_04a.pmf") << QByteArray() << 2 << noImage;
        // The name and the start of the image are right, but only the first 0x30000 bytes, 196608,
        // are sent. The server delivers them as a complete answer, so the content check has to
        // notice the loss.
        QTest::newRow("cut image") << QByteArray("p1Lcd_5_04a.pmf")
                                   << CHexBuilder::MakeImage(Layout::Large, 5, 4, 'a').left(0x30000) << 2 << noImage;
        // A complete, well-formed image of 5.03a under the name of 5.04a: the version inside has
        // to agree with the name in the list.
        QTest::newRow("image of another version") << QByteArray("p1Lcd_5_04a.pmf")
                                                  << CHexBuilder::MakeImage(Layout::Large, 5, 3, 'a') << 2 << noImage;
    }

    // Nothing that is not an image of the right size is saved or chosen, and the open dialog
    // says why (the status line lies behind it).
    void badDownloadsAreRefused()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, body);
        QFETCH(int, requests);
        QFETCH(QString, said);
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1Lcd, QStringLiteral("L-5"), 5, 1);
        const QString image = QStringLiteral("/Pemto/firmware/p1Lcd_5_04a.pmf");
        // The ordinary reply is set first in each row; the branches below replace it for the
        // answers a plain reply cannot express.
        Serve(QStringLiteral("p1LcdFirmware.txt"), list, QStringLiteral("p1Lcd_5_04a.pmf"), body);
        // Short for the answers that never end, long enough for the others on a loaded machine.
        bench.app->m_serverLink->Downloader()->SetTimeout(list == "drip" || body == "stall" ? 300 : 20000);
        if (list == "drip")
            m_server->SetDrip(QStringLiteral("/Pemto/firmware/p1LcdFirmware.txt"), "p1Lcd_5_04a.pmf", 100);
        if (body == "stall")
            m_server->SetStall(image, CHexBuilder::MakeImage(Layout::Large, 5, 4, 'a'));
        // The redirect leads to another port on the same machine, which already counts as a server
        // other than the configured one.
        if (body == "redirect") {
            CTestHttpsServer::Reply elsewhere(302, "moved");
            elsewhere.location = "https://127.0.0.1:1/p1Lcd_5_04a.pmf";
            m_server->SetReply(image, elsewhere);
        }
        // The folder must start out empty, because the check below takes any file found in it as a
        // wrongly saved download.
        QDir(CServerLink::DownloadFolder()).removeRecursively();
        const int before = int(m_server->Requests().size());

        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("L-5")), QString());
        // The spy counts requests that have ended, failed ones included, and has to exist before
        // the click that starts the first.
        QSignalSpy finished(bench.app->m_serverLink, &CServerLink::RequestFinished);
        dialog.Form()->m_pushButtonCheckFirmware->click();
        QTRY_COMPARE(finished.size(), requests);
        // The expected number of requests has ended by now. The extra wait gives a surplus request
        // time to show up in the server's log before the count is compared.
        QTest::qWait(250);
        QCOMPARE(m_server->Requests().size(), before + requests);
        QVERIFY(dialog.FirmwareFile().isEmpty());
        QVERIFY(!(bench.app->m_serverFlags & ServerFileSaved));
        QVERIFY(QDir(CServerLink::DownloadFolder()).entryList(QDir::Files).isEmpty());
        const QString line = dialog.Form()->m_labelInfo->text();
        // On failure the whole line is printed, as a bare QVERIFY would only report that the
        // beginning did not match.
        QVERIFY2(line.startsWith(said), qPrintable(line));
        QVERIFY(!dialog.Form()->m_pushButtonUpgrade->isEnabled());
    }

    // A reply for a dialog that has closed is dropped; the next dialog starts clean.
    void replyAfterCloseIsDropped()
    {
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1Lcd, QStringLiteral("L-6"), 5, 1);
        Serve(QStringLiteral("p1LcdFirmware.txt"), "p1Lcd_5_05a.pmf", QStringLiteral("p1Lcd_5_05a.pmf"),
              CHexBuilder::MakeImage(Layout::Large, 5, 5, 'a'));
        QDir(CServerLink::DownloadFolder()).removeRecursively();
        QSignalSpy finished(bench.app->m_serverLink, &CServerLink::RequestFinished);
        const int before = int(m_server->Requests().size());
        {
            // The dialog lives only inside this block, so it is destroyed after both requests have
            // been started, and the replies are awaited outside.
            CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("L-6")), QString());
            dialog.Form()->m_pushButtonCheckFirmware->click();
            // The image is asked for by hand, as the list reply would, just before the close.
            bench.app->m_fileName = QStringLiteral("p1Lcd_5_05a.pmf");
            // Kind 13 is the p1Lcd image, as in the table of image names. The file name is set
            // beforehand, as the request itself carries only the kind and the address.
            bench.app->ServerRequest(13, CServerLink::ServerUrl(QStringLiteral("/Pemto/firmware/p1Lcd_5_05a.pmf")));
        }
        QTRY_COMPARE(finished.size(), 2);
        // The second signal argument is false for both requests: each one still reports its end,
        // but not as a success, even though the server holds valid content for both.
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(finished.at(1).at(1).toBool(), false);
        QVERIFY(bench.app->m_serverText.isEmpty());
        QVERIFY(!(bench.app->m_serverFlags & ServerFileSaved));
        QVERIFY(QDir(CServerLink::DownloadFolder()).entryList(QDir::Files).isEmpty());

        CFirmware next(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("L-6")), QString());
        // Gives a late reply time to reach the new dialog. The unchanged count of two requests
        // also shows that opening a dialog asks the server for nothing by itself.
        QTest::qWait(250);
        QVERIFY(next.FirmwareFile().isEmpty());
        QCOMPARE(m_server->Requests().size(), before + 2);
    }

    // The kind selects which file the test builds; an empty version means that none is shown. A
    // refused image therefore leaves the version field empty, whereas minor 0 is still displayed.
    void chosenFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("usable") << QStringLiteral("good") << QStringLiteral("4.03b") << true;
        QTest::newRow("minor 0") << QStringLiteral("minor0") << QStringLiteral("4.00a") << false;
        QTest::newRow("bad checksum") << QStringLiteral("checksum") << QString() << false;
        QTest::newRow("wrong size class") << QStringLiteral("size") << QString() << false;
        // The image of a p1Ri has the p1Lcd's size: its name tells it apart.
        QTest::newRow("another model's image") << QStringLiteral("p1Ri") << QString() << false;
        QTest::newRow("a name without a model") << QStringLiteral("nameless") << QString() << false;
        // The name fits the p1Lcd, but the image carries major 5 while the logger in the test has
        // major 4.
        QTest::newRow("HEX of another hardware version") << QStringLiteral("hex5") << QString() << false;
    }

    // A file is checked for this logger as it is chosen: Upgrade only for a usable image with a
    // version, and the reason shown otherwise.
    void chosenFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, version);
        QFETCH(bool, upgrade);
        CFakeDialogService dialogs;
        Bench bench;
        // The logger has major 4, which goes with the small layout; the tests with a major 5
        // logger use the large one.
        bench.Plug(Model::P1Lcd, QStringLiteral("C-4"), 4, 1);
        QString file;
        if (kind == QLatin1String("good")) {
            file = bench.Image(QStringLiteral("p1Lcd-good.pmf"), Layout::Small, 4, 3, 'b');
        } else if (kind == QLatin1String("minor0")) {
            file = bench.Image(QStringLiteral("p1Lcd-zero.pmf"), Layout::Small, 4, 0, 'a');
        } else if (kind == QLatin1String("checksum")) {
            file = bench.home.filePath(QStringLiteral("p1Lcd-bad.hex"));
            // Written record by record, because this file has to be broken inside and a complete
            // image from the bench would not be.
            QVERIFY(CHexBuilder(Layout::Small).Record(0, 0, QByteArray(16, 'x'), true).End().WriteTo(file));
        } else if (kind == QLatin1String("p1Ri")) {
            file = bench.Image(QStringLiteral("p1Ri_4_03b.pmf"), Layout::Small, 4, 3, 'b');
        } else if (kind == QLatin1String("nameless")) {
            file = bench.Image(QStringLiteral("firmware.pmf"), Layout::Small, 4, 3, 'b');
        } else if (kind == QLatin1String("hex5")) {
            file = bench.Image(QStringLiteral("p1Lcd_5_03a.hex"), Layout::Small, 5, 3, 'a');
        } else {
            // Reached by the "size" row: a large image, sound in itself, offered to a logger that
            // takes the small layout.
            file = bench.Image(QStringLiteral("p1Lcd-large.pmf"), Layout::Large, 5, 3, 'a');
        }
        // Taken after the test file was written and before the dialog sees it, so a later
        // difference can only come from handling the choice.
        const QStringList before = QDir(bench.home.path()).entryList(QDir::Files);
        // The answer has to be queued before the click, since the dialog's file question is
        // answered from this list.
        dialogs.fileAnswers << file;
        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("C-4")), QString());
        dialog.Form()->m_pushButtonFirmwareFile->click();

        // A refused file still stays chosen and its path visible; the refusal shows in the missing
        // version, the reason and the disabled button.
        QCOMPARE(dialog.FirmwareFile(), file);
        QCOMPARE(dialog.Form()->m_lineEditNewFirmwareFile->text(), file);
        QCOMPARE(dialog.Form()->m_lineEditNewFirmwareVersion->text(), version);
        QCOMPARE(dialog.Form()->m_pushButtonUpgrade->isEnabled(), upgrade);
        // Minor 0 is the odd case: Upgrade stays disabled, yet no problem is reported. For the
        // other rows a disabled button must come with a reason.
        QCOMPARE(dialog.FileProblem().isEmpty(), upgrade || kind == QLatin1String("minor0"));
        if (!dialog.FileProblem().isEmpty())
            QCOMPARE(dialog.Form()->m_labelInfo->text(), dialog.FileProblem());
        // A refused file leaves nothing beside it (no ".pmf" of a refused HEX file).
        if (!upgrade)
            QCOMPARE(QDir(bench.home.path()).entryList(QDir::Files), before);
        // The picker's choice is not remembered for the next dialog.
        QVERIFY(bench.app->m_savedFilePath.isEmpty());
    }

    // A dropped file is taken and remembered; a drag without files is refused.
    void dropTakesTheFile()
    {
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1Lcd, QStringLiteral("P-4"), 4, 1);
        const QString file = bench.Image(QStringLiteral("p1Lcd-drop.pmf"), Layout::Small, 4, 3, 'b');
        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("P-4")), QString());

        // The events keep only a pointer to the mime data, so both objects are locals that outlive
        // the events using them.
        QMimeData text;
        text.setText(QStringLiteral("no file"));
        QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event at once, so whether it was accepted can be read right after
        // the call, without running the event loop.
        QCoreApplication::sendEvent(&dialog, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile(file) });
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.FirmwareFile(), file);
        // Here the drop differs from the file picker, which leaves this path empty.
        QCOMPARE(bench.app->m_savedFilePath, file);
        QCOMPARE(dialog.Form()->m_lineEditNewFirmwareVersion->text(), QStringLiteral("4.03b"));
        QVERIFY(dialog.Form()->m_pushButtonUpgrade->isEnabled());
    }

    // The production run: the file handed over, the procedure started at once, the dialog
    // closing itself at the end.
    void productionRunClosesTheDialog()
    {
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1Lcd, QStringLiteral("A-5"), 5, 1);
        const QString file = bench.Image(QStringLiteral("p1Lcd-prod.pmf"), Layout::Large, 5, 4, 'c');
        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("A-5")), QString());
        // Handing the file over this way turns on the automatic mode, which the next line confirms
        // before the procedure is started.
        dialog.SetFirmwareFile(file);
        QVERIFY(dialog.Automatic());
        dialog.UpgradeStep(true);
        // The trace is compared before ticking begins, so it holds just the steps taken by the
        // starting call itself.
        QCOMPARE(dialog.Upgrade().Trace(), (QList<int> { 1, 10 }));
        QCOMPARE(dialog.Form()->m_labelInfo->text(), QStringLiteral("Upload Firmware"));
        QVERIFY(!dialog.Form()->m_pushButtonUpgrade->isEnabled());

        // From here on the ticks carry the procedure forward. Started earlier, they could have
        // moved the trace and the info line on before they were compared.
        bench.StartTicking();
        dialog.show();
        // Nothing in the test closes the dialog, so its disappearing within 20 seconds is the
        // result being tested.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Upgrade().StatusText(), QStringLiteral("Upgrade done..."));
    }

    // From the button the dialog stays open and does not offer the same run again.
    void upgradeButtonKeepsTheDialogOpen()
    {
        CFakeDialogService dialogs;
        Bench bench;
        bench.Plug(Model::P1Lcd, QStringLiteral("B-5"), 5, 1);
        const QString file = bench.Image(QStringLiteral("p1Lcd-button.pmf"), Layout::Large, 5, 4, 'c');
        // The file comes in through the constructor this time, and the button must be enabled
        // without any further choice.
        CFirmware dialog(bench.app.get(), &bench.host, *bench.Find(QStringLiteral("B-5")), file);
        QVERIFY(dialog.Form()->m_pushButtonUpgrade->isEnabled());
        bench.StartTicking();
        dialog.show();
        dialog.Form()->m_pushButtonUpgrade->click();
        // The bar standing at 50 marks the end of this run. Waiting for that value is safer than
        // waiting for state 0, which a procedure not yet started could show as well.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.Form()->m_progressBarUpgrade->value(), 50, 20000);
        QCOMPARE(dialog.Upgrade().State(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Form()->m_labelInfo->text(), QStringLiteral("Upgrade done..."));
        QVERIFY(!dialog.Form()->m_pushButtonUpgrade->isEnabled());
        // The logger began at 5.1 and the image is 5.04c, so the field must have been refreshed
        // after the upgrade.
        QCOMPARE(dialog.Form()->m_lineEditCurrentFirmwareVersion->text(), QStringLiteral("5.04c"));
    }

    // From the window: its loop finds the logger again and its configuration tab goes back onto
    // the upgraded logger, read back and verified.
    void upgradeFromTheWindow()
    {
        CFakeDialogService dialogs;
        // Replaces the template writer with one that writes fixed bytes, so that the document on
        // the drive can later be compared with known content.
        MainWindow::SetLoggerTemplateWriter([](CMainApp*, LoggerEntry&, const QString& path, QString*) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(kTemplate) == kTemplate.size();
        });
        QTemporaryDir home;
        MainWindow window;
        CMainApp* app = window.App();
        app->m_settings.HomePath = home.path();
        app->m_settings.automtion = 0;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("W-5")).SetVersion(5, 1).SetValues({ 20.0, 21.0 }).Build());
        // The document starts out as the template plus 64 spaces. After the upgrade only its
        // beginning is compared, so the length of the padding does not matter.
        drive.SetPdf(kTemplate + QByteArray(64, ' '));
        drive.PlayFirmware(Firmware::P1, Bench::Slow());
        // No tick is given by hand here: the window's own loop has to find the drive, which is why
        // up to 5 seconds are allowed.
        QTRY_COMPARE_WITH_TIMEOUT(app->m_loggers.size(), 1, 5000);
        window.UpdateWindow();
        const QString file = home.filePath(QStringLiteral("p1Lcd-w.pmf"));
        QVERIFY(CHexBuilder::WriteFile(file, CHexBuilder::MakeImage(Layout::Large, 5, 6, 'e')));
        // The remembered path is how the image reaches a dialog the window creates itself; the
        // handler below clicks Upgrade without choosing a file.
        app->m_savedFilePath = file;

        // Starts as failed, so the check at the end also fails if the handler never meets the
        // firmware dialog.
        bool failed = true;
        QString status;
        // Stands in for the modal run of a dialog. It refers to locals of this test, which is fine
        // as long as it is called while the action is being triggered.
        dialogs.dialogHandler = [&](QObject* object) {
            auto* dialog = qobject_cast<CFirmware*>(object);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->show();
            dialog->Form()->m_pushButtonUpgrade->click();
            // Waiting this way keeps the event loop running, which the upgrade needs to advance.
            // State 0 means that the procedure is no longer at work.
            QTest::qWaitFor([dialog] { return dialog->Upgrade().State() == 0; }, 30000);
            failed = dialog->Upgrade().Failed();
            status = dialog->Upgrade().StatusText() + QLatin1Char(' ') + dialog->Upgrade().ErrorText();
            return int(QDialog::Accepted);
        };
        window.Form()->m_actionFirmware->trigger();
        // The writer is set on the class and would outlast this test. It is put back ahead of the
        // closing checks, as a failing check returns at once.
        MainWindow::SetLoggerTemplateWriter(nullptr);
        QVERIFY2(!failed, qPrintable(status));
        // Exactly one upgrade: finding the logger again afterwards must not start a second run.
        QCOMPARE(drive.Upgrades(), 1);
        QVERIFY(drive.Pdf().startsWith(kTemplate));
        QVERIFY(!QFile::exists(CFirmwareUpgrade::TemplatePath()));
    }

    // The Firmware action opens the dialog only for a current, connected logger and with the
    // right to configure.
    void firmwareAction()
    {
        CFakeDialogService dialogs;
        // Counts only firmware dialogs; another dialog is turned down without being counted, so it
        // cannot pass for a wrong opening.
        int opened = 0;
        dialogs.dialogHandler = [&opened](QObject* dialog) {
            if (qobject_cast<CFirmware*>(dialog))
                ++opened;
            return int(QDialog::Rejected);
        };
        MainWindow window;
        CMainApp* app = window.App();
        // With no logger in the list, the action must have no effect.
        window.Form()->m_actionFirmware->trigger();
        QCOMPARE(opened, 0);

        auto drive = std::make_unique<CSimLoggerDrive>(QStringLiteral("p1Lcd"));
        drive->SetDataFile(CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("W-1")).SetValues({ 20.0 }).Build());
        // The entry is put together by hand and not found by the window's loop, so model, data,
        // connection and current index are set one by one.
        LoggerEntry entry;
        entry.SetModel(new Cp1Lcd(app));
        entry.ModelAs<Cp1Lcd>()->m_dataFilePath = drive->DataFilePath();
        // Reading the data file has to come before FillLoggerEntry, which takes what the model has
        // read over into the entry.
        QVERIFY(entry.ModelAs<Cp1Lcd>()->ReadLoggerFile(entry.ModelAs<Cp1Lcd>()->m_dataFilePath));
        entry.ModelAs<Cp1Lcd>()->FillLoggerEntry(entry);
        entry.m_connected = true;
        app->m_loggers.append(entry);
        app->m_currentIndex = 0;
        // Brings the action's enabled state up to date with the list. Triggering a disabled
        // QAction does nothing, so without this the next check could not succeed.
        window.UpdateWindow();
        QVERIFY(window.Form()->m_actionFirmware->isEnabled());
        window.Form()->m_actionFirmware->trigger();
        QCOMPARE(opened, 1);

        // User administration on and nobody logged in: refused by the slot itself.
        app->m_settings.modeUAEnable = 1;
        // The window is not updated after the setting changes, so the action can still be enabled
        // and the refusal has to come from the slot, seen in the unchanged count and the message.
        window.Form()->m_actionFirmware->trigger();
        QCOMPARE(opened, 1);
        QCOMPARE(dialogs.MessageTexts().last(), QStringLiteral("You are not allowed to configure loggers."));
    }
};

// Supplies main() with an application object and runs the private slots in the order they are
// declared, using a slot ending in _data as the table for the test of the same name.
QTEST_MAIN(TestFirmwareDialog)
#include "tst_firmwaredialog.moc"
