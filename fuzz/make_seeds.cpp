// Writes the seed inputs of fuzz targets, each into its own folder.
// Usage: fuzz_seeds FOLDER TARGET...   (FOLDER/TARGET/seed-...)
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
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
