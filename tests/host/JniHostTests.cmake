# The JNI host against a real, in-process JVM: needs a JDK (jni.h, libjvm, javac).
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)
if(NOT JNI_FOUND OR NOT Java_JAVAC_EXECUTABLE)
  message(STATUS "JNI host tests skipped: no JDK found (install default-jdk-headless)")
  return()
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/game/host/jni ${CMAKE_CURRENT_BINARY_DIR}/host_jni)

# The host classes and the test's recorders, compiled for any JVM from 11 on.
file(GLOB_RECURSE OVL_HOST_JAVA_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/java/src/*.java ${CMAKE_CURRENT_SOURCE_DIR}/java/*.java)
set(OVL_HOST_JAVA_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
add_custom_command(
  OUTPUT ${OVL_HOST_JAVA_CLASSES}/compiled.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${OVL_HOST_JAVA_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${OVL_HOST_JAVA_CLASSES} ${OVL_HOST_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${OVL_HOST_JAVA_CLASSES}/compiled.stamp
  DEPENDS ${OVL_HOST_JAVA_SOURCES}
  COMMENT "Compiling the Java host classes"
  VERBATIM)
add_custom_target(ovl_host_java_classes DEPENDS ${OVL_HOST_JAVA_CLASSES}/compiled.stamp)

add_executable(ovl_host_jni_tests JniHostTest.cpp TestAppFactory.cpp)
# Whole archive: the JVM finds the native entry points by name, so they must be linked in
# (and exported) even though nothing in the program calls them.
target_link_libraries(ovl_host_jni_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,ovl_host_jni>" ovl_host_test_support
  ${JAVA_JVM_LIBRARY} ${CMAKE_DL_LIBS} GTest::gtest_main ovl_warnings)
set_target_properties(ovl_host_jni_tests PROPERTIES ENABLE_EXPORTS ON)
target_compile_definitions(ovl_host_jni_tests PRIVATE OVL_HOST_JAVA_CLASSES="${OVL_HOST_JAVA_CLASSES}")
add_dependencies(ovl_host_jni_tests ovl_host_java_classes)
# The JVM runs under the sanitizers (its signal handlers take over from ASan's, which is fine);
# LeakSanitizer is told about the JVM's own allocator, whose memory lives until the process ends.
gtest_discover_tests(ovl_host_jni_tests TEST_PREFIX "host.jni." NO_PRETTY_VALUES
  PROPERTIES TIMEOUT 120 ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/jvm.lsan.supp")
