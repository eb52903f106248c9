# The .deb of Zetra, built by CPack from the install rules: `cpack` in a release build folder,
# or `cmake --preset package && cmake --build --preset package && cpack --preset package`.
# Its dependencies are read from the installed programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zetra)
set(CPACK_PACKAGE_VENDOR "Zetra")
set(CPACK_PACKAGE_CONTACT "Zetra maintainers <maintainers@zetra.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zetra.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact quadratic equation solver with worked solutions")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description under the summary line; CPack indents it as Debian's control file wants.
set(CPACK_PACKAGE_DESCRIPTION
    "Zetra solves quadratic equations exactly and shows the worked solution step
by step: roots as whole numbers, fractions, simplified square roots or complex
numbers, each with a decimal approximation. The package holds the desktop
application zetra and the command-line tool zetra-solve.")

include(CPack)
