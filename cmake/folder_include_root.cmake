# Each library sees the headers of its own folder and of the libraries it links,
# nothing more: an include of a layer above it is a missing header, not a
# link error found later. The root holds one link, <folder> -> the folder, so
# includes keep their "folder/file.h" form.
function(lt_folder_include_root target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
    set(link "${root}/${folder}")
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" current)
        if(NOT current STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            file(REMOVE "${link}")
        endif()
    endif()
    if(NOT IS_SYMLINK "${link}")
        file(MAKE_DIRECTORY "${root}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
