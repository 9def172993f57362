# Gives a scenario the documents folder of a launch: empty, or a copy of the scenario's seed
# folder tests/scenarios/NAME.documents/ when it has one (saved files from an earlier play).
#   cmake -DDOCUMENTS=DIR -DSEED=DIR -P freshDocuments.cmake
file(REMOVE_RECURSE "${DOCUMENTS}")
file(MAKE_DIRECTORY "${DOCUMENTS}")
if(IS_DIRECTORY "${SEED}")
  file(COPY "${SEED}/" DESTINATION "${DOCUMENTS}")
endif()
