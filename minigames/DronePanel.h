#pragma once
#include "engine/core/Singletone.h"

// The drone panel of the main canvas; a new best chapter sends it on an inspection flight.
class DronePanel final : public Singletone<DronePanel> {
public:
    int inspections = 0;

    void FlightInspection() { ++inspections; }
};
