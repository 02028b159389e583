// Writes the seed inputs of fuzz targets, each into its own folder.
// Usage: fuzz_seeds FOLDER TARGET...   (FOLDER/TARGET/seed-...)
//        fuzz_seeds --compare-settings COUNT SEED   COUNT settings files made from the seed's
//        tricky pieces, each read by the settings reader and the settings class alike (a
//        difference aborts with the file)
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"
#include "tests/fixtures/settingsfilebuilder.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int CompareSettings(int count, quint32 seed)
{
    SettingsFileBuilder::Tricky files(seed);
    int compared = 0;
    for (int i = 0; i < count; ++i)
        compared += Fuzz::CheckSettingsValues(files.Next()) ? 1 : 0;
    std::printf("seed %u: %d files read alike, %d refused by the reader\n", seed, compared, count - compared);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--compare-settings") == 0) {
        Fuzz::InitializeProcess();
        return CompareSettings(std::atoi(argv[2]), quint32(std::strtoul(argv[3], nullptr, 10)));
    }
    if (argc < 3) {
        std::fputs("usage: fuzz_seeds FOLDER TARGET...\n", stderr);
        return 2;
    }
    Fuzz::InitializeProcess();
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const QString target = QString::fromLocal8Bit(argv[i]);
        QDir folder(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + target);
        if (!folder.mkpath(QStringLiteral(".")))
            return 1;
        const FuzzSeedList seeds = FuzzSeeds(target);
        if (seeds.isEmpty()) {
            std::fprintf(stderr, "fuzz_seeds: no seeds for %s\n", argv[i]);
            ok = false;
        }
        for (const auto& [name, bytes] : seeds) {
            QFile file(folder.filePath(name));
            ok &= file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        }
    }
    return ok ? 0 : 1;
}
