// The previewer's resources. Ids from 2000 belong to the print options and the annotations.
#pragma once

#define IDI_QUILLMAR 1

#define IDD_ABOUT 1000
#define IDC_TITLE 1001
#define IDC_MARQUEE 1002
#define IDC_VERSION_LINES 1003
#define IDC_EMBLEM 1004

#define IDD_LOADING 1100
#define IDC_LOADING_STATE 1101
#define IDC_LOADING_GAUGE 1102

#define IDD_FIND 1200
#define IDC_FIND_TEXT 1201
#define IDC_MATCH_CASE 1202

#define IDD_OPEN_DOCUMENT 1300
#define IDC_PATH 1301
#define IDC_BROWSE 1302
