# Run as a script: joins the string tables in FOLDER into the C++ file OUTPUT.
file(GLOB tables ${FOLDER}/*.strings)
set(text "")
foreach(table IN LISTS tables)
    file(READ ${table} content)
    string(APPEND text "${content}\n")
endforeach()
file(WRITE ${OUTPUT}
    "namespace Platform {\nextern const char kStringTables[] = R\"tables(${text})tables\";\n}\n")
