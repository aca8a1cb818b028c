#pragma once

// German number, date and money text as the original runtime wrote and read it.
#include "platform/format/conversion_error.h"  // IWYU pragma: export
#include "platform/format/date_serial.h"       // IWYU pragma: export
#include "platform/format/date_text.h"         // IWYU pragma: export
#include "platform/format/decimal.h"           // IWYU pragma: export
#include "platform/format/format_mask.h"       // IWYU pragma: export
#include "platform/format/german_names.h"      // IWYU pragma: export
#include "platform/format/number_convention.h" // IWYU pragma: export
#include "platform/format/numeric_text.h"      // IWYU pragma: export
#include "platform/format/shown_numbers.h"     // IWYU pragma: export
#include "platform/format/value_text.h"        // IWYU pragma: export
