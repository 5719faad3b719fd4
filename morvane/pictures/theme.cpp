/*
 * Turns a calendar date and a hemisphere into one theme. today() takes the local date and the half
 * from device_half(), which half_of() derives from the time-zone name, and passes both to on().
 * There the festive dates are tried in a fixed order and the first match wins; the season is what
 * remains. Some feasts come from tables of dates, so a year without an entry falls through to the
 * later tests.
 */
#include "morvane/pictures/theme.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>

#include <QByteArray>
#include <QTimeZone>

namespace morvane::theme {

namespace {

using namespace std::chrono;

// Time zones that count as southern, besides the Australia/ and Antarctica/ prefixes.
constexpr std::array<std::string_view, 117> SOUTHERN_ZONES = {
    "Africa/Blantyre", "Africa/Brazzaville", "Africa/Bujumbura", "Africa/Dar_es_Salaam", "Africa/Gaborone",
    "Africa/Harare", "Africa/Johannesburg", "Africa/Kigali", "Africa/Kinshasa", "Africa/Luanda", "Africa/Lubumbashi",
    "Africa/Lusaka", "Africa/Maputo", "Africa/Maseru", "Africa/Mbabane", "Africa/Nairobi", "Africa/Windhoek",
    "America/Araguaina", "America/Argentina/Buenos_Aires", "America/Argentina/Catamarca",
    "America/Argentina/Cordoba", "America/Argentina/Jujuy", "America/Argentina/La_Rioja",
    "America/Argentina/Mendoza", "America/Argentina/Rio_Gallegos", "America/Argentina/Salta",
    "America/Argentina/San_Juan", "America/Argentina/San_Luis", "America/Argentina/Tucuman",
    "America/Argentina/Ushuaia", "America/Asuncion", "America/Bahia", "America/Belem", "America/Campo_Grande",
    "America/Coyhaique", "America/Cuiaba", "America/Eirunepe", "America/Fortaleza", "America/Guayaquil",
    "America/La_Paz", "America/Lima", "America/Maceio", "America/Manaus", "America/Montevideo", "America/Noronha",
    "America/Porto_Velho", "America/Punta_Arenas", "America/Recife", "America/Rio_Branco", "America/Santarem",
    "America/Santiago", "America/Sao_Paulo", "Antarctica/Casey", "Antarctica/Davis", "Antarctica/DumontDUrville",
    "Antarctica/Macquarie", "Antarctica/Mawson", "Antarctica/McMurdo", "Antarctica/Palmer", "Antarctica/Rothera",
    "Antarctica/Syowa", "Antarctica/Troll", "Antarctica/Vostok", "Asia/Dili", "Asia/Jakarta", "Asia/Jayapura",
    "Asia/Makassar", "Asia/Pontianak", "Atlantic/South_Georgia", "Atlantic/St_Helena", "Atlantic/Stanley",
    "Australia/Adelaide", "Australia/Brisbane", "Australia/Broken_Hill", "Australia/Darwin", "Australia/Eucla",
    "Australia/Hobart", "Australia/Lindeman", "Australia/Lord_Howe", "Australia/Melbourne", "Australia/Perth",
    "Australia/Sydney", "Indian/Antananarivo", "Indian/Chagos", "Indian/Christmas", "Indian/Cocos", "Indian/Comoro",
    "Indian/Kerguelen", "Indian/Mahe", "Indian/Mauritius", "Indian/Mayotte", "Indian/Reunion", "Pacific/Apia",
    "Pacific/Auckland", "Pacific/Bougainville", "Pacific/Chatham", "Pacific/Easter", "Pacific/Efate",
    "Pacific/Fakaofo", "Pacific/Fiji", "Pacific/Funafuti", "Pacific/Galapagos", "Pacific/Gambier",
    "Pacific/Guadalcanal", "Pacific/Kanton", "Pacific/Marquesas", "Pacific/Nauru", "Pacific/Niue", "Pacific/Norfolk",
    "Pacific/Noumea", "Pacific/Pago_Pago", "Pacific/Pitcairn", "Pacific/Port_Moresby", "Pacific/Rarotonga",
    "Pacific/Tahiti", "Pacific/Tongatapu", "Pacific/Wallis",
};

struct Window {
    year_month_day day;
    int before;
    int after;
};

constexpr bool inside(sys_days today, year_month_day from, year_month_day to) {
    return today >= sys_days(from) && today <= sys_days(to);
}

// Both ends count, so 2 before and 7 after make ten days. Working in sys_days lets a window cross
// a month's end: Holi on 1 March 2029 starts on 27 February.
bool in_windows(sys_days today, std::initializer_list<year_month_day> days, int before, int after) {
    return std::any_of(days.begin(), days.end(), [&](year_month_day d) {
        const sys_days centre(d);
        return today >= centre - std::chrono::days(before) && today <= centre + std::chrono::days(after);
    });
}

bool lunar_new_year(sys_days t) {
    return in_windows(t, {2026y / 2 / 17, 2027y / 2 / 6, 2028y / 1 / 26, 2029y / 2 / 13, 2030y / 2 / 3, 2031y / 1 / 23},
                      2, 7);
}
bool diwali(sys_days t) {
    return in_windows(t, {2026y / 11 / 8, 2027y / 10 / 29, 2028y / 10 / 17, 2029y / 11 / 5, 2030y / 10 / 26, 2031y / 11 / 14},
                      2, 2);
}
bool holi(sys_days t) {
    return in_windows(t, {2026y / 3 / 4, 2027y / 3 / 23, 2028y / 3 / 11, 2029y / 3 / 1, 2030y / 3 / 20, 2031y / 3 / 9},
                      2, 0);
}
// Ranges instead of centres, as the length varies. A year can hold two of them: 2030 has one from
// 5 January and another from 26 December that runs into 2031.
bool ramadan(sys_days t) {
    constexpr std::array<std::array<year_month_day, 2>, 7> ranges = {{
        {2026y / 2 / 18, 2026y / 3 / 20},
        {2027y / 2 / 8, 2027y / 3 / 9},
        {2028y / 1 / 28, 2028y / 2 / 26},
        {2029y / 1 / 16, 2029y / 2 / 14},
        {2030y / 1 / 5, 2030y / 2 / 4},
        {2030y / 12 / 26, 2031y / 1 / 24},
        {2031y / 12 / 16, 2032y / 1 / 14},
    }};
    return std::any_of(ranges.begin(), ranges.end(), [&](const auto& r) { return inside(t, r[0], r[1]); });
}

// The fourth Thursday of November: d - 3 days to d.
bool thanksgiving(sys_days t, year y) {
    // In 2026 the Thursdays are 5, 12, 19 and 26 November, so the window is 23 to 26 November.
    const sys_days d(year_month_weekday(y / November / Thursday[4]));
    return t >= d - std::chrono::days(3) && t <= d;
}

// The Friday among June 19 to 25: d - 3 days to d + 1 day.
bool midsummer(sys_days t, year y) {
    // Seven days from 19 June hold exactly one Friday, so the loop takes at most six steps. In
    // 2027 19 June is a Saturday, which gives 25 June and a window from 22 to 26 June.
    sys_days d(y / June / 19);
    while (weekday(d) != Friday) d += std::chrono::days(1);
    return t >= d - std::chrono::days(3) && t <= d + std::chrono::days(1);
}

// month_day compares the month first, then the day, with no year. A range must therefore stay
// inside one year: December to January would match nothing.
bool between(month_day today, month_day from, month_day to) { return today >= from && today <= to; }

}  // namespace

// Names are compared exactly, case included. One that is neither listed nor under the prefixes
// counts as North, as does an empty one.
Half half_of(std::optional<std::string_view> zone) {
    if (!zone) return Half::North;
    const std::string_view name = *zone;
    if (name.size() >= 10 && name.starts_with("Australia/")) return Half::South;
    if (name.size() > 10 && name.starts_with("Antarctica/")) return Half::South;
    const bool listed = std::find(SOUTHERN_ZONES.begin(), SOUTHERN_ZONES.end(), name) != SOUTHERN_ZONES.end();
    return listed ? Half::South : Half::North;
}

Half device_half() {
    // The static is set on the first call, so a time zone changed while the program runs has no
    // effect until a restart.
    static const Half half = [] {
        const QByteArray id = QTimeZone::systemTimeZoneId();
        if (id.isEmpty()) return half_of(std::nullopt);
        return half_of(std::string_view(id.constData(), static_cast<std::size_t>(id.size())));
    }();
    return half;
}

Theme on(year_month_day date, Half half) {
    const sys_days t(date);
    const month_day md(date.month(), date.day());
    if (between(md, December / 1, December / 26)) return Theme::Christmas;
    // The tables come before the fixed dates they can overlap below: 12 February 2029 is Lunar New
    // Year, not Valentines, and 27 October 2027 is Diwali, not Halloween.
    if (lunar_new_year(t)) return Theme::LunarNewYear;
    if (diwali(t)) return Theme::Diwali;
    if (holi(t)) return Theme::Holi;
    if (between(md, February / 7, February / 14)) return Theme::Valentines;
    if (between(md, October / 17, October / 31)) return Theme::Halloween;
    if (between(md, November / 1, November / 2)) return Theme::DayOfTheDead;
    if (thanksgiving(t, date.year())) return Theme::Thanksgiving;
    if (half == Half::North && midsummer(t, date.year())) return Theme::Midsummer;
    // Last of the dated themes, because its long ranges would hide the shorter ones. In 2026 Lunar
    // New Year holds until 24 February and Holi takes 2 to 4 March; Ramadan gets the days between
    // and those after, up to 20 March.
    if (ramadan(t)) return Theme::Ramadan;
    unsigned m = static_cast<unsigned>(date.month());
    // A shift of half a year that stays within 1 to 12: January becomes 7, summer, and July
    // becomes 1, which no range below holds and so ends as Winter.
    if (half == Half::South) m = m >= 7 ? m - 6 : m + 6;
    if (m >= 3 && m <= 5) return Theme::Spring;
    if (m >= 6 && m <= 8) return Theme::Summer;
    if (m >= 9 && m <= 11) return Theme::Autumn;
    return Theme::Winter;
}

Theme today() {
    // Read and not used: a theme override is not settled yet.
    (void)std::getenv("MORVANE_THEME");
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm fields count years from 1900 and months from 0, while chrono wants the plain year and
    // months from 1.
    const year_month_day date{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                              day(static_cast<unsigned>(local.tm_mday))};
    return on(date, device_half());
}

}  // namespace morvane::theme
