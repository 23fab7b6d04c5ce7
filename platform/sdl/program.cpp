#include "platform/program.h"
// (the command line and back-end choice come here)
