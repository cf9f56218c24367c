#pragma once
// An ordered list of currency amounts: one value can cost or pay several currencies at once.
// Every operator returns a new Price, so a config's own prices are never changed by arithmetic.
// Entries live behind stable addresses: TryGet hands out the live entry, and an entry stays
// where it is while others are appended.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/core/currencies/Currency.h"

namespace engine {
class FieldVisitor;
}  // namespace engine

namespace lawn {

class PriceOperations;

class Price {
public:
    Price() = default;
    // Deep copies: new Currency objects with the same ids and amounts, in order, repeats
    // included, and no subscribers.
    Price(const Price& other);
    explicit Price(std::span<const Currency> currencies);
    Price(std::initializer_list<Currency> currencies);
    Price& operator=(const Price& other);
    Price(Price&&) noexcept = default;
    Price& operator=(Price&&) noexcept = default;

    // 1 Bills, made afresh at each call.
    static Price One();

    const std::vector<std::unique_ptr<Currency>>& Currencies() const { return currencies_; }
    std::size_t Count() const { return currencies_.size(); }

    // The first entry with the id (the live entry, not a copy), or nullptr.
    bool TryGet(CurrencyId currencyId, Currency*& thisCurrency) const;
    Currency* Find(CurrencyId currencyId) const;
    bool Contains(CurrencyId currencyId) const { return Find(currencyId) != nullptr; }
    // Compares ids only.
    bool Contains(const Currency& currency) const { return Contains(currency.Id()); }

    // True when every amount is 0, also for an empty price.
    bool IsEmpty() const;
    bool IsPayedOut() const { return IsEmpty(); }

    // Adds to the entry of that id (raising its events), else appends a copy.
    void TryAdd(const Currency& currency);
    // Reduces the entry of that id, clamped at 0; an id without entry is ignored.
    void TryReduce(const Currency& currency);
    // For each operation whose id has an entry: Add, Reduce, Multiply or Divide that entry by the
    // operation's Value. An operation of an unknown kind raises engine::ArgumentOutOfRangeError.
    void ApplyOperations(PriceOperations& operations);
    void Clear() { currencies_.clear(); }

    // In config data: {"Currencies": [{"Id": 0, "Amount": 500}, ...]}, entries in order, repeats
    // kept. A missing "Currencies" keeps the entries there are.
    void VisitFields(engine::FieldVisitor& visitor);

    // "Bills: 10, Gems: 2"
    std::string ToString() const;
    // Entries' single-line texts joined by blanks.
    std::string ToSingleLineString() const;
    std::string ToSingleLineStringWithPlus() const;

    // Merge addition: b's ids missing from a are appended after a's entries.
    friend Price operator+(const Price& a, const Price& b);
    // Floor-at-zero subtraction; ids only b has are ignored.
    friend Price operator-(const Price& a, const Price& b);
    friend Price operator*(const Price& a, std::uint64_t m);
    // m sign-extended to 64 bits, then as the unsigned product.
    friend Price operator*(const Price& a, std::int32_t m);
    // Each amount widened to double, times m, truncated back by engine::ToAmount.
    friend Price operator*(const Price& a, double m);

    // These four walk only b's entries; a currency missing from a counts as 0. Against an empty
    // b, >= and <= are true and > and < are false. <= is not the negation of >.
    friend bool operator>=(const Price& a, const Price& b);
    friend bool operator<=(const Price& a, const Price& b);
    friend bool operator>(const Price& a, const Price& b);
    friend bool operator<(const Price& a, const Price& b);
    // Same entry count, and each of a's entries finds b's first entry of its id with the same
    // amount. With repeated ids this is not symmetric.
    friend bool operator==(const Price& a, const Price& b);
    friend bool operator!=(const Price& a, const Price& b) { return !(a == b); }

private:
    // a's amount for the id, 0 when a has no entry of it.
    std::uint64_t AmountOf(CurrencyId id) const;

    std::vector<std::unique_ptr<Currency>> currencies_;
};

}  // namespace lawn
