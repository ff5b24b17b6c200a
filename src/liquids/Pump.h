#pragma once

#include "liquids/ExportLiquidPipe.h"

namespace brindlecot {

/// An extracting pipe that draws from the source block behind it. It uses the source up, however little of it
/// fits, unless that is water with water on two sides.
class Pump final : public ExportLiquidPipe {
private:
    void SetupPulls() override { AttmeptToPull(); }
    void AttmeptToPull() override;
    void PumpingOnTick();

    /// Behind the pump, across from the cell it faces.
    Site GetIntakeSite() const;
    /// NONE when there is no source at the intake, or no room.
    LiquidType GetLiquidToPump() const;
};

}  // namespace brindlecot
