#pragma once
// An event of a translation that the client context is told about
// (QLxKJxClientContext::UpdateTransEvent). Its values are the host's; the
// library only passes them on.
enum ETransEvent : int {};
