# Makes the page installable when served: beside build-web/site/index.html (the page, with the
# manifest linked and the service worker registered) the manifest, the icons and the service
# worker, whose cache is named by a digest of them all, so that a new build replaces the old.
# Called with -DWEB_DIR=<web folder> -DICONS=<packaging/icons> -DSITE=<build-web/site>, after
# SITE/index.html is written.
cmake_minimum_required(VERSION 3.22)
set(files ${WEB_DIR}/manifest.webmanifest ${ICONS}/ruota-192.png ${ICONS}/ruota-512.png
  ${ICONS}/ruota.svg)
file(COPY ${files} DESTINATION ${SITE})

set(digests "")
foreach(file ${SITE}/index.html ${files})
  file(SHA256 ${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${WEB_DIR}/service-worker.js worker)
string(REPLACE "@SITE_VERSION@" "${version}" worker "${worker}")
# Written whole or not at all: a half-written worker would be installed as it is.
file(WRITE ${SITE}/service-worker.js.part "${worker}")
file(RENAME ${SITE}/service-worker.js.part ${SITE}/service-worker.js)
