#pragma once

// The world's road tests sign a player in through the client and keep the sign-in as
// the program keeps it: in the secret service on the test's private bus, keyed by the
// world's address.

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>

#include "morvane-api/client/client.h"
#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/signin/secret.h"
#include "morvane-kit/signin/sign_in.h"
#include "testing/world/tests/world_call.h"
#include "testing/world/world.h"

namespace kept_sign_in {

using world_call::await;

// One kept sign-in, taken out of the service again when the test is done with it.
struct Kept {
  QTemporaryDir dir;
  morvane_kit::sign_in::secret::Places places;
  std::string base;
  std::string token;
  bool ok = false;

  Kept(const morvane_world::World& world, const std::string& email, const std::string& password,
       const std::string& player)
      : base(world.base()) {
    using namespace std::chrono_literals;
    auto client = morvane_api::client::Client::create(base);
    if (!client) return;
    const auto signed_in = await(client->sign_in_with_password(email, password));
    if (!signed_in) return;
    token = signed_in->token;
    places.open = morvane_kit::sign_in::keyring::secret_service();
    places.file = std::filesystem::path(dir.path().toStdString()) / "sign-in.json";
    const morvane_kit::sign_in::Store writer(places);
    writer.keep(base, {player, token});
    ok = writer.settle(5s) && morvane_kit::sign_in::secret::read(places, base).has_value();
  }
  void forget() { morvane_kit::sign_in::secret::remove(places, base); }
  ~Kept() { forget(); }
};

}  // namespace kept_sign_in
