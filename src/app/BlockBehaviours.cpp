/*
 * Decides which class drives a block and whether it is set up at once or delayed. BehaviourOf
 * switches on the item type and hands plants, decorations, machines and pipes to a function each.
 * These compare the item's id with single ids and lists of ids, then fall back on the kind of
 * definition the block has. The first match wins, so special cases must stand above the general
 * ones. An empty BlockBehaviour means that no class is attached.
 */
#include "app/BlockBehaviours.h"

#include "core/ItemIds.h"
#include "core/definitions/ContainerBase.h"
#include "core/definitions/ElectricBase.h"
#include "core/definitions/SaplingBase.h"
#include "environment/Chimney.h"
#include "environment/Torch.h"
#include "environment/plants/PlantScript.h"
#include "environment/plants/Sapling.h"
#include "furniture/Bed.h"
#include "furniture/Door.h"
#include "furniture/Hatch.h"
#include "furniture/Stairs.h"
#include "inventory/blocks/Bin.h"
#include "inventory/blocks/Container.h"
#include "inventory/blocks/WorkBench.h"
#include "liquids/LiquidSource.h"
#include "liquids/Pump.h"
#include "liquids/Tank.h"
#include "machines/FueledMachine.h"
#include "machines/WaterMachine.h"
#include "machines/hand/Barrel.h"
#include "machines/hand/Crucible.h"
#include "machines/hand/Sieve.h"
#include "machines/powered/AutoCrafter.h"
#include "machines/powered/AutoSieve.h"
#include "machines/powered/BlockBreakerAdv.h"
#include "machines/powered/BlockPlacer.h"
#include "machines/powered/ElectricComposter.h"
#include "machines/powered/ElectricCrucible.h"
#include "machines/powered/VacuumCollector.h"
#include "power/CreativeBattery.h"
#include "power/HandCrankedGenerator.h"
#include "power/SolarPanel.h"
#include "power/SolidFuelGenerator.h"
#include "power/ThermalGenerator.h"
#include "transport/ExportPipeOneWay.h"
#include "transport/FilterPipe.h"
#include "transport/Hopper.h"
#include "transport/ItemPipeOneWay.h"
#include "transport/SplitPipe.h"
#include "world/LightBlock.h"

namespace brindlecot {

namespace {

using namespace ItemIds;

// One constant per class, so the tables below just name the class and the timing. Plants,
// decorations, cables and fluids use this timing.
template <class T>
constexpr BlockBehaviour kAtOnce = BlockBehaviour::Of<T>(BlockBehaviour::Timing::AtOnce);

// The timing of containers, machines and pipes.
template <class T>
constexpr BlockBehaviour kDelayed = BlockBehaviour::Of<T>(BlockBehaviour::Timing::Delayed);

// A block that answers to both definitions becomes a Sapling, because that test comes first. A
// block of the plant type with neither definition gets no behaviour.
BlockBehaviour Plant(const BlockBase& block) {
    if (block.As<SaplingBase>()) return kAtOnce<Sapling>;
    return block.As<BasePlant>() ? kAtOnce<PlantScript> : BlockBehaviour{};
}

// Ids come before the broader tests, so a torch stays a Torch whatever its definition says.
// Decorations that match nothing are plain blocks, and get an empty behaviour.
BlockBehaviour Decoration(const BlockBase& block) {
    const int id = block.itemID;

    if (id == kTorch) return kAtOnce<Torch>;
    if (id == kChimney) return kAtOnce<Chimney>;
    if (id == kGlowLamp) return kAtOnce<LightBlock>;
    // Among the large blocks the bed alone is told apart by its id; each other one is treated as a
    // door, so a new kind of large block needs its own test here.
    if (block.As<LargeBlockBase>()) return id == kBed ? kAtOnce<Bed> : kAtOnce<Door>;
    if (block.IsHatch()) return kAtOnce<Hatch>;
    if (block.IsStairs()) return kAtOnce<Stairs>;
    return {};
}

// Covers storage, power and hand-worked blocks as well as machines proper, since they share the
// item type. A new machine with a class of its own needs a line above the fallback at the end.
BlockBehaviour Machine(const BlockBase& block) {
    // Storage and crafting
    if (block.itemID == kWorkbench) return kDelayed<WorkBench>;
    if (block.itemID == kBin) return kDelayed<Bin>;

    // Power
    if (block.itemID == kCreativeBattery) return kDelayed<CreativeBattery>;
    if (block.itemID == kHandCrank) return kDelayed<HandCrankedGenerator>;
    // From here on whole lists of ids share one class, so a further tier that is added to its list
    // needs no change here.
    if (Contains(kBatteries, block.itemID)) return kDelayed<BasicBattery>;
    if (Contains(kSolidFuelGenerators, block.itemID)) return kDelayed<SolidFuelGenerator>;
    if (Contains(kThermalGenerators, block.itemID)) return kDelayed<ThermalGenerator>;
    if (Contains(kSolarPanels, block.itemID)) return kDelayed<SolarPanel>;

    // Worked by hand
    if (block.itemID == kBarrel) return kDelayed<Barrel>;
    if (block.itemID == kHandSieve) return kDelayed<Sieve>;
    if (block.itemID == kCrucible) return kDelayed<Crucible>;

    // Machines
    if (block.itemID == kWaterMachine) return kDelayed<WaterMachine>;
    // The first breaker in the list has a simpler class than the rest. As the list contains it
    // too, this test must precede the next one, or the block would become a BlockBreakerAdv. It
    // also needs the list not to be empty.
    if (block.itemID == kBlockBreakers.front()) return kDelayed<BlockBreaker>;
    if (Contains(kBlockBreakers, block.itemID)) return kDelayed<BlockBreakerAdv>;
    if (Contains(kBlockPlacers, block.itemID)) return kDelayed<BlockPlacer>;
    if (Contains(kFurnaces, block.itemID)) return kDelayed<FueledMachine>;
    if (Contains(kAutoCrafters, block.itemID)) return kDelayed<AutoCrafter>;
    if (Contains(kAutoSieves, block.itemID)) return kDelayed<AutoSieve>;
    if (Contains(kVacuumCollectors, block.itemID)) return kDelayed<VacuumCollector>;
    if (Contains(kElectricComposters, block.itemID)) return kDelayed<ElectricComposter>;
    if (Contains(kElectricCrucibles, block.itemID)) return kDelayed<ElectricCrucible>;
    // A machine whose id was not matched above still runs as a PoweredMachine, provided that it
    // has a MachineBase definition; without one it gets no behaviour.
    return block.As<MachineBase>() ? kDelayed<PoweredMachine> : BlockBehaviour{};
}

// Liquid and item pipes share the item type, and ids tell them apart. Liquid pipes have no
// fallback of their own: an id missing from the first group goes on to the item tests.
BlockBehaviour Pipe(const BlockBase& block) {
    // Liquids
    if (block.itemID == kExtractingLiquidPipe) return kDelayed<ExportLiquidPipe>;
    if (block.itemID == kLiquidPipe) return kDelayed<BaseLiquidTransfer>;
    if (block.itemID == kTank) return kDelayed<Tank>;
    if (block.itemID == kPump) return kDelayed<Pump>;

    // Items
    if (block.itemID == kHopper) return kDelayed<Hopper>;
    if (Contains(kExtractingPipes, block.itemID)) return kDelayed<ExportPipeOneWay>;
    if (Contains(kOneWayPipes, block.itemID)) return kDelayed<ItemPipeOneWay>;
    if (Contains(kSplitPipes, block.itemID)) return kDelayed<SplitPipe>;
    if (Contains(kFilterPipes, block.itemID)) return kDelayed<FilterPipe>;
    // Ordinary item pipes have no list. They are whatever has an ItemTransferBase definition and
    // was not claimed above.
    return block.As<ItemTransferBase>() ? kDelayed<BaseItemTransfer> : BlockBehaviour{};
}

}  // namespace

// Cables and containers are given a class when their definition is of the matching kind, and
// nothing otherwise.
BlockBehaviour BehaviourOf(const BlockBase& block) {
    switch (block.itemType) {
        case ItemTypes::CABLES: return block.As<ElectricBase>() ? kAtOnce<ElectricalBase> : BlockBehaviour{};
        case ItemTypes::CONTAINERS: return block.As<ContainerBase>() ? kDelayed<Container> : BlockBehaviour{};
        // Fluids are not checked for a definition: whatever is not lava behaves as water.
        case ItemTypes::FLUIDS: return block.itemID == kLavaBlock ? kAtOnce<Lava> : kAtOnce<Water>;
        case ItemTypes::PLANTS: return Plant(block);
        case ItemTypes::DECORATIVE: return Decoration(block);
        case ItemTypes::MACHINES: return Machine(block);
        case ItemTypes::PIPES: return Pipe(block);
        // The other item types have no behaviour, so their blocks stay plain.
        default: return {};
    }
}

}  // namespace brindlecot
