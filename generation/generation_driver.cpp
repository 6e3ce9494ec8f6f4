// The generation driver.
#include "generation/generation_driver.h"

namespace esp {

}  // namespace esp
