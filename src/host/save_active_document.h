#pragma once

#include "host/busy_retry.h"
#include "host/save_error.h"

namespace host {

// Reaches SolidWorks by its ProgID "SldWorks.Application", saves the active document when it is a
// part (1), an assembly (2) or a drawing (3), and has SolidWorks tell the user what was saved, or
// that nothing was. A call that SolidWorks answers "busy" is made again until the save has waited
// `busy.limit` on busy answers, all its calls together; a call that SolidWorks works on is waited for
// as long as it takes. Throws SaveError; holds no reference into SolidWorks once it returns or throws.
void SaveActiveDocument(const BusyRetry& busy = {});

// COM for the window thread, a single-threaded apartment, for the life of the object.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

}  // namespace host
