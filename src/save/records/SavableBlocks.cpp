/*
 * Erases a block's records by visiting each field of SavableBlocks; the field's type picks the
 * Erase overload.
 */
#include "save/records/SavableBlocks.h"

#include "save/file/RecordFields.h"

namespace brindlecot {

namespace {

template <class Record>
void Erase(LayerTables<Record>& tables, Site site) {
    tables[site.layer].Erase(site.cell);
}

// Wins over the template, so the names stay.
void Erase(LayerTables<std::string>& /*names*/, Site) {}
void Erase(OrderedMap<int, SavableTree>& /*trees*/, Site) {}

}  // namespace

void SavableBlocks::EraseRecordsAt(Site site) {
    ForEachField(*this, [site](std::string_view, auto& table, NumberRange) { Erase(table, site); });
}

}  // namespace brindlecot
