#pragma once

namespace previewer {

class GdiFont;

}  // namespace previewer
