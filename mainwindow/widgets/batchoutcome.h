#pragma once

#include <QString>
#include <QStringList>

class MainWindow;

// What a batch of files (text, CSV or PDF, one beside each selected record) says once it is
// done: "Saved:" for each file written (failed holds an empty text for it), every file it could
// not write (failed's texts after the failures found before it started) in one box, and, when it
// was cancelled before the last file, the cancel text ("%1 of %2").
void ShowBatchOutcome(MainWindow& window, const QStringList& paths, const QStringList& failed, QStringList failures,
                      const QString& cancelled);
