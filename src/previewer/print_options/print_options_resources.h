// Resource and control numbers of the print options window.
#pragma once

#define IDD_PRINT_OPTIONS 2000

#define IDC_PRINTER_LABEL 2010
#define IDC_PRINTER_LIST 2011
#define IDC_PRINTER_DETAILS 2012
#define IDC_PRINTER_SETUP 2013
#define IDC_FIXED_FONT 2014
#define IDC_PROPORTIONAL_FONT 2015
#define IDC_MONOCHROME 2016
#define IDC_USE_LINE_DRAW 2017

// Each of these edit boxes is followed by its arrows.
#define IDC_COPIES 2020
#define IDC_COPIES_ARROWS 2021
#define IDC_SMALL_SIZE 2022
#define IDC_SMALL_SIZE_ARROWS 2023
#define IDC_MEDIUM_SIZE 2024
#define IDC_MEDIUM_SIZE_ARROWS 2025
#define IDC_LARGE_SIZE 2026
#define IDC_LARGE_SIZE_ARROWS 2027
