# A library's string tables, generated from the translations (translations/ampora.pot and one .po file
# per language). The generator stops the build on a missing, extra, empty or mismatched text.
find_program(AMPORA_PYTHON3 python3 REQUIRED)
# In VantrelLocale's order: the generated lookups take the tables in it.
set(AMPORA_LANGUAGES en ru id cs de es fr it nl pl pt sv tr zh ja ko)

function(add_string_tables target)
  cmake_parse_arguments(ARG "" "NAMESPACE;OUTPUT" "INCLUDES;TABLES" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/translations)
  set(po_files)
  foreach(language IN LISTS AMPORA_LANGUAGES)
    if(NOT language STREQUAL "en")
      list(APPEND po_files ${dir}/${language}.po)
    endif()
  endforeach()
  list(JOIN AMPORA_LANGUAGES "," languages)
  set(arguments)
  foreach(header IN LISTS ARG_INCLUDES)
    list(APPEND arguments --include ${header})
  endforeach()
  foreach(table IN LISTS ARG_TABLES)
    list(APPEND arguments --table ${table})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${AMPORA_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/po_tables.py --template ${dir}/ampora.pot
            --po-dir ${dir} --languages ${languages} --namespace ${ARG_NAMESPACE} ${arguments}
            --output ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/po_tables.py ${dir}/ampora.pot ${po_files}
    COMMENT "String tables of ${target} from the translations"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  set_source_files_properties(${output} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
