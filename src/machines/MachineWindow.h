#pragma once

namespace brindlecot {

class AutoCrafter;
class BlockBreaker;
class BlockBreakerAdv;
class BlockWindow;
class ElectricComposter;
class ElectricCrucible;
class FueledMachine;
class PoweredMachine;
class VacuumCollector;
class WaterMachine;

/// The machines' windows. Each shows the work from left to right, the gauges below it, and the item's
/// description at the foot.
namespace MachineWindow {

void Build(BlockWindow& window, FueledMachine& furnace);
void Build(BlockWindow& window, WaterMachine& machine);
void Build(BlockWindow& window, PoweredMachine& machine);
void Build(BlockWindow& window, AutoCrafter& crafter);
void Build(BlockWindow& window, BlockBreaker& breaker);
void Build(BlockWindow& window, BlockBreakerAdv& breaker);
void Build(BlockWindow& window, VacuumCollector& vacuum);
void Build(BlockWindow& window, ElectricComposter& composter);
void Build(BlockWindow& window, ElectricCrucible& crucible);

}  // namespace MachineWindow

}  // namespace brindlecot
