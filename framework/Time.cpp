/*
 * Converts between calendar fields and the two stored forms of time. CTime relies on the C library
 * and the system's time zone, while COleDateTime does its own day arithmetic with QDate and knows
 * no zone. SetDateTime checks and packs the fields, and ParseDateTime ends there too; Split
 * unpacks them again for the getters and Format. Both Format methods share FormatTm.
 */
#include "framework/Time.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <ctime>

namespace {

// Fills the caller's struct with local time, unlike localtime, which returns shared storage. False
// means the time could not be converted.
bool LocalFields(int64_t t, std::tm& out)
{
    time_t tt = static_cast<time_t>(t);
    return localtime_r(&tt, &out) != nullptr;
}

CString FormatTm(const std::tm& tm, const CString& format)
{
    std::string fmt = format.ToUtf8();
    if (fmt.empty())
        return CString();
    char buf[512];
    // strftime returns 0 when the text does not fit the buffer, so a result of 512 bytes or more
    // comes back empty. The format passes through as UTF-8, which lets it contain Japanese text.
    size_t n = std::strftime(buf, sizeof buf, fmt.c_str(), &tm);
    return CString::FromUtf8(std::string_view(buf, n));
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    std::tm tm {};
    // tm counts years from 1900 and months from 0: March 2024 is stored as 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = dst;
    // mktime also normalizes fields out of range, so month 13 becomes January of the next year. A
    // failed conversion leaves the time at 0.
    time_t t = mktime(&tm);
    m_t = t == time_t(-1) ? 0 : int64_t(t);
}

CTime CTime::GetCurrentTime() { return CTime(int64_t(std::time(nullptr))); }

// Each getter converts m_t anew and returns 0 if that fails. The expression passed in refers to
// the macro's local variable, so it must use the name tm.
#define CTIME_FIELD(name, expr)                                                                                        \
    int CTime::name() const                                                                                            \
    {                                                                                                                  \
        std::tm tm {};                                                                                                 \
        if (!LocalFields(m_t, tm))                                                                                     \
            return 0;                                                                                                  \
        return expr;                                                                                                   \
    }
CTIME_FIELD(GetYear, tm.tm_year + 1900)
CTIME_FIELD(GetMonth, tm.tm_mon + 1)
CTIME_FIELD(GetDay, tm.tm_mday)
CTIME_FIELD(GetHour, tm.tm_hour)
CTIME_FIELD(GetMinute, tm.tm_min)
CTIME_FIELD(GetSecond, tm.tm_sec)
CTIME_FIELD(GetDayOfWeek, tm.tm_wday + 1)
#undef CTIME_FIELD

CString CTime::Format(const CString& format) const
{
    std::tm tm {};
    if (!LocalFields(m_t, tm))
        return CString();
    return FormatTm(tm, format);
}

namespace {
// Day 0 of the framework's date type.
const QDate kEpoch(1899, 12, 30);
} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The return code is dropped here; after construction GetStatus tells whether the fields were
    // accepted.
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // The clock is read once, so all six fields belong to the same moment even when a minute or
    // day is just ending.
    CTime now = CTime::GetCurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(), now.GetSecond());
}

// Returns 0 on success. On failure it returns 1, marks the value invalid and resets m_dt to 0, so
// the previous date is lost.
int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    QDate d(year, month, day);
    if (year < 100 || year > 9999 || !d.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59) {
        m_status = invalid;
        m_dt = 0;
        return 1;
    }
    double days = double(kEpoch.daysTo(d));
    // The time of day as a fraction of a day. Noon on 1900-01-01 is stored as 2.5; 06:00 on
    // 1899-12-29 is day -1 with 0.25, stored as -1.25.
    double frac = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Dates before day 0 count their time of day away from zero.
    m_dt = days >= 0 ? days + frac : days - frac;
    m_status = valid;
    return 0;
}

COleDateTime::Fields COleDateTime::Split() const
{
    // trunc rounds toward zero and fabs drops the sign, which undoes the packing in SetDateTime:
    // -1.25 splits into day -1 and 0.25, or 06:00. Using floor would give day -2 and 18:00.
    double whole = std::trunc(m_dt);
    double frac = std::fabs(m_dt - whole);
    // Most times of day have no exact binary fraction, so the nearest second is taken; cutting off
    // could show one second too few.
    long long secs = std::llround(frac * 86400.0);
    // Rounding can reach a full day, which would read as hour 24. For 2.999999 the fraction gives
    // 86399.9 seconds, rounds to 86400 and becomes day 3 at 00:00.
    if (secs >= 86400) {
        secs -= 86400;
        whole += m_dt >= 0 ? 1 : -1;
    }
    QDate d = kEpoch.addDays(static_cast<qint64>(whole));
    return Fields {d.year(), d.month(), d.day(), int(secs / 3600), int((secs / 60) % 60), int(secs % 60)};
}

// The getters return -1 unless the status is valid, which covers the null status too.
int COleDateTime::GetYear() const { return m_status == valid ? Split().year : -1; }
int COleDateTime::GetMonth() const { return m_status == valid ? Split().month : -1; }
int COleDateTime::GetDay() const { return m_status == valid ? Split().day : -1; }
int COleDateTime::GetHour() const { return m_status == valid ? Split().hour : -1; }
int COleDateTime::GetMinute() const { return m_status == valid ? Split().minute : -1; }
int COleDateTime::GetSecond() const { return m_status == valid ? Split().second : -1; }

CString COleDateTime::Format(const CString& format) const
{
    if (m_status != valid)
        return CString();
    Fields f = Split();
    std::tm tm {};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    return FormatTm(tm, format);
}

bool COleDateTime::ParseDateTime(const CString& text)
{
    // Checks only the shape of the text, and being static it is built once. Month 13 or hour 25
    // still match here and are refused by SetDateTime.
    static const QRegularExpression dateRe(
        QStringLiteral("^\\s*(\\d{1,4})\\s*(?:[/\\-,]|\\s|年)\\s*(\\d{1,2})\\s*(?:[/\\-,]|\\s|月)\\s*(\\d{1,2})\\s*日?"
                       "(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    QRegularExpressionMatch m = dateRe.match(text.ToQString());
    if (!m.hasMatch()) {
        // Only the status changes here; m_dt keeps its earlier value.
        m_status = invalid;
        return false;
    }
    int year = m.captured(1).toInt();
    // Goes by the number of digits typed: 29 becomes 2029 and 30 becomes 1930, but 0029 stays year
    // 29, which SetDateTime refuses.
    if (m.captured(1).size() <= 2)
        year += year < 30 ? 2000 : 1900; // two-digit years as the framework reads them
    // The time is optional, and so are its seconds; groups that did not match are empty and count
    // as 0.
    int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    return SetDateTime(year, m.captured(2).toInt(), m.captured(3).toInt(), hour, minute, second) == 0;
}
