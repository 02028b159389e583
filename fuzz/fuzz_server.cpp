// The server's replies as the server link takes them: the update text, a firmware list and the
// image it names, calibration information, a calibration file and calibration coefficients.
// Input: the text reply, then (after the separator line) a downloaded file, then one byte that picks
// the request that was pending (its value modulo 6). Nothing is ever sent: no server is
// configured.
#include "settings/appsettings.h"
#include "calibration/calibrationexchange.h"
#include "base/cfilenamesanitizer.h"
#include "server/cserverlink.h"
#include "server/cserverlinkhost.h"
#include "base/cstringcipher.h"
#include "calibration/firmwarelists.h"
#include "loggers/headers/loggerentry.h"
#include "fuzz/fuzztarget.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"


#include <cstring>
#include <memory>

namespace {

// A refused calibration leaves the header as it was.
template <class Block, typename Set>
void SetInto(const char* what, Set set)
{
    Block header {};
    const Block before = header;
    QString error;
    if (!set(header, &error) && std::memcmp(header.raw, before.raw, sizeof(header.raw)) != 0)
        Fuzz::Fail(what);
}

// What the window does with the replies, without a window: the calibration into every model's
// header, the dates checked, a calibration file read from where the window stores it.
class Host : public CServerLinkHost
{
public:
    const LoggerEntry* CurrentLogger() const override { return &m_record; }
    AppSettings& Settings() override { return m_settings; }
    void EndCalUiUpdate() override {}
    void CloudSetCalibration() override
    {
        const CalibrationData& cal = m_settings.calibrationData;
        P1LcdConfigBlock lcd {};
        CalibrationExchange::SetP1Lcd(lcd, cal);
        P1RiConfigBlock ri {};
        CalibrationExchange::SetP1Ri(ri, cal, m_ambient);
        SetInto<P1LcdRiConfigBlock>("a refused calibration changed a p1LcdRi header",
                                    [&cal](P1LcdRiConfigBlock& h, QString* error) {
                                        return CalibrationExchange::SetP1LcdRi(h, cal, error);
                                    });
        SetInto<TuvoConfigBlock>("a refused calibration changed a Tuvo header",
                                 [&cal](TuvoConfigBlock& h, QString* error) {
                                     return CalibrationExchange::SetTuvo(h, cal, error);
                                 });
    }
    void OnCalibrationDatesReply(const QString& part) override
    {
        QDate date;
        bool due = false;
        if (CalibrationExchange::ParseDatesField(part, &date, &due) && !date.isValid())
            Fuzz::Fail("a calibration date taken that is no date");
    }
    // A calibration the link accepted is a whole calibration of the logger asked for.
    void OnSensorCalibrationReply(const CalibrationData& received) override
    {
        if (received.sensorId.trimmed() != m_record.m_serial)
            Fuzz::Fail("a calibration taken for another sensor", received.sensorId);
        m_settings.calibrationData = received;
    }
    void RebuildGraphIfRequested() override {}

    void Reset(bool ambient)
    {
        m_settings = AppSettings();
        m_record = LoggerEntry();
        m_record.m_serial = QStringLiteral("1M00042");
        m_record.m_description = QStringLiteral("Freezer 3");
        m_ambient = ambient;
        m_record.m_deviceName = ambient ? QStringLiteral("p1HT") : QStringLiteral("p1Ri");
    }

private:
    AppSettings m_settings;
    LoggerEntry m_record;
    bool m_ambient = false;
};

struct Link
{
    ServerLinkState state;
    Host host;
    CStringCipher cipher { 0x0123456789ABCDEFull };
    std::unique_ptr<CServerLink> link;
};
Link* g_link = nullptr;

void Initialize()
{
    static Link link;
    link.link = std::make_unique<CServerLink>(link.state, link.host, link.cipher);
    g_link = &link;
}

// A downloaded image is saved in the download folder under the name the list gave, and
// nowhere else; a saved one is removed for the next input.
void CheckDownloads(const ServerLinkState& state, const QByteArray& payload)
{
    const QString folder = CServerLink::DownloadFolder();
    const QStringList files = Fuzz::FileNames(folder);
    if (!(state.m_serverFlags & ServerFileSaved)) {
        if (!files.isEmpty())
            Fuzz::Fail("a download written that was not taken");
        return;
    }
    if (files.size() != 1 || folder + QLatin1Char('/') + files.first() != state.m_savedFilePath
        || !CFileNameSanitizer::IsInside(folder, state.m_savedFilePath))
        Fuzz::Fail("a download saved outside the download folder", state.m_savedFilePath);
    if (Fuzz::ReadFile(state.m_savedFilePath) != payload)
        Fuzz::Fail("a download saved with other bytes than received");
    Fuzz::EmptyFolder(folder);
}

// A request for the dates again reads nothing of its reply: no choice leads there.
template <bool checked>
void Read(const QByteArray& input)
{
    Link& l = *g_link;
    // The choice byte is no part of the reply: a text reply ends as the server ends it.
    const QList<QByteArray> parts = Fuzz::Split(input.isEmpty() ? input : input.chopped(1), 2);
    const quint8 choice = Fuzz::Choice(input);
    const QString text = QString::fromUtf8(parts.at(0));
    l.state = ServerLinkState();
    l.host.Reset(choice & 0x80);

    switch (choice % 6) {
    case 0:
        l.state.m_manualUpdateCheck = true;
        l.link->ParseUpdateInfo(text);
        break;
    case 1:
        l.state.m_serverFlags = ServerCalInfoPending;
        l.link->ReadFromServer(text);
        break;
    case 2:
        l.state.m_serverFlags = ServerCalFilePending | ServerWriteCalibration;
        l.link->ReadFromServer(text);
        break;
    case 3:
        l.state.m_serverFlags = ServerCoefficientsPending;
        l.link->ReadFromServer(text);
        break;
    default: {
        // A firmware list, then the image it names, as the firmware dialog asks for them.
        l.state.m_serverFlags = ServerTextPending;
        l.link->ReadFromServer(text);
        const quint16 models[] = { 16, 17, 18, 33 };
        FirmwareLists::Request request;
        if (FirmwareLists::ImageRequestFor(l.state.m_serverText, models[(choice >> 3) % 4], &request))
            l.state.m_fileName = l.state.m_serverText;
        else if (choice % 6 == 5)
            l.state.m_fileName = l.state.m_serverText; // a name from elsewhere: still only a name
        l.state.m_serverFlags |= ServerFilePending;
        const QByteArray payload = parts.size() > 1 ? parts.at(1) : QByteArray();
        l.link->ReceivedData(payload);
        if (checked)
            CheckDownloads(l.state, payload);
        else if (l.state.m_serverFlags & ServerFileSaved)
            Fuzz::EmptyFolder(CServerLink::DownloadFolder());
        break;
    }
    }
}

} // namespace

PEMTO_FUZZ_TARGET(server, &Initialize, &Read<true>, &Read<false>,
                  { ParseReach::Reader::ServerUpdate, ParseReach::Reader::ServerCalibrationInfo,
                    ParseReach::Reader::ServerCalibrationReply, ParseReach::Reader::CalibrationFile,
                    ParseReach::Reader::FirmwareList, ParseReach::Reader::FirmwareDownload },
                  Fuzz::InputFor(qMax<qint64>(CalibrationExchange::kMaxReplyBytes, FirmwareLists::kMaxImageBytes), 2))
