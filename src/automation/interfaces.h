// The interfaces and classes of quillmar_tlb.idl.
#pragma once

#include "win32/com.h"

#include <quillmar_tlb.h>
