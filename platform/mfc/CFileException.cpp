/*
 * Makes the exception on the heap, so its pointer outlives the throwing function.
 */
#include "platform/mfc/CFileException.h"

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}
