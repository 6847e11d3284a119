#pragma once
// How visibility is judged for an export: by the node's own visibility (1), or
// by a design view for any other value (the active one when the caller asks
// for it, else none).
enum QLxViewTypeEnum : int {
  kQLxViewByDesignView = 0,
  kQLxViewByNodeVisibility = 1,
};
