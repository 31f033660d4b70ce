# Makes the page installable when served: beside build-web/site/index.html (the page, with the
# manifest linked and the service worker registered) a manifest a language of the page, the
# icons and the service worker, whose cache is named by a digest of them all, so that a new build
# replaces the old.
# Called with -DWEB_DIR=<web folder> -DICONS=<packaging/icons> -DSITE=<build-web/site>
# -DLANGUAGES=<the page's languages, parted by commas: it,en>, after SITE/index.html is written.
cmake_minimum_required(VERSION 3.22)
set(icons ${ICONS}/ruota-192.png ${ICONS}/ruota-512.png ${ICONS}/ruota.svg)
file(COPY ${icons} DESTINATION ${SITE})

# Each manifest names the site as its language's words do (siteName in web/words_LANG.js).
file(READ ${WEB_DIR}/manifest.webmanifest manifest)
string(REPLACE "," ";" languages "${LANGUAGES}")
set(manifests "")
set(kept_names "")
foreach(language IN LISTS languages)
  file(READ ${WEB_DIR}/words_${language}.js words)
  if(NOT words MATCHES "\n  siteName: '([^'\\\"]+)',")
    message(FATAL_ERROR "web/words_${language}.js has no siteName: '...' of its own line")
  endif()
  string(REPLACE "@NAME@" "${CMAKE_MATCH_1}" named "${manifest}")
  string(REPLACE "@LANG@" "${language}" named "${named}")
  file(WRITE ${SITE}/manifest-${language}.webmanifest "${named}")
  list(APPEND manifests ${SITE}/manifest-${language}.webmanifest)
  string(APPEND kept_names "'manifest-${language}.webmanifest', ")
endforeach()

set(digests "")
foreach(file ${SITE}/index.html ${manifests} ${icons})
  file(SHA256 ${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${WEB_DIR}/service-worker.js worker)
string(REPLACE "@SITE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@SITE_MANIFESTS@" "${kept_names}" worker "${worker}")
# Written whole or not at all: a half-written worker would be installed as it is.
file(WRITE ${SITE}/service-worker.js.part "${worker}")
file(RENAME ${SITE}/service-worker.js.part ${SITE}/service-worker.js)
