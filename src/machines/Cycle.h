#pragma once

#include "engine/scene/Prefetch.h"
#include "save/records/BlockRecords.h"

namespace brindlecot {

/// A machine's timed job. All its state is in the machine's save record, so it survives a load.
///
/// It is idle, running, paused, or ended: the ingredients are consumed and the products wait for room.
class Cycle {
public:
    /// The record must outlive the cycle.
    void Bind(SavableBaseMachine& saved);

    /// Asks memory for the record, ahead of a timer that reads it.
    void FetchAhead() const { Prefetch(record); }
    bool Exists() const { return record->processing; }
    bool IsRunning() const { return Exists() && !IsPaused() && !HasEnded(); }
    bool IsPaused() const { return record->processPaused; }
    bool HasEnded() const { return record->processCompleted; }

    /// Of a running or paused cycle, in seconds.
    float GetTimeLeft() const;
    /// 0 while idle, 1 once ended.
    float GetProgress() const;

    /// The number under which the machine knows the recipe of this cycle.
    int GetRecipeNum() const { return record->recipeNum; }
    void SetRecipeNum(int recipeNum) { record->recipeNum = recipeNum; }

    void Start(int recipeNum, float length);
    void Pause();
    void Resume();
    void End() { record->processCompleted = true; }
    /// Back to idle, from any state.
    void Clear();

private:
    SavableBaseMachine* record = nullptr;
};

}  // namespace brindlecot
