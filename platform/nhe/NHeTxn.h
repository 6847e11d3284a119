#pragma once
// One object-store transaction: its id, name, database and state. The manager
// (NHeTxnMgr) creates and keeps them; callers only read them.
#include <string>
#include <utility>

#include "platform/win/WinTypes.h"

class NHeDb;
namespace standin::detail {
struct TxnMgrAccess;
}

class NHeTxn {
 public:
  enum class State { Open, Committed, Aborted };

  NHeTxn(DWORD id, std::wstring name, NHeDb* db)
      : m_id(id), m_name(std::move(name)), m_db(db) {}

  DWORD GetId() const { return m_id; }
  const std::wstring& GetName() const { return m_name; }
  NHeDb* GetDb() const { return m_db; }
  State GetState() const { return m_state; }
  // An open transaction is active unless the host has suspended it.
  bool IsActive() const { return m_state == State::Open && m_active; }

 private:
  friend class NHeTxnMgr;
  friend struct standin::detail::TxnMgrAccess;

  DWORD m_id;
  std::wstring m_name;
  NHeDb* m_db;
  State m_state = State::Open;
  bool m_active = true;
};
