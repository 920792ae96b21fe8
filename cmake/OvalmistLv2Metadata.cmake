# Corrects the LV2 bundle's generated dsp.ttl after every build of the LV2 target (the framework's
# generator writes normalised scale points, integer ranges, a bare lv2:Plugin, version 0.0, the
# name as description and an empty mailbox). Included from the top-level CMakeLists.txt, since the
# post-build step must be declared where the plug-in target is.

set(OVALMIST_DESCRIPTION "Stereo phaser with LFO, envelope and vowel sweeps, lo-fi DIRT and GLAZE stereo drift")
set(OVALMIST_LICENSE_URI "http://spdx.org/licenses/GPL-3.0-or-later")

add_executable(ovalmist-lv2-turtle-fixer "${CMAKE_CURRENT_LIST_DIR}/Lv2TurtleFixer.cpp")
target_compile_features(ovalmist-lv2-turtle-fixer PRIVATE cxx_std_20)

add_dependencies(Ovalmist_LV2 ovalmist-lv2-turtle-fixer)
add_custom_command(TARGET Ovalmist_LV2 POST_BUILD
    COMMAND ovalmist-lv2-turtle-fixer "$<TARGET_FILE_DIR:Ovalmist_LV2>"
        --version "${PROJECT_VERSION}"
        --description "${OVALMIST_DESCRIPTION}"
        --license "${OVALMIST_LICENSE_URI}"
        --class lv2:PhaserPlugin
    VERBATIM)
