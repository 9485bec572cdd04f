#pragma once
// The framework's date and time types. CTime is a count of seconds since
// 1970-01-01 00:00 UTC shown in local time; COleDateTime is days since
// 1899-12-30 as a double.
#include "framework/String.h"

#include <cstdint>

class CTime
{
public:
    CTime() = default;
    explicit CTime(int64_t seconds)
        : m_t(seconds)
    {
    }
    // Local time of the fields; dst < 0 lets the system decide daylight saving.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime();
    int64_t GetTime() const { return m_t; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    // strftime-style text of the local time.
    CString Format(const CString& format) const;

    bool operator==(const CTime& o) const { return m_t == o.m_t; }
    bool operator!=(const CTime& o) const { return m_t != o.m_t; }
    bool operator<(const CTime& o) const { return m_t < o.m_t; }

private:
    int64_t m_t = 0;
};

class COleDateTime
{
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    explicit COleDateTime(double days)
        : m_dt(days)
    {
    }

    static COleDateTime GetCurrentTime();
    // Sets the fields; an impossible date leaves the value invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    // Reads a date (and optional time): year, month and day separated by
    // "/", "-", "," or blanks, or a Japanese 年月日 date. false when it is not a date.
    bool ParseDateTime(const CString& text);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus s) { m_status = s; }
    double m_dt = 0;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    CString Format(const CString& format) const;

private:
    struct Fields
    {
        int year, month, day, hour, minute, second;
    };
    Fields Split() const;
    DateTimeStatus m_status = valid;
};
