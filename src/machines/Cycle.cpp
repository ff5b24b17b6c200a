#include "machines/Cycle.h"

#include <algorithm>

#include "world/RecordTime.h"

namespace brindlecot {
void Cycle::Bind(SavableBaseMachine& saved) {
    record = &saved;
    if (!Exists()) Clear();
    if (HasEnded()) record->processPaused = false;
}

float Cycle::GetTimeLeft() const {
    const float elapsed = (IsPaused() ? record->pausedTime : GetRecordTime()) - record->processStartTime;
    return std::max(record->processLength - std::max(elapsed, 0.0f), 0.0f);
}

float Cycle::GetProgress() const {
    if (!Exists()) return 0;
    return HasEnded() || record->processLength <= 0 ? 1 : 1 - GetTimeLeft() / record->processLength;
}

void Cycle::Start(int recipeNum, float length) {
    record->processing = true;
    record->recipeNum = recipeNum;
    record->processStartTime = GetRecordTime();
    record->processLength = length;
}

void Cycle::Pause() {
    record->processPaused = true;
    record->pausedTime = GetRecordTime();
}

void Cycle::Resume() {
    record->processStartTime += GetRecordTime() - record->pausedTime;
    record->processPaused = false;
}

void Cycle::Clear() {
    record->processing = false;
    record->processPaused = false;
    record->processCompleted = false;
}

}  // namespace brindlecot
