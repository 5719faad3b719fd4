#pragma once

// A compact text of any read record for table-driven tests: each described record
// shows only the fields that differ from a default-made record, so "{}" is a record
// of defaults and a row names exactly what the input changed. Lists, maps, optionals
// and nested records are shown in full; JSON values keep their member order.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include <QMap>
#include <QString>
#include <QTest>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/players.h"

namespace record_text {

using namespace morvane_api;

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class T>
struct is_map<json::TextMap<T>> : std::true_type {};

template <class T>
void put(std::string& out, const T& v);

template <json::Described R>
void put_fields(std::string& out, const R& rec, bool& first) {
    static const R fresh{};
    constexpr auto d = describe(std::type_identity<R>{});
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(rec.*(f.member))>;
                    if (f.presence == json::Presence::flatten) {
                        if constexpr (json::Described<M>) put_fields(out, rec.*(f.member), first);
                        return;
                    }
                    std::string value, plain;
                    put(value, rec.*(f.member));
                    put(plain, fresh.*(f.member));
                    if (value == plain) return;
                    if (!first) out.push_back(' ');
                    first = false;
                    out.append(f.key).push_back('=');
                    out.append(value);
                }(),
                ...);
        },
        d.fields);
}

template <class T>
void put(std::string& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(v ? "true" : "false");
    } else if constexpr (std::is_same_v<T, types::Character>) {
        out.append(types::wire_text(v));
    } else if constexpr (json::Choice<T>) {
        const auto name = json::wire_name(v);
        out.append(name.empty() ? std::string_view("<other>") : name);
    } else if constexpr (std::is_integral_v<T>) {
        out.append(std::to_string(v));
    } else if constexpr (std::is_same_v<T, double>) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
        out.append(s);
        if (std::isfinite(v) && s.find_first_of(".e") == std::string_view::npos) out.append(".0");
    } else if constexpr (std::is_same_v<T, std::string>) {
        json::append_quoted(out, v);
    } else if constexpr (std::is_same_v<T, json::Json>) {
        out.append(v.dump());
    } else if constexpr (std::is_same_v<T, json::Timestamp>) {
        out.append(json::format_timestamp(v));
    } else if constexpr (is_optional<T>::value) {
        if (v) put(out, *v);
        else out.append("none");
    } else if constexpr (is_vector<T>::value) {
        out.push_back('[');
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out.push_back(',');
            put(out, v[i]);
        }
        out.push_back(']');
    } else if constexpr (is_map<T>::value) {
        out.push_back('{');
        bool first = true;
        for (const auto& [k, e] : v) {
            if (!first) out.push_back(',');
            first = false;
            json::append_quoted(out, k);
            out.push_back(':');
            put(out, e);
        }
        out.push_back('}');
    } else if constexpr (json::Described<T>) {
        out.push_back('{');
        bool first = true;
        put_fields(out, v, first);
        out.push_back('}');
    } else {
        static_assert(sizeof(T) == 0, "no text for this type");
    }
}

template <class T>
std::string text_of(const T& v) {
    std::string out;
    put(out, v);
    return out;
}

// The text of the record read from `input`, or "error: " and the reading error.
template <class T>
QString read_text(std::string_view input) {
    auto r = json::read<T>(input);
    if (!r) return QStringLiteral("error: ") + QString::fromStdString(r.error().message);
    return QString::fromStdString(text_of(*r));
}

// The body a request record writes, or "error: " and the writing error.
template <class T>
QString body(const T& record) {
    auto bytes = json::to_json(record);
    return bytes ? QString::fromStdString(*bytes) : QStringLiteral("error: ") + QString::fromStdString(bytes.error().message);
}

using ReadText = QString (*)(std::string_view);

// The columns of a table of record rows: the reader's name, the input, the expected text.
inline void columns() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
}

// Reads `input` with the reader that a test's table names `type`.
inline QString read_with(const QMap<QString, ReadText>& readers, const QString& type, const QByteArray& input) {
    Q_ASSERT(readers.contains(type));
    return readers.value(type)(std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
}

}  // namespace record_text
