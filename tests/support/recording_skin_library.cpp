#include "support/recording_skin_library.h"

namespace mm::test {

void RecordingSkinLibrary::attach_res(std::string_view skin_data, std::string_view password, int first,
                                      int second, int third)
{
    applied.push_back(SkinApplication {std::string(skin_data), std::string(password), first, second, third});
}

}  // namespace mm::test
