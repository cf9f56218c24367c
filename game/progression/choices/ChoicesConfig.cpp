/*
 * Lists the fields of the choices data for the engine's visitors, which both read and write
 * through the same functions. Price operations take a detour through plain mirror structs:
 * VisitOperations fills them before a write and copies them back after a read.
 */
#include "game/progression/choices/ChoicesConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

namespace {

// The data form of one price operation; the operation itself keeps its state private.
struct OperationFields {
    // A field the visitor leaves untouched keeps its default here, which gives an Add of value 0
    // in Bills.
    CurrencyId Id = CurrencyId::Bills;
    PriceOperation::OperationAmountType AmountType = PriceOperation::OperationAmountType::Value;
    std::uint64_t value = 0;
    double Percent = 0.0;
    PriceOperation::OperationType Operation = PriceOperation::OperationType::Add;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Id", Id);
        visitor.Field("AmountType", AmountType);
        visitor.Field("value", value);
        visitor.Field("Percent", Percent);
        visitor.Field("Operation", Operation);
    }
};

// Supplies the nesting of the data: a RewardOperations entry that holds a list named Operations.
struct OperationsFields {
    std::vector<OperationFields> Operations;

    void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Operations", Operations); }
};

void VisitOperations(engine::FieldVisitor& visitor, PriceOperations& operations) {
    OperationsFields fields;
    if (visitor.IsWriting()) {
        // The braces fill OperationFields by position, so their order must match the order of its
        // members.
        for (const PriceOperation& operation : operations.Operations)
            fields.Operations.push_back(
                {operation.Id, operation.AmountType, operation.value, operation.Percent, operation.Operation});
    }
    visitor.Field("RewardOperations", fields);
    // Only a reading visitor may go on to replace the operations; for others they stay as they
    // were.
    if (!visitor.IsReading()) return;
    // Cleared first, so reading into a filled object replaces its operations instead of adding to
    // them.
    operations.Operations.clear();
    for (const OperationFields& each : fields.Operations) {
        PriceOperation& operation = operations.Operations.emplace_back();
        operation.Id = each.Id;
        operation.AmountType = each.AmountType;
        operation.value = each.value;
        operation.Percent = each.Percent;
        operation.Operation = each.Operation;
    }
}

}  // namespace

void Choice::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Type", Type);
    visitor.Field("Description", Description);
    visitor.Field("Outcome", Outcome);
    VisitOperations(visitor, RewardOperations);
    visitor.Field("IsRV", IsRV);
}

void ChoiceConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Title", Title);
    visitor.Field("Countdown", Countdown);
    visitor.Field("Choices", Choices);
}

void ChoicesConfig::DescribeType(engine::TypeBuilder<ChoicesConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
