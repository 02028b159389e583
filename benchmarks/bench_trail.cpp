// The audit trail's check over all days, at one month, one year and ten years of three entries a
// day: the check alone, opening the folder (what every login and start does), and an audited
// action as the window makes it on a day of its own (the day's first entry, then the day's state
// shown), beside the same action followed by the check over all days. Beside them the bare
// work: reading every day's two files and working out each entry's link; and a login as the
// window makes it, with the check over all days an administrator sees. Each figure also gives
// the growth exponent from the size before it (1: linear; 2: the square of the days).
#include "benchmarks/benchmarkmain.h"

#include "base/cclock.h"
#include "tests/fixtures/trailyears.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/userentry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>

namespace {
const QDate First(2016, 1, 1);

QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

// One folder per size, written once.
QString Folder(int days)
{
    static std::map<int, QString> folders;
    auto it = folders.find(days);
    if (it == folders.end()) {
        const QString folder = Home().path() + QStringLiteral("/ua%1").arg(days);
        if (!TrailYears::Write(folder, First, days))
            qFatal("The trail could not be written");
        it = folders.emplace(days, folder).first;
    }
    return it->second;
}

// The mean seconds of an iteration, and the exponent against the size run before it.
void Report(benchmark::State& state, const char* family, double seconds)
{
    static std::map<std::string, std::map<double, double>> before; // family: days, seconds
    const double days = double(state.range(0));
    const double perIteration = seconds / double(state.iterations());
    std::map<double, double>& sizes = before[family];
    const auto smaller = sizes.lower_bound(days);
    if (smaller != sizes.begin())
        state.counters["exponent"] = std::log(perIteration / std::prev(smaller)->second) / std::log(days / std::prev(smaller)->first);
    sizes[days] = perIteration;
    state.counters["days"] = days;
}

void BM_TrailCheck(benchmark::State& state)
{
    const QString folder = Folder(int(state.range(0)));
    CUserStore store;
    store.OpenFolder(folder, true);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CUserStore::TrailCheck check = store.CheckAuditTrail();
        seconds += timer.nsecsElapsed() / 1e9;
        if (check.days != state.range(0) || !check.IsClean())
            state.SkipWithError("the trail does not check whole");
        benchmark::DoNotOptimize(check);
    }
    Report(state, "check", seconds);
}

void BM_TrailOpenFolder(benchmark::State& state)
{
    const QString folder = Folder(int(state.range(0)));
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CUserStore store;
        store.OpenFolder(folder, true);
        seconds += timer.nsecsElapsed() / 1e9;
    }
    Report(state, "open", seconds);
}

// An audited action as the window makes it, each on a day of its own: the day's first entry (the
// day's file and chain begun, linked to the day before), then the check of the day it went into
// and of the chain's end (whole: the check over all days, as the window made it after every entry
// before). Each iteration takes the day after the one before, in a copy of the trail per size, so
// the trail is its size when the run starts and a few days longer at its end; "days" is its size
// at the start. A fixed count of iterations keeps that growth the same for every size.
constexpr int kActionIterations = 12;

void TrailAuditedAction(benchmark::State& state, bool whole)
{
    const int days = int(state.range(0));
    // Both ways go on in one copy per size: a second copy's anchors would only make the secrets
    // file larger. The next day free in each copy.
    static std::map<int, QDate> nextDay;
    const QString folder = Home().path() + QStringLiteral("/action%1").arg(days);
    if (!nextDay.count(days)) {
        if (!TrailYears::Write(folder, First, days))
            qFatal("The trail could not be written");
        nextDay.emplace(days, First.addDays(days));
    }
    QDate& day = nextDay[days];
    CClock::SetNow(QDateTime(day, QTime(9, 0)));
    CUserStore store;
    store.OpenFolder(folder, true);
    double seconds = 0;
    for (auto _ : state) {
        CClock::SetNow(QDateTime(day, QTime(9, 0)));
        QElapsedTimer timer;
        timer.start();
        const bool written = store.AddAuditTrail(QStringLiteral("Settings changed"));
        const AuditChain::Result result = whole ? store.VerifyAuditTrail(day) : store.VerifyAfterEntry(day);
        seconds += timer.nsecsElapsed() / 1e9;
        if (!written || result.state != AuditChain::Result::Intact)
            state.SkipWithError("the entry was not written whole");
        day = day.addDays(1);
    }
    CClock::Reset();
    Report(state, whole ? "action, whole check" : "action", seconds);
}

void BM_TrailAuditedAction(benchmark::State& state)
{
    TrailAuditedAction(state, false);
}

void BM_TrailAuditedActionWholeCheck(benchmark::State& state)
{
    TrailAuditedAction(state, true);
}

// A login of the administrator as the window makes it, each on a day of its own, in a copy of the
// trail per size with its users file: the user's pause looked up, the password checked, the
// login recorded in the users file, the "Login" entry with the check of its day, and the check
// over all days that an administrator sees at the login. "days" is the trail's size at the start.
constexpr int kLoginIterations = 6;

void BM_TrailLogin(benchmark::State& state)
{
    const int days = int(state.range(0));
    static std::map<int, QDate> nextDay;
    const QString folder = Home().path() + QStringLiteral("/login%1").arg(days);
    const QString password = QStringLiteral("Admin1xx");
    if (!nextDay.count(days)) {
        TrailYears::ConfigureKey();
        const QDate today = First.addDays(days);
        CClock::SetNow(QDateTime(today, QTime(8, 0)));
        QDir().mkpath(folder);
        CUserStore writer;
        writer.OpenFolder(folder, true);
        UserEntry admin;
        admin.userName = UserEntry::AdminName;
        admin.firstName = QStringLiteral("Ann");
        admin.lastName = QStringLiteral("Admin");
        admin.password = CUserStore::ProtectPassword(password);
        admin.employeeNumber = QStringLiteral("0");
        admin.expiry = QDateTime(today.addYears(5), QTime(0, 0));
        admin.passwordRenewal = today.addYears(5);
        admin.flags = UserEntry::Administrator | UserEntry::Active | UserEntry::UnblockedByAdministrator;
        writer.m_users = { admin };
        if (!writer.SaveUsers(writer.m_usersFile) || !TrailYears::Write(folder, First, days))
            qFatal("The trail could not be written");
        nextDay.emplace(days, today.addDays(1));
    }
    QDate& day = nextDay[days];
    CClock::SetNow(QDateTime(day, QTime(8, 0)));
    CUserStore store;
    store.OpenFolder(folder, true);
    double seconds = 0;
    for (auto _ : state) {
        CClock::SetNow(QDateTime(day, QTime(8, 0)));
        store.m_currentUser = -1; // as the logout before it left it
        QElapsedTimer timer;
        timer.start();
        const QString name = UserEntry::AdminName;
        bool done = store.LoginWaitSeconds(name) == 0;
        const int index = done ? store.Login(name, password) : -1;
        done = index >= 0 && store.RecordLoginResult(name, true) && store.SetCurrentUser(store.FindUserByName(name))
            && store.AddAuditTrail(QStringLiteral("Login"));
        const AuditChain::Result result = store.VerifyAfterEntry(day);
        const CUserStore::TrailCheck check = store.CheckAuditTrail();
        seconds += timer.nsecsElapsed() / 1e9;
        if (!done || result.state != AuditChain::Result::Intact || !check.IsClean())
            state.SkipWithError("the login did not go through whole");
        day = day.addDays(1);
    }
    CClock::Reset();
    Report(state, "login", seconds);
}

void BM_TrailBare(benchmark::State& state)
{
    const QString folder = Folder(int(state.range(0)));
    const QByteArray key = QByteArray::fromHex(TrailYears::KeyHex.toLatin1());
    CUserStore paths;
    paths.OpenFolder(folder, true);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int links = 0;
        for (const QDate& day : AuditDays::DaysIn(folder)) {
            QFile text(paths.AuditFilePath(day));
            QFile chain(paths.AuditChainPath(day));
            if (!text.open(QIODevice::ReadOnly) || !chain.open(QIODevice::ReadOnly))
                continue;
            const QByteArray lines = chain.readAll();
            const QByteArray bytes = text.readAll();
            QByteArray link = AuditChain::LastLink(lines.left(lines.indexOf('\n') + 1), day);
            for (const QByteArray& entry : AuditChain::Entries(bytes, lines, AuditChain::LineCount(lines))) {
                link = AuditChain::Link(key, link, entry);
                ++links;
            }
        }
        seconds += timer.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(links);
    }
    Report(state, "bare", seconds);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(30)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(BM_TrailBare)->Apply(Sizes);
BENCHMARK(BM_TrailCheck)->Apply(Sizes);
BENCHMARK(BM_TrailOpenFolder)->Apply(Sizes);
BENCHMARK(BM_TrailAuditedAction)->Apply(Sizes)->Iterations(kActionIterations);
BENCHMARK(BM_TrailAuditedActionWholeCheck)->Apply(Sizes)->Iterations(kActionIterations);
BENCHMARK(BM_TrailLogin)->Apply(Sizes)->Iterations(kLoginIterations);

int main(int argc, char** argv)
{
    // The settings, the secrets and the configuration of a home of its own.
    qputenv("HOME", Home().path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (Home().path() + QStringLiteral("/config")).toUtf8());
    return RunBenchmarks(argc, argv);
}
