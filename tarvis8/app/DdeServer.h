#pragma once
// The program's local service "TARV DDE service": another program of the
// same user builds a site from a terrain-data file, computes the safety
// factor of the active case and ends the program through it. It listens on a
// local socket in the user's runtime folder that only the user can reach,
// and every peer's user id is checked on connection. One transaction is one
// UTF-8 line, one answer line back:
//   CONNECT topic | EXECUTE text | REQUEST item | POKE item data |
//   ADVSTART item | ADVREQ item | ADVSTOP | DISCONNECT
// answered "ACK", "NACK" or "DATA text" as DdeCallback decides; nothing but
// CONNECT is taken before a conversation is connected.
#include "framework/String.h"
#include "framework/Types.h"

#include <sys/types.h>

// The transaction types of DdeCallback.
enum : UINT {
    XTYP_ADVSTART = 0x1030,
    XTYP_CONNECT = 0x1062,
    XTYP_ADVREQ = 0x2022,
    XTYP_REQUEST = 0x20B0,
    XTYP_EXECUTE = 0x4050,
    XTYP_POKE = 0x4090,
    XTYP_ADVSTOP = 0x8040,
    XTYP_DISCONNECT = 0x80C2,
};
enum : LRESULT { DDE_FNOTPROCESSED = 0, DDE_FACK = 0x8000 };

inline constexpr const char16_t* kDdeService = u"TARV DDE service";
inline constexpr const char16_t* kDdeTopic = u"TARV DDE topic";
inline constexpr const char16_t* kDdeItem = u"DDE_ADVICEITEM_FS";

// A transaction's answer: the callback's value, and the text of the data
// handle it returns (hasData) for a request or an advise request.
struct DdeAnswer
{
    LRESULT result = 0;
    bool hasData = false;
    CString data;
};

// The table of transactions. topic and item are the transaction's names,
// data the executed or poked text.
DdeAnswer DdeCallback(UINT type, const CString& topic, const CString& item, const CString& data);
// Command before the first comma, argument after it; runs the command and
// returns its result text.
CString SplitDdeCommand(const CString& text);
// The last result text (at most 255 characters).
CString GetDdeAdviseBuffer();
void ResetDdeAdviseBuffer();

// Starts the service; its identifier, 0 when it could not listen (another
// instance has it, or the runtime folder is not the user's own).
DWORD StartDdeServer();
void StopDdeServer(DWORD instance);
// The socket the service listens on.
CString DdeSocketPath();
// The user id peers must have (the program's own unless set otherwise).
void SetDdeOwnerUid(uid_t uid);
