#pragma once
// One amount of one currency. The player's balances are Currency objects owned by the currency
// manager; every other Currency is a plain value inside a Price. Each operation stores the new
// amount first, then raises its events.
#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "game/core/currencies/CurrencyId.h"

namespace lawn {

class Currency {
public:
    Currency(CurrencyId id, std::uint64_t amount) : id_(id), amount_(amount) {}

    CurrencyId Id() const { return id_; }
    std::uint64_t Amount() const { return amount_; }
    bool IsEmpty() const { return amount_ == 0; }

    // Wraps modulo 2^64; reports `amount`.
    void Add(std::uint64_t amount);
    // Stops at 0; reports the requested `amount` even when it was clamped.
    void Reduce(std::uint64_t amount);
    // Wraps modulo 2^64; `increase` is new minus old (wrapping).
    void Multiply(std::uint64_t multiplier, std::uint64_t& increase);
    // Integer division; `decrease` is old minus new. A zero divider raises
    // engine::DivideByZeroError and leaves the amount as it was.
    void Divide(std::uint64_t divider, std::uint64_t& decrease);
    // Reports the new total through OnChanged only.
    void Set(std::uint64_t amount);
    // Silent.
    void Reset() { amount_ = 0; }

    // "Bills: 120"
    std::string ToString() const;
    // "12K<sprite=0>": abbreviated amount, then the currency's icon in rich text.
    std::string ToSingleLineString() const;
    std::string ToSingleLineStringWithPlus() const { return "+" + ToSingleLineString(); }

    // Amounts only; the ids take no part.
    friend bool operator>(const Currency& a, const Currency& b) { return a.amount_ > b.amount_; }
    friend bool operator<(const Currency& a, const Currency& b) { return a.amount_ < b.amount_; }
    friend bool operator>=(const Currency& a, const Currency& b) { return a.amount_ >= b.amount_; }
    friend bool operator<=(const Currency& a, const Currency& b) { return a.amount_ <= b.amount_; }

    engine::Event<std::uint64_t> OnChanged;
    engine::Event<std::uint64_t> OnIncrease;
    engine::Event<std::uint64_t> OnDecrease;

private:
    CurrencyId id_;
    std::uint64_t amount_;
};

}  // namespace lawn
