#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class CMainApp;
struct LoggerEntry;

// A small logger PDF template in the template form (one value placeholder), and a template
// writer that writes it, for tests that configure loggers without the PDF engine's templates.
namespace SmallTemplate {

inline const QByteArray kBytes =
    "%PDF-1.4\n% logger template\n1 0 obj << >> endobj\nBT (Logger:) Tj (xx       012) Tj ET\n%%EOF\n";

inline bool Write(CMainApp*, LoggerEntry&, const QString& path, QString*)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kBytes) == kBytes.size();
}

} // namespace SmallTemplate
