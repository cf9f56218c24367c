/*
 * Keeps a price as a list of separately allocated Currency entries and provides its copying,
 * serialisation, arithmetic, comparison and text forms. Lookups, in-place changes and comparisons
 * rest on Find, which stops at the first entry of an id, so a later repeat of that id matters only
 * to code that walks the list. Addition and subtraction copy the left operand and change the copy,
 * while multiplication builds new entries one by one.
 */
#include "game/core/currencies/Price.h"

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/currencies/PriceOperations.h"

namespace lawn {

Price::Price(const Price& other) {
    currencies_.reserve(other.currencies_.size());
    for (auto& entry : other.currencies_) currencies_.push_back(std::make_unique<Currency>(entry->Id(), entry->Amount()));
}

Price::Price(std::span<const Currency> currencies) {
    currencies_.reserve(currencies.size());
    for (auto& entry : currencies) currencies_.push_back(std::make_unique<Currency>(entry.Id(), entry.Amount()));
}

Price::Price(std::initializer_list<Currency> currencies) : Price(std::span<const Currency>(currencies.begin(), currencies.size())) {}

Price& Price::operator=(const Price& other) {
    // The full copy is built first and then moved in, so an exception while copying leaves this
    // price unchanged.
    if (this != &other) *this = Price(other);
    return *this;
}

Price Price::One() { return Price{Currency(CurrencyId::Bills, 1)}; }

namespace {

struct CurrencyFields {
    CurrencyId Id = CurrencyId::Bills;
    std::uint64_t Amount = 0;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Id", Id);
        visitor.Field("Amount", Amount);
    }
};

}  // namespace

void Price::VisitFields(engine::FieldVisitor& visitor) {
    // Currency has no default state to read into, so the entries pass through plain fields. They
    // start as the current entries, so that a missing key leaves the price as it was.
    std::vector<CurrencyFields> entries;
    for (auto& entry : currencies_) entries.push_back({entry->Id(), entry->Amount()});
    visitor.Field("Currencies", entries);
    // When writing, the plain entries were only a source; returning here keeps the live Currency
    // objects and pointers to them intact.
    if (!visitor.IsReading()) return;
    // Reading replaces every Currency object, so a pointer taken earlier from Find or TryGet must
    // not be used afterwards.
    currencies_.clear();
    for (auto& entry : entries) currencies_.push_back(std::make_unique<Currency>(entry.Id, entry.Amount));
}

Currency* Price::Find(CurrencyId currencyId) const {
    for (auto& entry : currencies_)
        if (entry->Id() == currencyId) return entry.get();
    return nullptr;
}

bool Price::TryGet(CurrencyId currencyId, Currency*& thisCurrency) const {
    thisCurrency = Find(currencyId);
    return thisCurrency != nullptr;
}

std::uint64_t Price::AmountOf(CurrencyId id) const {
    const Currency* entry = Find(id);
    return entry ? entry->Amount() : 0;
}

bool Price::IsEmpty() const {
    for (auto& entry : currencies_)
        if (entry->Amount() != 0) return false;
    return true;
}

void Price::TryAdd(const Currency& currency) {
    if (Currency* entry = Find(currency.Id())) {
        entry->Add(currency.Amount());
        return;
    }
    currencies_.push_back(std::make_unique<Currency>(currency.Id(), currency.Amount()));
}

void Price::TryReduce(const Currency& currency) {
    if (Currency* entry = Find(currency.Id())) entry->Reduce(currency.Amount());
}

void Price::ApplyOperations(PriceOperations& operations) {
    using Type = PriceOperation::OperationType;
    for (auto& operation : operations.Operations) {
        // Operations run in list order, each on the result of the one before: 100 with Add 50 and
        // then Multiply 2 gives 300, the reverse order 250.
        Currency* entry = Find(operation.Id);
        // Skipping here also means that Value() is not read and the kind is not checked for a
        // currency this price lacks.
        if (entry == nullptr) continue;
        std::uint64_t dropped = 0;
        switch (operation.Operation) {
            case Type::Add: entry->Add(operation.Value()); break;
            case Type::Subtract: entry->Reduce(operation.Value()); break;
            case Type::Multiply: entry->Multiply(operation.Value(), dropped); break;
            case Type::Divide: entry->Divide(operation.Value(), dropped); break;
            // Operations earlier in the list have already been applied when this throws; they are
            // not rolled back.
            default:
                throw engine::ArgumentOutOfRangeError("", std::to_string(static_cast<std::int32_t>(operation.Operation)),
                                                      "Specified argument was out of the range of valid values.");
        }
    }
}

namespace {

template <class F>
std::string Join(const std::vector<std::unique_ptr<Currency>>& entries, const char* separator, F text) {
    std::string result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The separator goes in front of every entry but the first, so an empty list gives an
        // empty string.
        if (i > 0) result += separator;
        result += text(*entries[i]);
    }
    return result;
}

}  // namespace

std::string Price::ToString() const {
    return Join(currencies_, ", ", [](const Currency& c) { return c.ToString(); });
}

std::string Price::ToSingleLineString() const {
    return Join(currencies_, " ", [](const Currency& c) { return c.ToSingleLineString(); });
}

std::string Price::ToSingleLineStringWithPlus() const {
    return Join(currencies_, " ", [](const Currency& c) { return c.ToSingleLineStringWithPlus(); });
}

Price operator+(const Price& a, const Price& b) {
    Price result(a);
    // Repeats in b accumulate: Bills 10 plus a price listing Bills 5 and Bills 3 gives Bills 18.
    for (auto& entry : b.currencies_) result.TryAdd(*entry);
    return result;
}

Price operator-(const Price& a, const Price& b) {
    Price result(a);
    // The clamp acts per entry: 10 reduced by 4 and then by 8 goes to 6 and then to 0.
    for (auto& entry : b.currencies_) result.TryReduce(*entry);
    return result;
}

Price operator*(const Price& a, std::uint64_t m) {
    Price result;
    result.currencies_.reserve(a.currencies_.size());
    // The unsigned product wraps modulo 2^64 when it overflows.
    for (auto& entry : a.currencies_) result.currencies_.push_back(std::make_unique<Currency>(entry->Id(), entry->Amount() * m));
    return result;
}

Price operator*(const Price& a, std::int32_t m) {
    return a * static_cast<std::uint64_t>(static_cast<std::int64_t>(m));
}

Price operator*(const Price& a, double m) {
    Price result;
    result.currencies_.reserve(a.currencies_.size());
    // An amount of 15 times 0.5 is 7.5 and becomes 7. Amounts above 2^53 may lose their lowest
    // digits in the conversion to double.
    for (auto& entry : a.currencies_)
        result.currencies_.push_back(
            std::make_unique<Currency>(entry->Id(), engine::ToAmount(static_cast<double>(entry->Amount()) * m)));
    return result;
}

bool operator>=(const Price& a, const Price& b) {
    for (auto& entry : b.currencies_)
        if (entry->Amount() > a.AmountOf(entry->Id())) return false;
    return true;
}

// Currencies that only a holds are not looked at: Gems 5 is <= Bills 1, because a's Bills count as
// 0.
bool operator<=(const Price& a, const Price& b) {
    for (auto& entry : b.currencies_)
        if (a.AmountOf(entry->Id()) > entry->Amount()) return false;
    return true;
}

bool operator>(const Price& a, const Price& b) {
    // Without this check the loop would have nothing to reject and the result would be true.
    if (b.currencies_.empty()) return false;
    for (auto& entry : b.currencies_)
        if (!(a.AmountOf(entry->Id()) > entry->Amount())) return false;
    return true;
}

bool operator<(const Price& a, const Price& b) {
    if (b.currencies_.empty()) return false;
    for (auto& entry : b.currencies_)
        if (!(a.AmountOf(entry->Id()) < entry->Amount())) return false;
    return true;
}

bool operator==(const Price& a, const Price& b) {
    if (&a == &b) return true;
    // Order does not matter, but the count does: an entry with amount 0 is not equal to a missing
    // entry.
    if (a.currencies_.size() != b.currencies_.size()) return false;
    for (auto& entry : a.currencies_) {
        const Currency* match = b.Find(entry->Id());
        if (match == nullptr || match->Amount() != entry->Amount()) return false;
    }
    return true;
}

}  // namespace lawn
