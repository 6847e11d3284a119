/*
 * Defines the failure codes as typed compile-time constants, shared by the functions that return
 * them and the table in ComError.cpp that gives them text. The values are grouped by HRESULT
 * facility, the part above the low 16 bits: 0x8004 and 0x8001 for COM and RPC, 0x8002 for
 * dispatch, 0x8003 for storage.
 */
#pragma once
// HRESULT codes of COM, OLE Automation and structured storage that the
// stand-ins return (the general ones, E_FAIL and friends, are in WinTypes.h).
#include "platform/win/WinTypes.h"

namespace comdetail {
// The codes have the top bit set, which a signed HRESULT cannot take from an unsigned literal
// without a cast. The cast gives a negative number, which is what FAILED tests for.
constexpr HRESULT Code(std::uint32_t value) { return static_cast<HRESULT>(value); }
}  // namespace comdetail

inline constexpr HRESULT CLASS_E_NOAGGREGATION = comdetail::Code(0x80040110u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = comdetail::Code(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = comdetail::Code(0x800401F0u);
inline constexpr HRESULT CO_E_CLASSSTRING = comdetail::Code(0x800401F3u);
inline constexpr HRESULT RPC_E_CHANGED_MODE = comdetail::Code(0x80010106u);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = comdetail::Code(0x80020001u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = comdetail::Code(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = comdetail::Code(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = comdetail::Code(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = comdetail::Code(0x80020006u);
inline constexpr HRESULT DISP_E_NONAMEDARGS = comdetail::Code(0x80020007u);
inline constexpr HRESULT DISP_E_BADVARTYPE = comdetail::Code(0x80020008u);
inline constexpr HRESULT DISP_E_EXCEPTION = comdetail::Code(0x80020009u);
inline constexpr HRESULT DISP_E_OVERFLOW = comdetail::Code(0x8002000Au);
inline constexpr HRESULT DISP_E_BADINDEX = comdetail::Code(0x8002000Bu);
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = comdetail::Code(0x8002000Du);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = comdetail::Code(0x8002000Eu);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = comdetail::Code(0x8002000Fu);

inline constexpr HRESULT STG_E_INVALIDFUNCTION = comdetail::Code(0x80030001u);
inline constexpr HRESULT STG_E_INVALIDPOINTER = comdetail::Code(0x80030009u);
inline constexpr HRESULT STG_E_MEDIUMFULL = comdetail::Code(0x80030070u);
