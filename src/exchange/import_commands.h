#pragma once

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/foreign/open_source.h"

class QWidget;

namespace zv::exchange
{

// One import command of a master window's "Import" menu: where the source comes from.
struct ImportQuelle {
    foreign::SourceKind kind = foreign::SourceKind::Database;
    QString pattern;      // "*.mdb", "*.dbf", "*.db", "*.xls"
    QString emptyMessage; // shown when the chosen table holds no rows
    bool access = false;  // the Access picker (TabAusw) for every source with a table
};

// Lets the user choose the file and the table, and shows the wizard of `kind` on it.
void importiereAusDatenbank(QWidget* parent, const MasterDataKind& kind, const ImportQuelle& quelle);
// "Textdatei (;)": the file, its header line, the wizard.
void importiereAusTextdatei(QWidget* parent, const MasterDataKind& kind);

// Registers the import commands of the customer menu (mnuKunImp1 ...), the supplier window
// (mnuImport1 ..., mnuImpExcel3 ...) and the article window (ArtikelImport1 ...).
void registerExchangeWindows();

} // namespace zv::exchange
