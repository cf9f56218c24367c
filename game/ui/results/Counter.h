#pragma once
// A number label that counts to a new value in scaled time, showing whole numbers.
#include <string>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
}

namespace lawn {

class Counter : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Counter>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The target value, also while the label is still counting towards it.
    int GetCount() const { return value; }
    void SetCountQuiet(int newValue);
    // Counts from the last target (not from the label's number) to the new value.
    void SetCount(int newValue, float duration);

    // {0} takes the number.
    std::string format = "{0}";
    engine::Label* label = nullptr;

protected:
    void OnDestroy() override;

private:
    void Show(double number);

    int value = 0;
};

}  // namespace lawn
