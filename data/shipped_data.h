// The files and folders that ship inside the programs (from data/home).
#pragma once

#include "core/home_folder.h"

namespace lt {

ShippedData shippedData();

} // namespace lt
