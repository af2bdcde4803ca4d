#pragma once

#include <QStringView>
#include <span>

namespace ampora {

// How the kernel writes an attribute's value.
enum class AttributeUnit {
    text,
    percent,
    energy,         // µWh
    charge,         // µAh
    energyOrCharge, // µWh or µAh, as the battery counts
    power,          // µW
    current,        // µA
    voltage,        // µV
    temperature,    // tenths of °C
    seconds,
    count,
    cycles, // 0 means the battery does not count them
    flag,   // 0 or 1
};

struct PowerSupplyAttribute {
    QStringView name;
    AttributeUnit unit;
};

// The power_supply attributes the kernel documents, grouped by meaning in the order a reader meets them.
[[nodiscard]] std::span<const PowerSupplyAttribute> documentedAttributes();

} // namespace ampora
