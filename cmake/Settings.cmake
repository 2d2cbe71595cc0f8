# Everything that can be set about the game, all of it at build time: cmake --preset release -DNAME=...

# A setting whose value must have the given form.
function(playroom_setting name default form description)
  set(${name} "${default}" CACHE STRING "${description}")
  if(NOT "${${name}}" MATCHES "^${form}$")
    message(FATAL_ERROR "${name} is \"${${name}}\", but must be ${description}, like \"${default}\".")
  endif()
endfunction()

set(package "[a-z][a-z0-9_]*(\\.[a-z][a-z0-9_]*)+")
playroom_setting(PLAYROOM_STORE_HOST "store.example" "[A-Za-z0-9.-]+" "the store's host name")
playroom_setting(PLAYROOM_EXIT_SCREEN_APP "org.example.first" ${package}
  "the package identifier of the app that the exit screen promotes")
playroom_setting(PLAYROOM_PROMO_SCREEN_APP "org.example.second" ${package}
  "the package identifier of the app that the promo screen promotes")

string(REPEAT "[0-9]" 16 publisher)
string(REPEAT "[0-9]" 10 unit)
foreach(kind BANNER INTERSTITIAL)
  playroom_setting(PLAYROOM_${kind}_UNIT_ID "ca-app-pub-0000000000000000/0000000000"
    "ca-app-pub-${publisher}/${unit}" "an advert unit: ca-app-pub-, 16 digits, a slash and 10 digits")
endforeach()
playroom_setting(PLAYROOM_TEST_DEVICE "OOGOEJMRT" "[A-Za-z0-9-]+"
  "the advert network's identifier of a test device")

option(PLAYROOM_ADVERT_STAND_IN "Show the stand-in's test adverts in the game" OFF)
if(PLAYROOM_ADVERT_STAND_IN)
  set(PLAYROOM_ADVERT_STAND_IN_VALUE true)
else()
  set(PLAYROOM_ADVERT_STAND_IN_VALUE false)
endif()
