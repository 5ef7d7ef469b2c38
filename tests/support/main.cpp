#include <gmock/gmock.h>
#include <xercesc/util/PlatformUtils.hpp>

// The libraries leave it to their host to start and end Xerces.
int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    const int status = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return status;
}
