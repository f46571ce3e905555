# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of it (`cpack -G DEB`, scripts/pacote.sh):
#   bin/                              the programs
#   lib/<multiarch>/volei/            the drawing module the programs load to
#                                     draw posters (volei-desenho.so)
#   share/volei/                      the shipped season and banner texts
#   share/man/man1/                   one page per program (gzip -9n)
#   share/bash-completion/completions/ the companions' completion
#   share/doc/volei/                  copyright, changelog.Debian.gz and the guides
#                                     in Portuguese (docs/guia/*.md, gzip -9n)
#   lib/systemd/user/                 the unit that keeps a site current (dist/)
#   lib/systemd/system/               the server's unit (dist/sistema/), run as the
#                                     system user the package's postinst makes
# The programs are installed as they exist when the whole tree has been read
# (the rules run deferred), so a companion added anywhere in the build is
# picked up with its page and completion.

set(VOLEI_INSTALACAO ${CMAKE_CURRENT_LIST_DIR})
set(VOLEI_REVISAO_DEBIAN 1)
# Where the guides are installed (named by the manual pages).
set(VOLEI_PASTA_DOCS ${CMAKE_INSTALL_FULL_DOCDIR})
# The date the manual pages show.
set(VOLEI_DATA_PAGINAS 2026-12-24)

# The first entry of the Debian changelog names the project's version.
file(STRINGS ${VOLEI_INSTALACAO}/debian/changelog VOLEI_CHANGELOG_TOPO LIMIT_COUNT 1)
if(NOT VOLEI_CHANGELOG_TOPO MATCHES "^volei \\(${PROJECT_VERSION}-${VOLEI_REVISAO_DEBIAN}\\) ")
  message(FATAL_ERROR "instalacao/debian/changelog starts with '${VOLEI_CHANGELOG_TOPO}', "
                      "not version ${PROJECT_VERSION}-${VOLEI_REVISAO_DEBIAN}")
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Compressed as Debian keeps them: gzip -9 with no name nor time stamp.
function(volei_comprime fonte destino)
  add_custom_command(OUTPUT ${destino}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${fonte} ${destino}
    DEPENDS ${fonte} VERBATIM)
endfunction()

function(volei_instala)
  set(comprimidos ${CMAKE_BINARY_DIR}/instalacao/changelog.Debian.gz)
  volei_comprime(${VOLEI_INSTALACAO}/debian/changelog ${comprimidos})
  foreach(programa volei volei-conta volei-publica volei-importa volei-servidor)
    if(NOT TARGET ${programa})
      continue()
    endif()
    install(TARGETS ${programa} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND programas ${programa})
    set(pagina ${VOLEI_INSTALACAO}/man/${programa}.1)
    if(EXISTS ${pagina})
      set(feita ${CMAKE_BINARY_DIR}/instalacao/${programa}.1)
      set(gz ${feita}.gz)
      configure_file(${pagina} ${feita} @ONLY)
      volei_comprime(${feita} ${gz})
      list(APPEND comprimidos ${gz})
      install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      message(WARNING "${programa} has no manual page (instalacao/man/${programa}.1)")
    endif()
    # One completion, which reads each companion's --help, for every companion.
    if(NOT programa STREQUAL "volei")
      install(FILES ${VOLEI_INSTALACAO}/volei.bash-completion
              DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
              RENAME ${programa})
    endif()
  endforeach()
  # The drawing module, where the programs look for it (publica/grafica.h).
  install(TARGETS volei-desenho LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/volei
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # The guides for the league's secretary, in Portuguese.
  file(GLOB guias ${PROJECT_SOURCE_DIR}/docs/guia/*.md)
  foreach(guia ${guias})
    get_filename_component(nome ${guia} NAME)
    set(gz ${CMAKE_BINARY_DIR}/instalacao/${nome}.gz)
    volei_comprime(${guia} ${gz})
    list(APPEND comprimidos ${gz})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endforeach()
  # Everything cmake --install takes from the build.
  add_custom_target(volei_instalacao ALL DEPENDS ${comprimidos})
  add_dependencies(volei_instalacao ${programas})

  install(FILES ${PROJECT_SOURCE_DIR}/data/textos.txt ${PROJECT_SOURCE_DIR}/data/equipas_reais.txt
                ${PROJECT_SOURCE_DIR}/data/jornadas_reais.txt
          DESTINATION ${CMAKE_INSTALL_DATADIR}/volei)
  # The package is built outside Debian's archive: its first changelog entry
  # closes no "intent to package" bug (lintian's override says so).
  install(FILES ${VOLEI_INSTALACAO}/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME volei)
  install(FILES ${VOLEI_INSTALACAO}/debian/copyright
                ${CMAKE_BINARY_DIR}/instalacao/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  file(GLOB unidades ${PROJECT_SOURCE_DIR}/dist/*.service)
  if(unidades)
    install(FILES ${unidades} DESTINATION lib/systemd/user)
  endif()
  file(GLOB unidades_sistema ${PROJECT_SOURCE_DIR}/dist/sistema/*.service)
  if(unidades_sistema)
    install(FILES ${unidades_sistema} DESTINATION lib/systemd/system)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL volei_instala)

# ---- The Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME volei)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VOLEI_REVISAO_DEBIAN})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The prefix the programs were built for (scripts/pacote.sh configures /usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT "volei maintainers <maintainers@users.noreply.c-seed-89296bf1.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries found above: the font volei-publica draws the posters in,
# adduser, with which the postinst makes the server's system user, and the
# zoneinfo the league's time zone is read from.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, adduser, tzdata")
# The maintainer scripts: the server's user, systemd told of its unit.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VOLEI_INSTALACAO}/debian/postinst
    ${VOLEI_INSTALACAO}/debian/prerm ${VOLEI_INSTALACAO}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The programs stripped as Debian's dh_strip does, in the staging tree.
set(CPACK_PRE_BUILD_SCRIPTS ${VOLEI_INSTALACAO}/despe.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "volleyball championship season manager (text console)")
file(READ ${VOLEI_INSTALACAO}/debian/descricao.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
include(CPack)
