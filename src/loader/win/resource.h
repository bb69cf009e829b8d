// Shared by loader.rc and the code.

#pragma once

// A program whose version resource says these two is a launcher, whatever its file is called.
#define LOADER_COMPANY "Tessavane"
#define LOADER_INTERNAL_NAME "loader"

#define IDI_LOADER 1
#define IDD_UPDATE_SOFTWARE 100

#define IDC_INSTRUCTION 101
#define IDC_APPLICATIONS 102
#define IDC_DESCRIPTION_LABEL 103
#define IDC_DESCRIPTION 104
