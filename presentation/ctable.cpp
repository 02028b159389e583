#include "presentation/ctable.h"

#include <QTableWidget>

// The sections of the report come with the report table; until then the table is only cleared.
void CTable::PrepareTable(QTableWidget* table, const QList<int>&)
{
    table->clear();
    table->setColumnCount(0);
    table->setRowCount(0);
}

void CTable::FillTable(QTableWidget*, const QList<int>&)
{
}
