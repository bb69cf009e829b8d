#pragma once

#include "engine/tags/tag.h"

namespace engine {

// {FIELD CODE=...}: LINE draws the box-drawing character CHAR with the pen, PAGENUM or PAGE inserts
// the page number, and WHITE makes the pen draw white.
void InsertField(const Tag& tag);

}  // namespace engine
