// Writes the fuzzer's seed corpus into a folder. Usage: fuzz_seeds FOLDER
#include "fuzz/fuzzseeds.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    for (const auto& [name, bytes] : FuzzSeeds()) {
        QFile file(folder.filePath(name));
        ok &= file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    return ok ? 0 : 1;
}
