#pragma once

// The world's tests ask it through the client and wait for the answer in place.

#include <QObject>
#include <QTest>

#include <optional>

#include "morvane-api/client/client.h"

namespace world_call {

template <class T>
T await(morvane_api::client::Call<T> call) {
  std::optional<T> out;
  QObject context;
  std::move(call).then(&context, [&out](T v) { out.emplace(std::move(v)); });
  if (!QTest::qWaitFor([&out] { return out.has_value(); }, 8000)) qFatal("no answer from the world");
  return std::move(*out);
}

}  // namespace world_call
