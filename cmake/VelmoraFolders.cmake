# velmora_folder_headers(<target> FOLDERS <folder>...)
# Gives a folder's library the headers of its folders and nothing else: they are linked, file by file,
# into a directory of the target's own under the build tree, which is the include directory the target
# passes on to whatever links it. The source tree itself is on no include path, so a file sees only the
# folders of the libraries it links, and an include of a folder its library may not use fails to compile.
# Sub-folders are not included with their parent; name each one that belongs to the target.
function(velmora_folder_headers target)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/folder_headers/${target})
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(GLOB headers CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${CMAKE_SOURCE_DIR}
             ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        foreach(header IN LISTS headers)
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
        endforeach()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
