# The native message boxes. They are dialogs built in memory rather than MessageBoxW, which cannot offer
# Yes/Retry together with a working close box.
add_library(velmora_ui_win32_dialogs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/box_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/box_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_template.cpp
    ${CMAKE_CURRENT_LIST_DIR}/message_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/thread_windows_disabler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/win32_dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/win32_file_dialogs.cpp)
# The folder's headers come with the dialogs, which every other native peer links.
velmora_folder_headers(velmora_ui_win32_dialogs FOLDERS ui/win32)
target_link_libraries(velmora_ui_win32_dialogs PUBLIC velmora_ui PRIVATE velmora_platform_win32 user32 gdi32 comdlg32 shell32)
velmora_check_system_calls(velmora_ui_win32_dialogs)
