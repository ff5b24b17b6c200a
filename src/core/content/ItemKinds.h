/*
 * Ties the name of each item class to the class itself. ForEachItemKind hands a visitor the name
 * together with an empty tag that carries the type, so code can go from a name to a class without
 * a switch of its own. VisitAsOwnKind builds on it to go the other way, from an item held by its
 * base to its actual class. Both depend on the one list, and an item of an unlisted class is
 * passed over without a call.
 */
#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/definitions/BasePlant.h"
#include "core/definitions/BinBase.h"
#include "core/definitions/BlockBase.h"
#include "core/definitions/ContainerBase.h"
#include "core/definitions/DecorativeBase.h"
#include "core/definitions/ElectricBase.h"
#include "core/definitions/FilterPipeBase.h"
#include "core/definitions/FoodBase.h"
#include "core/definitions/GeneratorBase.h"
#include "core/definitions/ItemBase.h"
#include "core/definitions/ItemTransferBase.h"
#include "core/definitions/LargeBlockBase.h"
#include "core/definitions/LiquidTransferBase.h"
#include "core/definitions/MachineBase.h"
#include "core/definitions/SaplingBase.h"
#include "core/definitions/ThermalGeneratorBase.h"
#include "core/definitions/ToolBase.h"
#include "core/definitions/WaterMachineBase.h"

namespace brindlecot {

/// Calls `visit(name, std::type_identity<Kind>)` for every class that an item's definition can have.
void ForEachItemKind(auto&& visit) {
    // The tag spares creating an item just to name its type. The visitor is compiled once for each
    // kind and called for all of them, with no early stop.
    visit(std::string_view("ItemBase"), std::type_identity<ItemBase>());
    visit(std::string_view("BlockBase"), std::type_identity<BlockBase>());
    visit(std::string_view("ToolBase"), std::type_identity<ToolBase>());
    visit(std::string_view("FoodBase"), std::type_identity<FoodBase>());
    visit(std::string_view("SaplingBase"), std::type_identity<SaplingBase>());
    visit(std::string_view("BasePlant"), std::type_identity<BasePlant>());
    visit(std::string_view("ContainerBase"), std::type_identity<ContainerBase>());
    visit(std::string_view("DecorativeBase"), std::type_identity<DecorativeBase>());
    // Its base ConnectorBase is not listed, so an item cannot have that as its own class here.
    visit(std::string_view("ElectricBase"), std::type_identity<ElectricBase>());
    visit(std::string_view("GeneratorBase"), std::type_identity<GeneratorBase>());
    visit(std::string_view("ThermalGeneratorBase"), std::type_identity<ThermalGeneratorBase>());
    visit(std::string_view("ItemTransferBase"), std::type_identity<ItemTransferBase>());
    visit(std::string_view("FilterPipeBase"), std::type_identity<FilterPipeBase>());
    visit(std::string_view("LargeBlockBase"), std::type_identity<LargeBlockBase>());
    visit(std::string_view("LiquidTransferBase"), std::type_identity<LiquidTransferBase>());
    visit(std::string_view("MachineBase"), std::type_identity<MachineBase>());
    visit(std::string_view("WaterMachineBase"), std::type_identity<WaterMachineBase>());
    // Adds no fields to BlockBase, but needs its own line to be told apart from a plain block.
    visit(std::string_view("BinBase"), std::type_identity<BinBase>());
}

/// Calls `visit(name, item)` with the name of the item's own class, and the item as that class.
template <typename Item>
void VisitAsOwnKind(Item& item, auto&& visit) {
    ForEachItemKind([&]<typename Kind>(std::string_view name, std::type_identity<Kind>) {
        using Own = std::conditional_t<std::is_const_v<Item>, const Kind, Kind>;
        // Compares the actual class exactly, so a FilterPipeBase is not visited a second time as
        // ItemTransferBase, and the cast is valid. `Item` has to be ItemBase, const or not, for
        // the casts to all kinds to compile.
        if (typeid(item) == typeid(Kind)) visit(name, static_cast<Own&>(item));
    });
}

}  // namespace brindlecot
