dnl qon: a full-stack web framework as a PHP extension, written in C++17.

PHP_ARG_ENABLE([qon],
  [whether to enable qon support],
  [AS_HELP_STRING([--enable-qon], [Enable qon support])],
  [yes])

if test "$PHP_QON" != "no"; then
  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [QON_STDCXX])

  dnl Every C++ source below src/ belongs to the module; new classes need no
  dnl change here.
  qon_sources=`cd "$ext_srcdir" && find src -name '*.cpp' | LC_ALL=C sort | tr '\n' ' '`

  dnl A reproducible build date: SOURCE_DATE_EPOCH, in the form of the
  dnl compiler's __DATE__ " " __TIME__; without it the compiler's own
  dnl __DATE__ " " __TIME__ (php_qon.h), the time of the build.
  if test -n "$SOURCE_DATE_EPOCH"; then
    qon_build_date=`LC_ALL=C date -u -d "@$SOURCE_DATE_EPOCH" '+%b %e %Y %H:%M:%S' 2>/dev/null || LC_ALL=C date -u -r "$SOURCE_DATE_EPOCH" '+%b %e %Y %H:%M:%S'`
    AC_DEFINE_UNQUOTED([PHP_QON_BUILD_DATE], ["$qon_build_date"], [Build date shown by phpinfo])
  fi

  qon_cxxflags="$QON_STDCXX -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -fno-strict-aliasing"
  PHP_NEW_EXTENSION(qon, $qon_sources, $ext_shared, , [-DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 $qon_cxxflags], cxx)
  PHP_ADD_INCLUDE([$ext_srcdir/src])
  PHP_ADD_LIBRARY(stdc++, 1, QON_SHARED_LIBADD)
  dnl The module exports get_module only (src/qon.map), where the linker
  dnl takes a version script.
  qon_ldflags_save=$LDFLAGS
  LDFLAGS="$LDFLAGS -Wl,--version-script=$ext_srcdir/src/qon.map"
  AC_MSG_CHECKING([whether the linker takes a version script])
  AC_LINK_IFELSE([AC_LANG_PROGRAM([[int get_module(void) { return 0; }]], [[return get_module();]])],
    [AC_MSG_RESULT([yes])
     QON_SHARED_LIBADD="$QON_SHARED_LIBADD -Wl,--version-script=$ext_srcdir/src/qon.map"
     QON_SHARED_DEPENDENCIES="$ext_srcdir/src/qon.map"],
    [AC_MSG_RESULT([no])])
  LDFLAGS=$qon_ldflags_save
  PHP_SUBST(QON_SHARED_LIBADD)
  PHP_SUBST(QON_SHARED_DEPENDENCIES)

  for dir in `cd "$ext_srcdir" && find src -type d`; do
    PHP_ADD_BUILD_DIR([$ext_builddir/$dir], 1)
  done
fi
