// A profile file the user imports (JSON): refused whole or taken whole, with identifiers that
// fit the header's field; what is taken, exported again, reads back the same (a share of the
// inputs: the round trip costs three readings).
#include "mainwindow/profileexchange.h"
#include "fuzz/fuzztarget.h"

namespace {

void Run(const QByteArray& input)
{
    QList<ProfileEntry> profiles { ProfileEntry() };
    const QList<ProfileEntry> before = profiles;
    QString error;
    if (!ProfileExchange::Parse(input, &profiles, &error)) {
        if (error.isEmpty())
            Fuzz::Fail("a profile file refused without a reason");
        if (profiles.size() != before.size())
            Fuzz::Fail("a refused profile file changed the profiles");
        return;
    }
    if (profiles.size() > ProfileExchange::MaxProfiles)
        Fuzz::Fail("more profiles than allowed");
    for (const ProfileEntry& p : profiles) {
        if (!ProfileExchange::IdFits(p.id))
            Fuzz::Fail("a profile identifier the header cannot hold whole", p.id);
    }
    if (!Fuzz::Sampled(input, 32))
        return;
    // Exported and imported again, the list exports to the same document.
    const QByteArray once = ProfileExchange::ToDocument(profiles);
    QList<ProfileEntry> back;
    if (!ProfileExchange::Parse(once, &back, &error))
        Fuzz::Fail("an exported profile file that does not import", error);
    if (ProfileExchange::ToDocument(back) != once)
        Fuzz::Fail("profiles exported and imported again differ");
}

void Parse(const QByteArray& input)
{
    QList<ProfileEntry> profiles { ProfileEntry() };
    QString error;
    ProfileExchange::Parse(input, &profiles, &error);
}

} // namespace

PEMTO_FUZZ_TARGET(profiles, nullptr, &Run, &Parse, { ParseReach::Reader::Profiles },
                  ProfileExchange::MaxFileSize)
