# Read by ctest once the tests are discovered. The longest tests start first,
# so that none of them, started last, runs on alone while the rest are done;
# most of them wait on real-time sound or timers rather than use the CPU.
# Each cost is the test's rough seconds in the slower of the Release and the
# sanitized build; a test that takes more than a few seconds belongs here.
set(sorvane_test_costs
  SeaTrial.EveryShippedSeaIsProvedAndTheyRiseInDifficulty 34
  chart_checker 36
  ScreenReader.OrcaSpeaksTheVoyage 20
  SoundLevels.RewardsStandOutAboveWarningsAndWarningsAboveTheEverydaySounds 19
  SoundLevels.TheLoudestMixTheGameMakesPeaksBelowTheCeiling 19
  Waits.TheSeaWaitsBehindEveryDialogAndMenuForEveryHolderAndSailsOnAfter 12
  VoyageSound.NothingSoundsWhileMuted 7
  VoyageSound.TheDockingSoundStartsWithinATickOfTheDocking 7
  HelmTable.EveryEntryPointFromEveryHolderLeavesOneRightHolder 6
  SoundRecording.ASoundAtTheLeftEdgeIsLouderOnTheLeftAndOneAtTheRightOnTheRight 6
  SoundRecording.EachSoundStartsWhenItIsPlayedAndNoneBeforeTheDeviceIsReady 6
  SoundRecording.NothingSoundsWhileMutedAndMutingStopsWhatIsSounding 6
  SoundFiles.TheGeneratorWritesTheCommittedFilesEveryTime 6
  HostileCharts.ALargeChartLoadsInBoundedMemory 5
  HelmPace.QuickHandsOnTheHelmWriteVoyagesThatAreProved 4
  wayland_smoke 5
  FastSailing.AVoyageSailedPartlyFastReSailsToTheSameHashes 4
)
while(sorvane_test_costs)
  list(POP_FRONT sorvane_test_costs name cost)
  set_tests_properties(${name} PROPERTIES COST ${cost})
endwhile()
# The sound levels place their windows by the recording session's clock,
# which a machine loaded by the other tests can throw off: they run alone.
# So do the rests, which look for a sound within a tick of waking the device.
set_tests_properties(SoundLevels.RewardsStandOutAboveWarningsAndWarningsAboveTheEverydaySounds
  SoundLevels.TheLoudestMixTheGameMakesPeaksBelowTheCeiling
  SoundRest.NothingIsWrittenWhilePausedAndTheNextSoundIsHeardWithinATick
  SoundRest.AClosedDeviceOpensAgainForTheSoundThatWakesIt PROPERTIES RUN_SERIAL TRUE)
