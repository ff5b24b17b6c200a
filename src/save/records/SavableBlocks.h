#pragma once

#include <string>

#include "core/Site.h"
#include "save/records/BlockRecords.h"
#include "save/records/LayerTables.h"

namespace brindlecot {

/// The records of all blocks. A block adds its entries at its first set-up, and keeps a reference to each;
/// the world erases them when the block is removed. One block may own entries in several tables.
struct SavableBlocks {
    /// Erases every block record at the site. The block's name in `baseBlockDictionary` stays.
    void EraseRecordsAt(Site site);

    LayerTables<SavablePlant> savablePlantDictionary;
    LayerTables<bool> toggleBlockDictionary;
    LayerTables<int> intBlockDictionary;
    LayerTables<float> floatBlockDictionary;
    /// The item name of every block. The world keeps it up to date as it changes.
    LayerTables<std::string> baseBlockDictionary;
    LayerTables<SavedFilters> filterPipeDictionary;
    OrderedMap<int, SavableTree> treeDictionary;
    LayerTables<FacingDirect> rotatableBlockDictionary;
    LayerTables<SavableBaseElectrical> baseElectricalDictionary;
    LayerTables<SavableBaseLiquid> baseLiquidDictionary;
    LayerTables<SavableBarrel> barrelDictionary;
    LayerTables<SavableSieve> sieveDictionary;
    LayerTables<SavableCrucible> crucibleDictionary;
    LayerTables<SavableBaseMachine> baseMachineDictionary;
    LayerTables<SavableInputAndOuputMachine> inputAndOutputMachineDictionary;
    LayerTables<SavableItemTransfer> itemTransferDictionary;
    LayerTables<SavableFueledMachine> fueledMachineDictionary;
    LayerTables<SavableContainer> containerDictionary;
    LayerTables<SavableLargeBlock> largeBlockDictionary;
    LayerTables<SavablePoweredMachine> poweredMachineDictionary;
    LayerTables<SavableLiquidMachine> waterMachineDictionary;
    LayerTables<SavableSolidFuelGen> saveableSolidFuelGenDictionary;
};

}  // namespace brindlecot
