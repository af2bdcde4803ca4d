#include "logic/history/capacity_history.h"

namespace ampora {

std::optional<double> CapacitySample::healthPercent() const
{
    BatteryInfo reading;
    reading.designCapacity = designCapacity;
    reading.fullChargeCapacity = fullChargeCapacity;
    reading.capacityUnit = capacityUnit;
    return reading.healthPercent();
}

// Placeholder until the fit lands: every history is too short.
HistoryAnalysis analyseHistory(BatteryHistory history)
{
    return HistoryAnalysis{
        .history = std::move(history), .fit = std::nullopt, .reason = NoFitReason::tooFewSamples};
}

const char* noFitReasonName(NoFitReason reason)
{
    switch (reason) {
    case NoFitReason::tooFewSamples:
        return "tooFewSamples";
    case NoFitReason::tooShortSpan:
        return "tooShortSpan";
    case NoFitReason::notFalling:
        break;
    }
    return "notFalling";
}

} // namespace ampora
