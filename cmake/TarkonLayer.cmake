# One static library per folder of src/, in layer order. Each library offers
# its headers through an include root of its own, a directory in the build
# tree holding one link named after the folder ("chart" -> src/chart), so
# that "chart/atlas.h" resolves only for targets that link the chart layer.
# An include of a layer above is then not on the include path and fails to
# build.
#
#   tarkon_add_layer(<folder> SOURCES <files…> [LINKS <libraries…>] [PRIVATE_LINKS <libraries…>])
#
# LINKS are the layers below that the layer's headers or code use (public),
# PRIVATE_LINKS the outside libraries only its code uses.
function(tarkon_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;LINKS;PRIVATE_LINKS")
  set(target tarkon_${folder})
  add_library(${target} STATIC ${LAYER_SOURCES})
  tarkon_include_root(${folder} root)
  target_include_directories(${target} PUBLIC ${root})
  # No fused multiply-add contraction, even where the target offers it: a
  # chart is reproduced to the last bit on every x86-64 machine.
  target_compile_options(${target} PRIVATE ${TARKON_CORE_CHARSET_FLAGS} ${TARKON_WARNINGS} -fno-math-errno
                                           -ffp-contract=off)
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE_LINKS})
endfunction()

# The include root of the current source folder (see above), in <out_var>.
function(tarkon_include_root folder out_var)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()
