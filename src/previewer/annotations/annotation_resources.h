// Resource and control numbers of the two text dialogs.
#pragma once

#define IDD_ADD_TEXT 2100
#define IDD_EDIT_TEXT 2101

// In both dialogs.
#define IDC_TEXT_LABEL 2110
#define IDC_TEXT_TO_ADD 2111
#define IDC_FONT_LABEL 2112
#define IDC_FONT_LIST 2113
#define IDC_SIZE_LABEL 2114
#define IDC_SIZE_LIST 2115
#define IDC_BOLD 2116
#define IDC_ITALIC 2117
#define IDC_UNDERLINE 2118
#define IDC_COLOR_BUTTON 2119
#define IDC_COLOR_SAMPLE 2120
#define IDC_ROTATE_LABEL 2121
#define IDC_ROTATE_BAR 2122

// In the add dialog.
#define IDC_LOCATION 2130

// In the edit dialog.
#define IDC_OBJECT_LIST 2140
#define IDC_X_LABEL 2141
#define IDC_X 2142
#define IDC_Y_LABEL 2143
#define IDC_Y 2144
#define IDC_LOCATION_END 2145
#define IDC_DELETE_OBJECT 2146
#define IDC_APPLY_CHANGES 2147
