#pragma once
// How a game class states its own `Construct` to the type registry:
//
//   class Foo : public IFoo {
//   public:
//       static void DescribeType(engine::TypeBuilder<Foo>& type);
//   private:
//       void Construct(IConfigsProvider* configsProvider, GameStateMachine* gameStateMachine);
//   };
//   void Foo::DescribeType(engine::TypeBuilder<Foo>& type) { DescribeConstruct(type, &Foo::Construct); }
//
// Services reach `Construct` as pointers; an entry registered empty arrives as nullptr.
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/IService.h"

namespace lawn {

template <class T, class... P>
void DescribeConstruct(engine::TypeBuilder<T>& type, void (T::*construct)(P*...)) {
    type.template Construct<IInjectable, IService>(construct);
}

}  // namespace lawn
