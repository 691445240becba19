# The build's half of Sanitizers.cpp.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    target_link_options(TestSupport INTERFACE LINKER:--wrap=g_file_trash)

    # QCoro's slot for QTimer::timeout takes the signal's empty private tag, which Qt passes as a null reference.
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/Sources/ZorvikCore/Tasks/Background.cpp TARGET_DIRECTORY ZorvikCore
        APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=null)
endif()
