// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Reads and writes numbers with the decimal separator of the user's
// regional settings (LC_ALL, LC_NUMERIC, LANG); '.' when it is not one
// plain character. The windows and the command line alike.
void UseSystemDecimalSeparator();

} // namespace velmora
