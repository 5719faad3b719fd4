/*
 * Wraps results in one JSON envelope and reads requests and files for the route handlers. data()
 * and refused() both go through json_reply(), so a client tells them apart by "success", and a
 * refusal adds a code for programs and a text for people. The readers report bad input through
 * their return value instead of an exception, which leaves the refusal to the caller. Times are
 * passed as seconds since the epoch and become text only in stamp().
 */
#pragma once

// The world's answers in the server's envelopes, and the small readers its routes share.

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <expected>
#include <optional>
#include <string>

#include "testing/world/world.h"

namespace morvane_world {

using morvane_testing::Reply;

inline Reply json_reply(const Json& body, int status = 200) {
  Reply r;
  r.status = status;
  r.headers = {{"content-type", "application/json"}};
  r.body = QByteArray::fromStdString(body.dump());
  return r;
}

inline Reply data(Json payload) { return json_reply(Json{{"success", true}, {"data", std::move(payload)}}); }

inline Reply refused(const std::string& code, const std::string& error, int status = 400) {
  return json_reply(Json{{"success", false}, {"code", code}, {"error", error}}, status);
}

inline std::expected<Json, QString> read_json(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::unexpected(path + QStringLiteral(": cannot be read"));
  const QByteArray text = file.readAll();
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return std::unexpected(path + QStringLiteral(": not JSON"));
  return value;
}

inline std::optional<Json> body_of(const morvane_testing::Request& request) {
  Json value = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// A missing key, a value of another type and even an `object` that is no object all give an empty
// string, so callers need just one test.
inline std::string text(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Compares in constant time for equal lengths, so a wrong password's timing tells little.
inline bool same_secret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

inline std::string random_hex(int bytes) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < bytes; ++i) {
    const auto b = QRandomGenerator::system()->bounded(256);
    // Each byte gives two digits, high half first: 0x4f becomes "4f", so random_hex(4) is eight
    // characters long.
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

inline std::int64_t now() { return QDateTime::currentSecsSinceEpoch(); }

// A moment as the service writes it: "2027-01-01T12:00:00Z".
inline std::string stamp(std::int64_t at) {
  return QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(Qt::ISODate).toStdString();
}

}  // namespace morvane_world
