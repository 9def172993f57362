# The files the --record and --stats checks name: a scenario to keep and a link, made afresh
# in the build tree before those checks run.
#   cmake -DOUT=DIR -DSCENARIO=FILE -P outputFiles.cmake
file(MAKE_DIRECTORY "${OUT}")
file(COPY_FILE "${SCENARIO}" "${OUT}/scenarioToKeep.txt")
file(REMOVE "${OUT}/link.txt")
file(CREATE_LINK "${OUT}/linkTarget.txt" "${OUT}/link.txt" SYMBOLIC)
