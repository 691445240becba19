# The build's half of Sanitizers.cpp.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    target_link_options(TestSupport INTERFACE LINKER:--undefined=zorvikLeakSuppressions)
endif()
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    target_link_options(TestSupport INTERFACE LINKER:--undefined=zorvikRaceSuppressions)
endif()
