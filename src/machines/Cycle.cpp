/*
 * Works out a job's time left and progress from the times in the save record, so nothing has to
 * count down. Start leaves the paused and ended flags as they are, so the cycle must be idle
 * before it.
 */
#include "machines/Cycle.h"

#include "world/RecordTime.h"

namespace brindlecot {
void Cycle::Bind(SavableBaseMachine& saved) {
    record = &saved;
    if (!Exists()) Clear();
    if (HasEnded()) record->processPaused = false;
}

float Cycle::GetTimeLeft() const {
    return brindlecot::GetTimeLeft(record->processStartTime, record->processLength,
                                   IsPaused() ? record->pausedTime : GetRecordTime());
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
    // Moves the start on by the length of the pause: started at 100, paused at 110 and resumed at
    // 150, the job counts as started at 140.
    record->processStartTime += GetRecordTime() - record->pausedTime;
    record->processPaused = false;
}

void Cycle::Clear() {
    record->processing = false;
    record->processPaused = false;
    record->processCompleted = false;
}

}  // namespace brindlecot
