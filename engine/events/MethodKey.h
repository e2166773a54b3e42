#pragma once
// The identity of a callback given as (object, member function). Member-function pointers
// compare equal where std::function objects cannot, so listeners and timeouts can be
// dropped by naming the same callback again.
#include <cstring>
#include <typeindex>

namespace engine {

struct MethodKey {
  const void* object = nullptr;
  std::type_index methodType = typeid(void);
  unsigned char bytes[32] = {};

  template <class T, class Method>
  static MethodKey of(const T* object, Method method) {
    static_assert(sizeof(Method) <= sizeof(bytes), "member pointer too large");
    MethodKey key;
    key.object = object;
    key.methodType = typeid(Method);
    std::memcpy(key.bytes, &method, sizeof(Method));
    return key;
  }

  bool operator==(const MethodKey& o) const {
    return object == o.object && methodType == o.methodType && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
  }
};

}  // namespace engine
