// The maker's texts, shared by the resources and the code.
#pragma once

#define MAKER_AUTHOR "Written by the Quillmar team"
#define MAKER_NAME "Tessavane"
#define MAKER_STREET "1 Paper Mill Lane"
#define MAKER_TOWN "Exampleton"
#define MAKER_TELEPHONE "Telephone 555-0142"
#define MAKER_WEB_ADDRESS "www.tessavane.example"
#define MAKER_SLOGAN "From plain text to the printed page"
#define MAKER_RIGHTS "Copyright (c) 1998 Tessavane. All rights reserved."
